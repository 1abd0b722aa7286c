// Level 182: Rirerero flies through the sky. A bird crosses his path three times and must be
// swiped away each time; then a helicopter comes, whose door must be open for him to fly through.
#include "engine/Log.h"
#include "levels/LevelSupport.h"

class Level182 : public levels::Level {
    ZERBIN_LEVEL(Level182)
public:
    void Start() override { Flight(); }

private:
    // The level's clock: three bird passes, then the helicopter; every wait is game time.
    engine::Task<> Flight() {
        engine::DOMoveX(*_clouds, -10, 2).SetRelative().SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Restart);
        _birdSp = _bird->Transform().Position();
        _ironman->Play("level182_rirerero_flies");
        if (_bird->swipeOptions.empty())
            engine::Log::Error("Level182: the bird (field _bird) has no swipe option; it cannot be swiped away");
        else
            _bird->swipeOptions[0].onSwiped.Add([this] { OnSwiped(); });
        OnTap(_helicopterDoor, [this] { OnDoor(); });
        OnDrop(_rirerero, "Player", [this](engine::GameObject&) { return OnBirdHit(); });
        OnDrop(_rirerero, "Object", [this](engine::GameObject&) { return OnHelicopterHit(); });

        co_await Wait(1.5s, GameTime);
        BirdPass();
        co_await Wait(5.5s, GameTime);
        for (int pass = 0; pass < 2; ++pass) {
            if (over) co_return;
            _bird->Transform().SetPosition(_birdSp);
            _bird->Interactable = true;
            BirdPass();
            co_await Wait(5.5s, GameTime);
        }
        if (over) co_return;
        engine::DOMoveX(*_helicopter, -10, 5).SetRelative().SetEase(engine::Ease::Linear);
        levels::Sound("182_helicopter");
        co_await Wait(4.5s, GameTime);
        engine::DORotate(_ironman->Transform(), {0, 0, 0}, 0.5f);
        co_await Wait(1s, GameTime);
        if (!over) Win(0);
    }

    void BirdPass() { engine::DOMoveX(_bird->Transform(), -10, 5).SetRelative().SetEase(engine::Ease::Linear); }

    void OnSwiped() {
        _bird->Interactable = false;
        engine::DOMoveY(_bird->Transform(), -2, 0.3f);
        levels::Sound("182_slide");
    }

    void OnDoor() {
        if (over) return;
        _doorDone = true;
        _helicopterDoor->Interactable = false;
        engine::DOLocalMoveX(_helicopterDoor->Transform(), 0.3f, 0.3f);
        engine::DORotate(_ironman->Transform(), {0, 0, -45}, 0.5f);
    }

    // A hit decides once; a later one changes nothing.
    engine::Task<> OnBirdHit() {
        if (!Decide()) co_return;
        _ironman->Play("level182_rirerero_covers_his_face");
        co_await Wait(200ms, RealTime);
        engine::KillTweensOf(&_bird->Transform());
        Show(_birdSmashSign);
        Res(0);
        levels::Sound("182_impact_bird");
        co_await Wait(300ms, RealTime);
        Hide(_birdSmashSign);
    }

    // The helicopter hits him unless its door is open, then he flies through.
    engine::Task<> OnHelicopterHit() {
        if (_doorDone || !Decide()) co_return;
        _ironman->Play("level182_rirerero_covers_his_face");
        co_await Wait(200ms, RealTime);
        engine::KillTweensOf(_helicopter.Get());
        Show(_explosion);
        Res(0);
    }

    ZERBIN_FIELD(engine::Ref<engine::Animator>, _ironman);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _clouds);
    ZERBIN_FIELD(engine::Ref<Swiper>, _bird);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _rirerero);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _birdSmashSign);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _helicopter);
    ZERBIN_FIELD(engine::Ref<Toucher>, _helicopterDoor);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _explosion);
    engine::Vector3 _birdSp;
    bool _doorDone = false;
};

ZERBIN_REGISTER_COMPONENT(Level182)
