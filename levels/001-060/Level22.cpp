// Level 22: a curtain hides part of the question on the blackboard. Swiped away, it shows the
// whole sum, and 7 typed on the number keyboard wins; any other answer, or one typed while the
// curtain still hangs, fails.
#include "levels/LevelSupport.h"

class Level22 : public levels::Level {
    ZERBIN_LEVEL(Level22)
public:
    void Start() override {
        levels::Sound("Lily Thinking");
        State(_lilyAnimController, _lilylevel22RAC, "level22_lily_thinking");
        State(_drWorryAnimController, _drlevel22RAC, "level22_blackboard");
        _curtain->swipeOptions[0].onSwiped.Add([this] { OnCurtainSwiped(); });
        _keyboard->OnSubmit.Add([this] { OnSubmit(); });
    }

private:
    void OnCurtainSwiped() {
        Hide(_curtain);
        State(_lilyAnimController, _lilylevel22RAC, "level22_lily_happy");
        _done = true;
        levels::Sound("fold cloth");
    }

    void OnSubmit() {
        if (!Decide()) return;
        if (_done && _keyboard->CurrentValue == 7) {
            Win(0.5f);
            levels::Sound("Lily - bilmis gulus AHA!");
        } else {
            Res(0.5f);
        }
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilylevel22RAC);
    ZERBIN_FIELD(engine::Ref<DrWorryAnimController>, _drWorryAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _drlevel22RAC);
    ZERBIN_FIELD(engine::Ref<Swiper>, _curtain);
    ZERBIN_FIELD(engine::Ref<NumberKeyboard>, _keyboard);
    bool _done = false;
};

ZERBIN_REGISTER_COMPONENT(Level22)
