// Level 26: Bobba is fed the beans; the gas he makes fills the laboratory, cloud by cloud, and
// Dr Worry puts on a gas mask. The two gas tubes are decoys that only make a sound.
#include "levels/LevelSupport.h"

// Sets the opening animations and then waits for one event, an "Object" item entering the trigger
// on `_bobba`, which starts the coroutine Eat. Eat plays the rest as a single timed sequence, with
// its waits in real time, and calls Win as its last step. The gas tubes have no path into that
// sequence.
class Level26 : public levels::Level {
    ZERBIN_LEVEL(Level26)
public:
    void Start() override {
        levels::Sound("26- lab");
        State(_drWorryAnimController, _drlevel26RAC, "level26_drworry_idle");
        _bobbaAnimController->PlayHappy();
        _gasTube1->DragStartedEvent.Add([] { levels::Sound("Blip"); });
        _gasTube2->DragStartedEvent.Add([] { levels::Sound("Blip"); });
        OnDrop(_bobba, "Object", [this](engine::GameObject& beans) { Eat(beans); });
    }

private:
    engine::Task<> Eat(engine::GameObject& beans) {
        Hide(beans);
        levels::Sound("26 - eat");
        State(_bobbaAnimController, _bobbalevel26RAC, "level26_bobba_eating_idle");
        for (const auto& bean : _bobbaBeans) Show(bean);
        co_await Wait(1500ms, RealTime);
        for (const auto& bean : _bobbaBeans) Hide(bean);
        _bobbaAnimController->PlayHappy();
        levels::Sound("26 - burb");
        co_await Wait(500ms, RealTime);
        levels::Sound("release yerlestirme");
        Show(_gasMask);
        levels::Sound("26 -fart");
        // The wait sits inside the loop, so the clouds come up one by one in vector order, 800 ms
        // apart. It also follows the last cloud: with three of them, the laugh and Win come 2400
        // ms after the first.
        for (const auto& cloud : _gasClouds) {
            engine::Transform& t = cloud->Transform();
            Show(t);
            // The jump ends where it starts, so the cloud hops in place, and its 0.5 s are over
            // before the next cloud appears.
            engine::DOJump(t, t.Position(), 0.2f, 1, 0.5f);
            levels::Sound("23-Belirme");
            co_await Wait(800ms, RealTime);
        }
        levels::Sound("Bobba laugh 1");
        Win(1);
    }

    ZERBIN_FIELD(engine::Ref<DrWorryAnimController>, _drWorryAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _drlevel26RAC);
    ZERBIN_FIELD(engine::Ref<BobbaAnimController>, _bobbaAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _bobbalevel26RAC);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _bobba);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _bobbaBeans);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _gasClouds);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _gasMask);
    ZERBIN_FIELD(engine::Ref<Dragger>, _gasTube1);
    ZERBIN_FIELD(engine::Ref<Dragger>, _gasTube2);
};

ZERBIN_REGISTER_COMPONENT(Level26)
