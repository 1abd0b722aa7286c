// Level 20: Lily asks for money, and the pay button offers none. Picking up the "1" changes the
// button to one that pays; pressing it wins.
#include "levels/LevelSupport.h"

class Level20 : public levels::Level {
    ZERBIN_LEVEL(Level20)
public:
    void Start() override {
        State(_lilyAnimController, _level20RAC, "level20_lily_asking_money");
        OnTap(_buttons[1], [this] {
            if (over || !done) return;
            over = true;
            Win(0);
        });
    }

    void Methods(engine::MethodVisitor& m) override { m("DragStartedEvent", [this] { DragStartedEvent(); }); }

    // Bound in the scene to the drag start of `_one`.
    engine::Task<> DragStartedEvent() {
        done = true;
        levels::Sound("blip");
        co_await Wait(1000ms, RealTime);
        Replace(_buttons[0], _buttons[1]);
        levels::Sound("push button");
    }

private:
    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _level20RAC);
    ZERBIN_FIELD(engine::Ref<Dragger>, _one);
    ZERBIN_FIELD(std::vector<engine::Ref<Toucher>>, _buttons, 2);
    bool done = false;
};

ZERBIN_REGISTER_COMPONENT(Level20)
