// Level 17: Bobba sleeps and snores while a fly bothers him. Tapped, the fly hops to the next of
// three spots; the lizard tapped while the fly sits on the third spot, by the lizard, eats it
// and wins; while it sits on Bobba's nose (the second spot), the lick wakes him and fails.
#include "levels/LevelSupport.h"

class Level17 : public levels::Level {
    ZERBIN_LEVEL(Level17)
public:
    void Start() override {
        State(_bobbaAnimController, _bobba17AnimController, "level17_bobba_sleeping");
        OnTap(_fly, [this] { OnFly(); });
        OnTap(_lizard, [this] { OnLizard(); });
        PlaySoundLoopAsync("Horlama sesi loop olacak", _cts.Token(), 5);
    }

    void OnDestroy() override { _cts.Cancel(); }

    void Methods(engine::MethodVisitor& m) override { m("StopSound", [this] { StopSound(); }); }

    // Ends the snoring loop.
    void StopSound() { _cts.Cancel(); }

private:
    void OnFly() {
        _fly->Interactable = false;
        levels::Sound("17- sinegin konma sesi");
        _currentPosIndex = (_currentPosIndex + 1) % 3;
        engine::DOJump(_fly->Transform(), _flyPositions[_currentPosIndex]->Position(), 0.5f, 1, 2)
            .SetEase(engine::Ease::Linear)
            .OnComplete([this] { _fly->Interactable = true; });
    }

    // Only while the fly sits still: by the lizard it is eaten, on Bobba's nose the lick fails.
    void OnLizard() {
        if (over || !_fly->Interactable) return;
        if (_currentPosIndex == 2) EatFly();
        else if (_currentPosIndex == 1) LickBobba();
    }

    engine::Task<> EatFly() {
        over = true;
        Show(_lizardTongues[1]);
        Replace(_lizard, _lizardMouthOpen);
        _cts.Cancel();
        levels::Sound("17- kertenkele lick");
        const std::chrono::milliseconds t =
            StateLength(_bobbaAnimController, _bobba17AnimController, "level17_bobba_waking_up");
        levels::Sound("Bobba shocked");
        co_await Wait(700ms, RealTime);
        Hide(_fly);
        Replace(_lizardMouthOpen, _lizard);
        Hide(_lizardTongues[1]);
        Win(1.5f);
        // A waking-up clip shorter than the lick waits no more.
        co_await Wait(std::max(t - 700ms, std::chrono::milliseconds(0)), RealTime);
        _bobbaAnimController->DisableAnimator();
    }

    engine::Task<> LickBobba() {
        over = true;
        Show(_lizardTongues[0]);
        Replace(_lizard, _lizardMouthOpen);
        levels::Sound("17- kertenkele lick");
        co_await Wait(700ms, RealTime);
        Hide(_fly);
        Replace(_lizardMouthOpen, _lizard);
        Hide(_lizardTongues[0]);
        Res(0.5f);
    }

    ZERBIN_FIELD(engine::Ref<BobbaAnimController>, _bobbaAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _bobba17AnimController);
    ZERBIN_FIELD(engine::Ref<Toucher>, _fly);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::Transform>>, _flyPositions, 3);
    ZERBIN_FIELD(engine::Ref<Toucher>, _lizard);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _lizardMouthOpen);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _lizardTongues, 2);
    int _currentPosIndex = 0;
    engine::CancellationTokenSource _cts;
};

ZERBIN_REGISTER_COMPONENT(Level17)
