// Level 46: swiping the box up lifts it; a mouse is under it and Lily is startled.
#include "levels/LevelSupport.h"

class Level46 : public LevelBase {
    ZERBIN_COMPONENT(Level46)
public:
    void Fields(engine::FieldVisitor& f) override {
        f("_lilyAnimController", _lilyAnimController);
        f("_lilyRAC", _lilyRAC);
        f("_box", _box);
    }

    void Start() override {
        levels::Sound("Lily - Sad");
        _lilyAnimController->PlayStandardAnim(_lilyRAC, "level46_lily_angry");
        _box->swipeOptions[0].onSwiped.Add([this] { OnBoxSwiped(); });
    }

private:
    // Only the first swipe lifts the box.
    void OnBoxSwiped() {
        if (over) return;
        over = true;
        LiftBox();
    }

    engine::Task<> LiftBox() {
        engine::DOMove(_box->Transform(), {0, 1, 0}, 1).SetRelative();
        levels::Sound("appear");
        co_await engine::Delay(500);
        levels::Sound("46_mouse");
        co_await engine::Delay(500);
        _lilyAnimController->PlayStandardAnim(_lilyRAC, "level46_lily_surprised");
        levels::Sound("Lily - scared");
        Win(1.5f);
    }

    engine::Ref<LilyAnimController> _lilyAnimController;
    std::shared_ptr<engine::AnimatorController> _lilyRAC;
    engine::Ref<Swiper> _box;
};

ZERBIN_REGISTER_COMPONENT(Level46)
