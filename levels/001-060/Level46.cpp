// Level 46: swiping the box up lifts it; a mouse is under it and Lily is startled.
#include "levels/LevelSupport.h"

class Level46 : public levels::Level {
    ZERBIN_LEVEL(Level46)
public:
    void Start() override {
        levels::Sound("Lily - Sad");
        State(_lilyAnimController, _lilyRAC, "level46_lily_angry");
        // Only the first swipe lifts the box.
        _box->swipeOptions[0].onSwiped.Add([this] {
            if (Decide()) LiftBox();
        });
    }

private:
    engine::Task<> LiftBox() {
        engine::DOMove(_box->Transform(), {0, 1, 0}, 1).SetRelative();
        levels::Sound("appear");
        co_await Wait(500ms, RealTime);
        levels::Sound("46_mouse");
        co_await Wait(500ms, RealTime);
        State(_lilyAnimController, _lilyRAC, "level46_lily_surprised");
        levels::Sound("Lily - scared");
        Win(1.5f);
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC);
    ZERBIN_FIELD(engine::Ref<Swiper>, _box);
};

ZERBIN_REGISTER_COMPONENT(Level46)
