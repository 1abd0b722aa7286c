// Level 104: the button on Dr Worry's screen jumps away whenever it is tapped; the computer's
// own power button turns the screen black.
#include "levels/LevelSupport.h"

class Level104 : public levels::Level {
    ZERBIN_LEVEL(Level104)
public:
    void Start() override {
        State(_drWorryAnimController, _drWorryRAC, "level51_drworry_thinking");
        OnTap(_screenButton, [this] { Dodge(); });
        OnTap(_button, [this] { PowerOff(); });
    }

private:
    // To a random point of the area between the two corners, at its own depth.
    void Dodge() {
        engine::Transform& t = _screenButton->Transform();
        const engine::Vector3 a = _pos1->Position();
        const engine::Vector3 b = _pos2->Position();
        t.SetPosition({engine::Random::Range(a.x, b.x), engine::Random::Range(a.y, b.y), t.Position().z});
        levels::Sound("104_Tap_Wrong");
    }

    // Once: a second press would start a second win.
    engine::Task<> PowerOff() {
        if (!Decide()) co_return;
        Show(_screenBlack);
        State(_drWorryAnimController, _drWorryRAC, "level59_drworry_happy");
        Win(1.5f);
        levels::Sound("88_pc_off");
        co_await Wait(500ms, RealTime);
        levels::Sound("Worry_ha_ha_ha");
    }

    ZERBIN_FIELD(engine::Ref<DrWorryAnimController>, _drWorryAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _drWorryRAC);
    ZERBIN_FIELD(engine::Ref<Toucher>, _screenButton);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _pos1);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _pos2);
    ZERBIN_FIELD(engine::Ref<Toucher>, _button);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _screenBlack);
};

ZERBIN_REGISTER_COMPONENT(Level104)
