// Level 103: Tiki cries. Milk the cow into the bucket, run the rhino thin on the treadmill,
// and pour the milk over the thin rhino.
#include "levels/LevelSupport.h"

// Three drop targets drive three coroutines, and the steps are tied together by state. Milk() sets
// _milkDone, which Pour() requires, and Run() brings in _thinRhino, the target that Pour() listens
// on. Milking and running can be done in either order, and Pour() ends the level.
class Level103 : public levels::Level {
    ZERBIN_LEVEL(Level103)
public:
    void Start() override {
        State(_lilyAnimController, _lilyRAC, "level103_lily_hugging");
        State(_tikiAnimController, _tikiRAC, "level103_tiki_crying");
        OnDrop(_cow, "Object", [this](engine::GameObject&) { Milk(); });
        OnDrop(_threadmill, "Player", [this](engine::GameObject&) { Run(); });
        OnDrop(_thinRhino, "Object", [this](engine::GameObject&) { Pour(); });
        levels::Sound("103_Tiki_sad");
    }

private:
    engine::Task<> Milk() {
        // The cow is not enabled again, so the bucket is filled a single time.
        _cow->SetEnabled(false);
        HoldBucket();
        Hop(_bucket->Transform());
        levels::Sound("103_sut_sagma");
        // The wait matches the 0.5 s of the hop: the milk appears and the bucket can be dragged
        // again when it has landed.
        co_await Wait(500ms, RealTime);
        Show(_bucketMilk);
        _bucket->Interactable = true;
        _milkDone = true;
    }

    engine::Task<> Run() {
        Replace(_rhinos[0], _rhinos[1]);
        Show(_threadmillRunning);
        levels::Sound("103_run");
        co_await Wait(2000ms, RealTime);
        // The rhino passes through four objects: _rhinos[0] before the run, _rhinos[1] during it,
        // _thinRhino after it and _rhinos[2] once the milk is poured.
        Replace(_rhinos[1], _thinRhino);
        Hide(_threadmillRunning);
        levels::Sound("103_flexitone");
    }

    // An empty bucket does nothing to the rhino.
    engine::Task<> Pour() {
        // Leaving before the target is disabled keeps it open, so the bucket can be brought back
        // later with milk in it.
        if (!_milkDone) co_return;
        _thinRhino->SetEnabled(false);
        HoldBucket();
        engine::Transform& bucket = _bucket->Transform();
        engine::DORotate(bucket, {0, 0, 60}, 0.5f);
        // The splash starts at 0.4 s, just before the 0.5 s tilt is complete. The two 0.5 s scale
        // loops then fill the next wait exactly, and the rhino changes at 1.4 s.
        co_await Wait(400ms, RealTime);
        Show(_bucketSplash);
        engine::DOScale(bucket, 1.1f, 0.5f).SetLoops(2, engine::LoopType::Yoyo);
        levels::Sound("85_fuel");
        co_await Wait(1000ms, RealTime);
        Hide(_bucket);
        Replace(_thinRhino, _rhinos[2]);
        _lilyAnimController->Transform().SetLocalScale({1, 1, 1});
        State(_lilyAnimController, _lilyRAC, "level103_lily_happy");
        State(_tikiAnimController, _tikiRAC, "level103_tiki_happy");
        Win(1.5f);
    }

    // Interactable blocks the next drag and Dragging ends the one in progress; both are needed
    // because the bucket may still be held when it reaches its target.
    void HoldBucket() {
        _bucket->Interactable = false;
        _bucket->Dragging = false;
    }

    // The jump's target is the current position, so the object comes down where it stood.
    static void Hop(engine::Transform& t) { engine::DOJump(t, t.Position(), 0.2f, 1, 0.5f); }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC);
    ZERBIN_FIELD(engine::Ref<TikiAnimController>, _tikiAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _tikiRAC);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _cow);
    ZERBIN_FIELD(engine::Ref<Dragger>, _bucket);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _bucketMilk);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _bucketSplash);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _threadmill);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _rhinos, 3);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _threadmillRunning);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _thinRhino);
    bool _milkDone = false;
};

ZERBIN_REGISTER_COMPONENT(Level103)
