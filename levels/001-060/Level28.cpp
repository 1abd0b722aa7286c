// Level 28: a blood sample is needed. A finger held still draws the fly, which bites it for 4 s
// of holding in all; fed, the fly goes home, where the beaker swats it onto the floor as a blood
// drop, and the sample holder brought to the drop takes the sample.
#include "levels/LevelSupport.h"

#include "foundation/helpers/Helpers.h"

// Works in stages that flags keep in order. Until `done` is set, Update steers the fly from the
// pointer and adds up its biting time; Fed then sets `done` and sends the fly back. Only the end
// of that flight sets `returned2OriginalPos`, which Swat needs before it brings out the blood, and
// the holder touching the blood leads through TakeSample to Win.
class Level28 : public levels::Level {
    ZERBIN_LEVEL(Level28)
public:
    void Start() override {
        State(_drWorryAnimController, _drlevel28RAC, "level28_drworry_idle");
        // Read before Update can move the fly; both a release and Fed send it back to this point.
        _flySp = _fly->Transform().Position();
        _beaker->DragStartedEvent.Add([this] { OnBeakerPicked(); });
        OnDrop(_fly, "Player", [this](engine::GameObject&) { Swat(); });
        OnDrop(_blood, "Object", [this](engine::GameObject& holder) { TakeSample(holder); });
    }

    // The fly follows a held pointer and bites it once it sits on it.
    void Update() override {
        if (Helpers::IsOverUI() || done) return;
        engine::Transform& fly = _fly->Transform();
        if (engine::Input::GetMouseButton(0)) {
            const engine::Vector3 pointer = Helpers::GetMousePos();
            const engine::Vector3 at = fly.Position();
            const float d = engine::Vector2::Distance({at.x, at.y}, {pointer.x, pointer.y});
            if (d < 0.1f) {
                // The time is not cleared on release, so separate holds add up: 1.5 s and later
                // 2.5 s reach the 4. Time spent flying to the pointer does not count.
                _timePassed += engine::Time::deltaTime;
                if (_timePassed >= 4) Fed();
                // Cleared on release, so the sting is heard once per hold and not on every frame
                // of it.
                if (!igneBatmaPlayed) {
                    igneBatmaPlayed = true;
                    levels::Sound("28- pinch igne batma");
                }
                levels::Sound("23-Belirme");
            } else {
                // This branch runs on each frame of the chase, so the old move is killed before a
                // new one starts. The 3 is a speed, not a duration, which keeps the pace even
                // through the restarts: 6 units away means 2 s of flight.
                engine::KillTweensOf(fly);
                engine::DOMove(fly, {pointer.x, pointer.y, at.z}, 3).SetSpeedBased().SetEase(engine::Ease::Linear);
                levels::Sound("17- sinegin konma sesi");
            }
        }
        // `done` is tested again because Fed may have set it earlier in this same call, and its
        // flight home must not get a rival move.
        if (!done && engine::Input::GetMouseButtonUp(0)) {
            engine::DOMove(fly, _flySp, 1);
            igneBatmaPlayed = false;
        }
    }

private:
    void Fed() {
        done = true;
        Replace(_flyImages[0], _flyImages[1]);
        engine::DOMove(_fly->Transform(), _flySp, 1).OnComplete([this] { returned2OriginalPos = true; });
    }

    // Picked up, the beaker leaves its shelf, stands upright and draws over the scene.
    void OnBeakerPicked() {
        engine::Transform& beaker = _beaker->Transform();
        beaker.SetParent(Transform().Parent());
        beaker.SetEulerAngles({0, 0, 0});
        _beaker->GameObject().GetComponent<engine::SpriteRenderer>()->SetSortingOrder(100);
    }

    engine::Task<> Swat() {
        // A beaker that touches the fly before it is home changes nothing, and a later touch can
        // still swat it.
        if (!returned2OriginalPos) co_return;
        _fly->SetEnabled(false);
        _beaker->AutoResetPosOnRelease = false;
        _beaker->Interactable = false;
        _beaker->Dragging = false;
        engine::Transform& beaker = _beaker->Transform();
        engine::DORotate(beaker, {0, 0, 30}, 0.4f);
        co_await Wait(400ms, RealTime);
        engine::DORotate(beaker, {0, 0, 75}, 0.3f);
        // The second tilt takes 0.3 s, so the beaker rests at 75 degrees for about 400 ms before
        // it goes back.
        co_await Wait(700ms, RealTime);
        _beaker->ResetPosition();
        Replace(_flyImages[1], _flyImages[2]);
        engine::Transform& fly = _fly->Transform();
        engine::DOMove(fly, _blood->Transform().Position(), 1).SetEase(engine::Ease::InSine);
        // One full relative turn; without FastBeyond360 a turn of 360 degrees would count as no
        // turn at all.
        engine::DORotate(fly, {0, 0, 360}, 1, engine::RotateMode::FastBeyond360).SetRelative().SetEase(engine::Ease::InSine);
        levels::Sound("fall");
        // Matches the 1 s fall, so the blood shows as the fly lands.
        co_await Wait(1000ms, RealTime);
        Show(_blood);
        levels::Sound("28 - crash");
    }

    void TakeSample(engine::GameObject& holder) {
        if (!Decide()) return;
        // The holder needs a child at index 0, which is switched on below.
        engine::Transform& t = holder.Transform();
        engine::DOJump(t, t.Position(), 0.1f, 1, 0.5f);
        levels::Sound("23-Belirme");
        State(_drWorryAnimController, _drlevel28RAC, "level28_drworry_happy");
        t.GetChild(0)->GameObject().SetActive(true);
        Win(1.5f);
    }

    ZERBIN_FIELD(engine::Ref<DrWorryAnimController>, _drWorryAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _drlevel28RAC);
    ZERBIN_FIELD(engine::Ref<Dragger>, _beaker);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _fly);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _flyImages, 3);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _blood);
    engine::Vector3 _flySp;
    float _timePassed = 0;
    bool done = false;
    bool returned2OriginalPos = false;
    bool igneBatmaPlayed = false;
};

ZERBIN_REGISTER_COMPONENT(Level28)
