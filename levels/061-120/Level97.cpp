// Level 97: a race between Jenny and a rival, started by the fire button. A rival wearing the
// headphones does not hear the shot and Jenny wins; otherwise he runs away from her.
#include "levels/LevelSupport.h"

// Lets one flag, _done, decide the race: dropping the headphones on the rival sets it, and OnFire
// reads it once, when the button is tapped. Start puts both runners in their ready poses and
// connects the two inputs. OnFire moves the runners by relative tweens from where they stand, so
// the outcome is fixed at the shot and does not depend on their positions.
class Level97 : public levels::Level {
    ZERBIN_LEVEL(Level97)
public:
    void Start() override {
        State(_jennyAnimController, _jennyRAC, "level97_getting_ready");
        _rivalAnimator->Play("level97_rival_getting_ready");
        OnTap(_fireButton, [this] { OnFire(); });
        OnDrop(_rival, "Object", [this](engine::GameObject& headphones) {
            Hide(headphones);
            _rivalAnimator->Play("level97_rival_getting_ready_headphones");
            _done = true;
        });
    }

private:
    engine::Task<> OnFire() {
        // One shot starts the race.
        _fireButton->Interactable = false;
        Replace(_arms[0], _arms[1]);
        levels::Sound("97_gun");
        levels::Sound("97_run");
        engine::Transform& jenny = _jennyAnimController->Transform();
        if (!_done) {
            // Both runs last 3 s: the rival covers 2 units a second and Jenny 1, so he ends up
            // having moved 3 units more than she has.
            engine::DOMoveX(_rivalAnimator->Transform(), 6, 3).SetRelative().SetEase(engine::Ease::Linear);
            engine::DOMoveX(jenny, 3, 3).SetRelative().SetEase(engine::Ease::Linear);
            State(_jennyAnimController, _jennyRAC, "level97_jenny_sad_run");
            _rivalAnimator->Play("level98_rival_run_fast");
            Res(1.5f);
            co_return;
        }
        Replace(_faces[0], _faces[1]);
        engine::DOMoveX(jenny, 6, 5).SetRelative().SetEase(engine::Ease::Linear);
        State(_jennyAnimController, _jennyRAC, "level97_jenny_happy_run");
        _rivalAnimator->Play("level97_rival_surprised");
        // Jenny's run takes 5 s, so the win comes while she is still moving, about 3.6 of her 6
        // units along.
        co_await Wait(3000ms, RealTime);
        levels::Sound("62_jenny_yes");
        Win(1);
    }

    ZERBIN_FIELD(engine::Ref<JennyAnimController>, _jennyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _jennyRAC);
    ZERBIN_FIELD(engine::Ref<engine::Animator>, _rivalAnimator);
    ZERBIN_FIELD(engine::Ref<Toucher>, _fireButton);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _arms, 2);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _faces, 2);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _rival);
    bool _done = false;
};

ZERBIN_REGISTER_COMPONENT(Level97)
