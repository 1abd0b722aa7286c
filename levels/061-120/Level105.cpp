// Level 105: an asteroid flies at Earth. Pulled back like a slingshot and held fully
// stretched when the asteroid arrives, Earth flings it away on release; otherwise it explodes.
#include "levels/LevelSupport.h"

class Level105 : public levels::Level {
    ZERBIN_LEVEL(Level105)
public:
    void Start() override {
        _earthToucher = engine::Ref<Toucher>(_earth->GameObject().GetComponent<Toucher>());
        _earth->swipeOptions[0].onSwiped.Add([this] { Stretch(); });
        _earthToucher->onRelease.Add([this] { Release(); });
        engine::DOMove(*_asteroid, _earth->Transform().Position(), 3)
            .SetEase(engine::Ease::Linear)
            .OnComplete([this] { Hide(_asteroidFlame); });
        OnDrop(_triggerEmiter, "Object", [this](engine::GameObject&) { Arrive(); });
        levels::Sound("105_asteroid");
    }

private:
    // Half pulled at once, fully pulled when still held 500 ms later.
    engine::Task<> Stretch() {
        _earthSR->SetColor({1, 1, 1, 0});
        Show(_earthHalf);
        levels::Sound("105_stretch");
        co_await Wait(500ms, RealTime);
        if (_earthToucher->isPressing()) Replace(_earthHalf, _earthQuarter);
    }

    void Release() {
        _earthSR->SetColor({1, 1, 1, 1});
        Hide(_earthHalf);
        Hide(_earthQuarter);
        // The fling wins once: a later pull and release finds the outcome decided.
        if (!_asteroidDone || !Decide()) return;
        engine::DOMove(*_asteroid, _asteroidTarget->Position(), 5).SetEase(engine::Ease::OutSine);
        Hide(_asteroidFlame);
        Win(1.5f);
        levels::Sound("105_geriye_firlama");
    }

    void Arrive() {
        if (_earthQuarter->ActiveInHierarchy()) {
            _asteroidDone = true;
            return;
        }
        over = true;
        Show(_explosion);
        Hide(_asteroid);
        Hide(_earth);
        Res(1);
    }

    ZERBIN_FIELD(engine::Ref<Swiper>, _earth);
    ZERBIN_FIELD(engine::Ref<engine::SpriteRenderer>, _earthSR);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _earthHalf);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _earthQuarter);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _asteroid);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _asteroidFlame);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _triggerEmiter);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _explosion);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _asteroidTarget);
    engine::Ref<Toucher> _earthToucher;
    bool _asteroidDone = false;
};

ZERBIN_REGISTER_COMPONENT(Level105)
