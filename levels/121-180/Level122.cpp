// Level 122: asteroids fall in two lanes and the rocket is swiped from lane to lane to dodge
// them. The big asteroid that comes last fills both lanes: tapped once it cracks, tapped again
// it shatters, and the rocket flies off.
#include "levels/LevelSupport.h"

class Level122 : public levels::Level {
    ZERBIN_LEVEL(Level122)
public:
    void Start() override { Fall(); }

    void OnDestroy() override { _cts.Cancel(); }

private:
    static constexpr engine::Vector3 RIGHT_LANE{1, -1.5f, -3};
    static constexpr engine::Vector3 LEFT_LANE{-1, -1.5f, -3};

    // The falls, one after another; the routine runs to its end whatever the outcome.
    engine::Task<> Fall() {
        PlaySoundLoopAsync("122_rocket_loop", _cts.Token(), -1);
        _rocket->swipeOptions[0].onSwiped.Add([this] { _rocket->Transform().SetPosition(RIGHT_LANE); });
        _rocket->swipeOptions[1].onSwiped.Add([this] { _rocket->Transform().SetPosition(LEFT_LANE); });
        OnDrop(*_rocket->GameObject().GetComponent<TriggerEmitter>(), "Object",
               [this](engine::GameObject& asteroid) { OnHit(asteroid); });
        OnTap(_asteroidBig, [this] { Break(); });

        DropFrom(*_asteroidLeft, *_asteroidStartLeft, 180);
        co_await Wait(3000ms, RealTime);
        DropFrom(*_asteroidRight, *_asteroidStartRight, 180);
        co_await Wait(2000ms, RealTime);
        DropFrom(*_asteroidLeft, *_asteroidStartLeft, 0);
        co_await Wait(3000ms, RealTime);
        DropFrom(*_asteroidRight, *_asteroidStartRight, 0);
        co_await Wait(3000ms, RealTime);
        DropFrom(*_asteroidLeft, *_asteroidStartLeft, 180);
        co_await Wait(3000ms, RealTime);
        engine::Transform& big = _asteroidBig->Transform();
        engine::DOMoveY(big, _asteroidTarget->Position().y, 8).SetEase(engine::Ease::Linear);
        engine::DORotate(big, {0, 0, 180}, 8).SetEase(engine::Ease::Linear);
    }

    // One fall: from its start mark down to the target's height in 3 s, turning as it goes.
    void DropFrom(engine::Transform& asteroid, const engine::Transform& start, float angle) {
        asteroid.SetPosition(start.Position());
        engine::DOMoveY(asteroid, _asteroidTarget->Position().y, 3).SetEase(engine::Ease::Linear);
        engine::DORotate(asteroid, {0, 0, angle}, 3).SetEase(engine::Ease::Linear);
    }

    void OnHit(engine::GameObject& asteroid) {
        if (over) return;
        over = true;
        Hide(asteroid);
        _rocket->Interactable = false;
        Show(_explosion);
        Res(0.5f);
        levels::Sound("122_meteor_crash");
        _cts.Cancel();
    }

    // The first tap cracks the big asteroid; the second shatters it, and the rocket flies off
    // two seconds later unless an asteroid has hit it meanwhile.
    engine::Task<> Break() {
        if (over) co_return;
        if (!_crack->ActiveSelf()) {
            Show(_crack);
            levels::Sound("122_crack");
            co_return;
        }
        const engine::Vector3 offsets[] = {{-5, -1, 0}, {5, -1, 0}, {4, 3, 0}};
        const engine::Ref<engine::GameObject>* pieces[] = {&_piece1, &_piece2, &_piece3};
        for (std::size_t i = 0; i < 3; ++i) {
            engine::GameObject& piece = *pieces[i]->Get();
            Show(piece);
            piece.Transform().SetParent(nullptr, true);
            engine::DOMove(piece.Transform(), offsets[i], 2).SetRelative().SetEase(engine::Ease::Linear);
            engine::DORotate(piece.Transform(), {0, 0, 180}, 2).SetEase(engine::Ease::Linear);
        }
        Hide(_asteroidBig);
        levels::Sound("122_meteor_dagilma");

        co_await Wait(2000ms, RealTime);
        if (over) co_return;
        over = true;
        _rocket->Interactable = false;
        engine::DOMove(_rocket->Transform(), {0, 7, 0}, 2).SetRelative().SetEase(engine::Ease::InSine);
        Win(1.5f);
    }

    ZERBIN_FIELD(engine::Ref<engine::Transform>, _asteroidLeft);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _asteroidRight);
    ZERBIN_FIELD(engine::Ref<Toucher>, _asteroidBig);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _asteroidStartLeft);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _asteroidStartRight);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _asteroidTarget);
    ZERBIN_FIELD(engine::Ref<Swiper>, _rocket);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _explosion);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _crack);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _piece1);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _piece2);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _piece3);
    engine::CancellationTokenSource _cts;
};

ZERBIN_REGISTER_COMPONENT(Level122)
