// Level 61: Jenny holds a basketball and Lily waits to snatch it. Jenny is dragged past Lily and
// the ball is dragged back into her hands (win); a ball that touches Lily is gone (fail).
#include "levels/LevelSupport.h"

class Level61 : public levels::Level {
    ZERBIN_LEVEL(Level61)
public:
    void Start() override {
        State(_lilyAnimController, _lilyRAC, "level61_lily_basketball");
        State(_jennyAnimController, _jennyRAC, "level61_jenny_holding_ball");
        _jenny->DragStartedEvent.Add([this] { State(_jennyAnimController, _jennyRAC, "level61_jenny_walk"); });
        _jenny->DragEndedEvent.Add([this] {
            if (!over) State(_jennyAnimController, _jennyRAC, "level61_jenny_holding_ball");
        });
        // Taken from her hands, the ball stays with Jenny but no longer in her hands.
        _jennyBall->DragStartedEvent.Add(
            [this] { _jennyBall->Transform().SetParent(_jennyAnimController->Transform().Parent()); });
        OnDrop(_lily, "Object", [this](engine::GameObject& ball) { OnLilyGetsBall(ball); });
        OnDrop(_jennyBallParent, "Object", [this](engine::GameObject&) { OnBallInHands(); });
    }

private:
    void OnLilyGetsBall(engine::GameObject& ball) {
        if (!Decide()) return;
        _jennyBall->Interactable = false;
        Replace(ball, _lilyBall);
        State(_lilyAnimController, _lilyRAC, "level61_lily_run");
        State(_jennyAnimController, _jennyRAC, "level64_jenny_sad");
        levels::Sound("Lily - bilmis gulus AHA!");
        engine::DOMoveX(_lily->Transform(), -5, 2.5f).SetRelative().SetEase(engine::Ease::InSine);
        levels::Sound("61_run");
        Res(1);
    }

    // Counts only once Jenny stands right of Lily.
    void OnBallInHands() {
        if (over) return;
        if (!(_jennyAnimController->Transform().Position().x > _lily->Transform().Position().x)) return;
        over = true;
        _jennyBall->Interactable = false;
        _jennyBall->Transform().SetParent(&_jennyBallParent->Transform());
        _jennyBall->Transform().SetLocalPosition({0, 0, 0});
        State(_jennyAnimController, _jennyRAC, "level61_jenny_laugh");
        State(_lilyAnimController, _lily46RAC, "level46_lily_surprised");
        levels::Sound("appear 2");
        Win(1);
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lily46RAC);
    ZERBIN_FIELD(engine::Ref<JennyAnimController>, _jennyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _jennyRAC);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _lily);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _lilyBall);
    ZERBIN_FIELD(engine::Ref<Dragger>, _jennyBall);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _jennyBallParent);
    ZERBIN_FIELD(engine::Ref<Dragger>, _jenny);
};

ZERBIN_REGISTER_COMPONENT(Level61)
