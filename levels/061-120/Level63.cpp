// Level 63: Jenny runs while the course scrolls towards her. The button makes her jump; with the
// phone upside down she runs on the ceiling and jumps downward. An obstacle fails, the end wins.
#include "levels/LevelSupport.h"

class Level63 : public levels::Level {
    ZERBIN_LEVEL(Level63)
public:
    void Start() override {
        _jennySp = _jenny->Transform().Position();
        State(_jennyAnimController, _jennyRAC, "level63_jenny_run");
        PlaySoundLoopAsync("61_run", _cts.Token(), -1);
        engine::DOMoveX(*_obstacles, -35, 15).SetRelative().SetEase(engine::Ease::Linear);
        OnTap(_button, [this] { Jump(); });
        OnDrop(_jenny, "Object", [this](engine::GameObject&) { Fall(); });
    }

    void Update() override {
        if (over) return;
        engine::Transform& jenny = _jenny->Transform();
        if (jenny.Position().x > _targetPos->Position().x) {
            over = true;
            _cts.Cancel();
            Win(0);
        }
        // The phone's orientation puts Jenny on the ceiling or on the floor; others change nothing.
        const engine::DeviceOrientation orientation = engine::Input::Orientation();
        if (orientation == engine::DeviceOrientation::PortraitUpsideDown) {
            if (!_isUp) levels::Sound("appear");
            const engine::Vector3 p = jenny.Position();
            jenny.SetPosition({p.x, _jennyUpsidedownPos->Position().y, p.z});
            jenny.SetLocalScale({-1, -1, 0});
            _isUp = true;
        } else if (orientation == engine::DeviceOrientation::Portrait) {
            if (_isUp) levels::Sound("appear");
            const engine::Vector3 p = jenny.Position();
            jenny.SetPosition({p.x, _jennySp.y, p.z});
            jenny.SetLocalScale({-1, 1, 0});
            _isUp = false;
        }
    }

    void OnDestroy() override { _cts.Cancel(); }

private:
    // On the ceiling the jump arcs downward. The running sound stops for good at the first jump.
    engine::Task<> Jump() {
        _button->Interactable = false;
        _cts.Cancel();
        _jennyAnimController->PlayAndGetLength(_jennyRAC, "level63_jenny_jump", 1, 0);
        engine::Transform& t = _jenny->Transform();
        engine::DOJump(t, t.Position(), _isUp ? -1.0f : 1.0f, 1, 0.716f);
        co_await Wait(716ms, RealTime);
        if (over) co_return;
        State(_jennyAnimController, _jennyRAC, "level63_jenny_run");
        _button->Interactable = true;
    }

    engine::Task<> Fall() {
        if (!Decide()) co_return;
        engine::KillTweensOf(*_obstacles);
        _cts.Cancel();
        const int len = _jennyAnimController->PlayAndGetLength(_jennyRAC, "level63_jenny_falls", 1, 0);
        levels::Sound("63_Jenny_fall");
        Res(0);
        co_await Wait(levels::Ms(levels::LengthLess(len, 50)), RealTime);
        _jennyAnimController->DisableAnimator();
    }

    ZERBIN_FIELD(engine::Ref<JennyAnimController>, _jennyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _jennyRAC);
    ZERBIN_FIELD(engine::Ref<Toucher>, _button);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _obstacles);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _jenny);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _targetPos);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _jennyUpsidedownPos);
    bool _isUp = false;
    engine::Vector3 _jennySp;
    engine::CancellationTokenSource _cts;
};

ZERBIN_REGISTER_COMPONENT(Level63)
