// Level 107: tapping the jump button makes Jenny jump short into the gap; the button itself
// dragged into the gap is a bridge she runs across.
#include "levels/LevelSupport.h"

class Level107 : public levels::Level {
    ZERBIN_LEVEL(Level107)
public:
    void Start() override {
        _buttonDragger->DragStartedEvent.Add([this] { _buttonSp = _buttonDragger->Transform().Position(); });
        OnDrop(_triggerEmitter, "Object", [this](engine::GameObject& button) { PlaceBridge(button); });
        _button->onRelease.Add([this] { OnButtonReleased(); });
    }

private:
    engine::Task<> PlaceBridge(engine::GameObject& button) {
        _buttonDragger->Interactable = false;
        button.Transform().SetPosition(_triggerEmitter->Transform().Position());
        _bridgeOnPlace = true;
        co_await Wait(500ms, RealTime);
        State(_jennyAnimController, _jennyRAC, "level97_jenny_happy_run");
        engine::DOMoveX(_jennyAnimController->Transform(), _targetPos->Position().x, 4).SetEase(engine::Ease::Linear);
        Win(2);
        levels::Sound("61_run");
    }

    // A release where the drag started is a tap. The button is then spent, for dragging too:
    // a bridge laid during the fall would start a win after the fail.
    engine::Task<> OnButtonReleased() {
        if ((_buttonDragger->Transform().Position() - _buttonSp).SqrMagnitude() >= 9.99999944e-11f) co_return;
        _button->Interactable = false;
        if (_bridgeOnPlace) co_return;
        _buttonDragger->Interactable = false;
        const int length = _jennyAnimController->PlayAndGetLength(_jennyRAC, "level64_jenny_short_jump", 1, 0);
        // The jump lasts the clip less 0.45 s; a clip shorter than that jumps at once.
        const float duration = std::max(0.0f, static_cast<float>(length) / 1000 - 0.45f);
        engine::DOJump(_jennyAnimController->Transform(), _shortJumpPos->Position(), 1, 1, duration)
            .SetEase(engine::Ease::Linear)
            .SetDelay(0.4f)
            .OnComplete([this] { Fall(); });
        co_await Wait(400ms, RealTime);
        levels::Sound("64_jump");
    }

    void Fall() {
        State(_jennyAnimController, _jennyRAC, "level107_jenny_fall");
        engine::DOMoveY(_jennyAnimController->Transform(), -10, 3).SetRelative().SetEase(engine::Ease::Linear);
        Res(1);
        levels::Sound("107_Girl_Falling");
    }

    ZERBIN_FIELD(engine::Ref<JennyAnimController>, _jennyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _jennyRAC);
    ZERBIN_FIELD(engine::Ref<Toucher>, _button);
    ZERBIN_FIELD(engine::Ref<Dragger>, _buttonDragger);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _triggerEmitter);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _shortJumpPos);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _targetPos);
    engine::Vector3 _buttonSp;
    bool _bridgeOnPlace = false;
};

ZERBIN_REGISTER_COMPONENT(Level107)
