// Level 71: Jenny struggles to lift a weight. Pinching each of her two arms bigger gives it
// muscles; with both arms done she lifts the weight happily.
#include "characters/Jenny.h"
#include "levels/LevelSupport.h"

class Level71 : public levels::Level {
    ZERBIN_LEVEL(Level71)
public:
    void Start() override {
        State(_jennyAnimController, _jennyRAC, "level71_jenny_lifting_struggling");
        levels::Sound("71_jenny_effort1");
    }

    // An arm counts once, in the first frame that finds it pinched past its own size; both may
    // count in one frame, and the level is won in that frame.
    void Update() override {
        if (!_backDone && _backArm->Transform().LocalScale().x > 1) {
            _backDone = true;
            Strengthen(*_backArm, 0);
        }
        if (!_frontDone && _frontArm->Transform().LocalScale().x > 1) {
            _frontDone = true;
            Strengthen(*_frontArm, 1);
        }
        if (_backDone && _frontDone && !over) {
            over = true;
            State(_jennyAnimController, _jennyRAC, "level71_jenny_lifting_weight_happy");
            _jenny->ChangeMuscleArm(0);
            _jenny->ChangeMuscleArm(1);
            levels::Sound("71_effort2");
            Win(1.5f);
        }
    }

private:
    void Strengthen(Pincher& arm, int index) {
        arm.Interactable = false;
        arm.Transform().SetLocalScale({1, 1, 1});
        _jenny->ChangeMuscleArm(index);
        levels::Sound("71_swish_vacuum");
    }

    ZERBIN_FIELD(engine::Ref<Jenny>, _jenny);
    ZERBIN_FIELD(engine::Ref<JennyAnimController>, _jennyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _jennyRAC);
    ZERBIN_FIELD(engine::Ref<Pincher>, _backArm);
    ZERBIN_FIELD(engine::Ref<Pincher>, _frontArm);
    bool _backDone = false;
    bool _frontDone = false;
};

ZERBIN_REGISTER_COMPONENT(Level71)
