// Level 130: the rocket flies at Mars and crashes on arrival, unless three comets are dropped
// onto the sun first: then it turns upright, puts out its legs and lands.
#include "levels/LevelSupport.h"

class Level130 : public levels::Level {
    ZERBIN_LEVEL(Level130)
public:
    void Start() override {
        const engine::Vector3 mars = _mars->Position();
        _rocketLastPos = {mars.x, mars.y, _rocket->Position().z};
        OnDrop(_sun, "Object", [this](engine::GameObject& item) { Feed(item); });
        engine::DOMove(*_rocket, _rocketLastPos, 0.8f)
            .SetSpeedBased()
            .SetEase(engine::Ease::Linear)
            .OnComplete([this] { Crash(); });
        PlaySoundLoopAsync("122_rocket_loop", _cts.Token(), -1);
    }

    void OnDestroy() override { _cts.Cancel(); }

private:
    void Crash() {
        if (!Decide()) return;
        Show(_explosion);
        Res(0);
        _cts.Cancel();
        levels::Sound("122_meteor_crash");
    }

    // The sun takes one object at a time: switched off for half a second after each.
    engine::Task<> Feed(engine::GameObject& item) {
        _sun->SetEnabled(false);
        Hide(item);
        engine::Transform& sun = _sun->Transform();
        engine::DOScale(sun, sun.LocalScale().x + 0.15f, 0.5f);
        co_await Wait(500ms, RealTime);
        _sun->SetEnabled(true);
        ++_cnt;
        if (_cnt == 3 && Decide()) Land();
    }

    void Land() {
        engine::Transform& rocket = *_rocket;
        engine::KillTweensOf(rocket);
        engine::DORotate(rocket, {0, 0, 0}, 1).SetEase(engine::Ease::Linear).OnComplete([this] { Show(_leg); });
        engine::DOMove(rocket, _rocketLastPos, 0.4f)
            .SetSpeedBased()
            .SetEase(engine::Ease::Linear)
            .OnComplete([this] {
                Hide(_flame);
                Win(0.5f);
                _cts.Cancel();
            });
    }

    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _sun);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _rocket);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _mars);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _explosion);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _flame);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _leg);
    int _cnt = 0;
    engine::Vector3 _rocketLastPos;
    engine::CancellationTokenSource _cts;
};

ZERBIN_REGISTER_COMPONENT(Level130)
