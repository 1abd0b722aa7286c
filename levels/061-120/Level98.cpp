// Level 98: the rival runs ahead and Jenny runs sadly behind him. The hopping mouse dropped on
// Jenny frightens her into a sprint and the rival falls back.
#include "levels/LevelSupport.h"

class Level98 : public levels::Level {
    ZERBIN_LEVEL(Level98)
public:
    void Start() override {
        State(_jennyAnimController, _jennyRAC, "level98_jenny_sad_run");
        _rivalAnimator->Play("level98_rival_run_fast");
        Hop();
        _mouse->DragStartedEvent.Add([this] {
            Hide(_mouseSpeedLines);
            engine::KillTweensOf(_mouse->Transform());
        });
        _mouse->DragEndedEvent.Add([this] { OnMouseDropped(); });
        OnDrop(_jenny, "Object", [this](engine::GameObject& mouse) { OnMouseOnJenny(mouse); });
        PlaySoundLoopAsync("97_run", _cts.Token(), -1);
    }

    void OnDestroy() override { _cts.Cancel(); }

private:
    // The mouse hops on the spot where it is, forever.
    void Hop() {
        engine::Transform& t = _mouse->Transform();
        engine::DOJump(t, t.Position(), 0.5f, 1, 0.5f).SetLoops(-1, engine::LoopType::Restart);
    }

    // Put down anywhere else, the mouse rests a second before it hops and can be taken again.
    engine::Task<> OnMouseDropped() {
        _mouse->Interactable = false;
        co_await Wait(1000ms, RealTime);
        Show(_mouseSpeedLines);
        Hop();
        _mouse->Interactable = true;
    }

    void OnMouseOnJenny(engine::GameObject& mouse) {
        Replace(mouse, _jennyMouse);
        State(_jennyAnimController, _jennyRAC, "level98_jenny_fast_run");
        _rivalAnimator->Play("level98_rival_run_sad");
        engine::DOMoveX(_rivalAnimator->Transform(), -6, 3).SetRelative().SetEase(engine::Ease::Linear);
        for (const auto& lines : _rivalSpeedlines) Hide(lines);
        engine::DOMoveX(_jennyAnimController->Transform(), 1, 3).SetRelative().SetEase(engine::Ease::Linear);
        Win(2);
        levels::Sound("98-run-scream");
    }

    ZERBIN_FIELD(engine::Ref<JennyAnimController>, _jennyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _jennyRAC);
    ZERBIN_FIELD(engine::Ref<engine::Animator>, _rivalAnimator);
    ZERBIN_FIELD(engine::Ref<Dragger>, _mouse);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _mouseSpeedLines);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _jenny);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _jennyMouse);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _rivalSpeedlines, 1);
    engine::CancellationTokenSource _cts;
};

ZERBIN_REGISTER_COMPONENT(Level98)
