// Level 129: gas leaks from a pipe and Dr Worry panics. Tapping the valve closes it: the leak
// stops, the cloud clears and he is relieved.
#include "levels/LevelSupport.h"

class Level129 : public levels::Level {
    ZERBIN_LEVEL(Level129)
public:
    void Start() override {
        State(_drAnimController, _drRAC, "level129_drworry_worried");
        OnTap(_valve, [this] { CloseValve(); });
        levels::Sound("Worry_panic_long");
        PlaySoundLoopAsync("129_leak", _cts.Token(), -1);
    }

    void OnDestroy() override { _cts.Cancel(); }

private:
    // Runs once: the valve takes no tap after the first.
    engine::Task<> CloseValve() {
        _valve->Interactable = false;
        engine::DORotate(_valve->Transform(), {0, 0, -150}, 1);
        _cts.Cancel();
        levels::Sound("16- tabak dondurme sesi");
        co_await Wait(1000ms, RealTime);
        Hide(_cloud);
        State(_drAnimController, _drRAC, "level129_drworry_relieved");
        Win(1);
        levels::Sound("Dr Worry - wow");
    }

    ZERBIN_FIELD(engine::Ref<DrWorryAnimController>, _drAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _drRAC);
    ZERBIN_FIELD(engine::Ref<Toucher>, _valve);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _cloud);
    engine::CancellationTokenSource _cts;
};

ZERBIN_REGISTER_COMPONENT(Level129)
