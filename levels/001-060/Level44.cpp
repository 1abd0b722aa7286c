// Level 44: Dr Worry's house has no power. The tiles on its wall only turn; raising the house
// up to the power line frees the switch, and flipping the switch powers the house.
#include "levels/LevelSupport.h"

class Level44 : public levels::Level {
    ZERBIN_LEVEL(Level44)
public:
    void Start() override {
        levels::Sound("Worry - hmm");
        State(_drWorryAnimController, _drRAC, "level44_drworry_sad");
        OnTap(_shapes, [this](std::size_t i) { TurnShape(*_shapes[i]); });
        OnTap(_switch, [this] { OnSwitch(); });
    }

    // Once the house has been above the line, the switch stays usable.
    void Update() override {
        if (_done || _room->Position().y <= _limit->Position().y) return;
        _done = true;
        _switch->Interactable = true;
    }

private:
    static void TurnShape(Toucher& shape) {
        engine::DORotate(shape.Transform(), {0, 0, 90}, 0).SetRelative();
        levels::Sound("44_do\u0308nme sesi");
    }

    // The switch takes one press: it switches itself off.
    void OnSwitch() {
        _switch->Interactable = false;
        _switch->Transform().SetLocalScale({1, -1, 0});
        levels::Sound("Shift kolu");
        Show(_powerElecktrics);
        levels::Sound("44_electric");
        State(_drWorryAnimController, _drRAC, "level44_drworry_happy");
        Win(1.5f);
    }

    ZERBIN_FIELD(engine::Ref<DrWorryAnimController>, _drWorryAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _drRAC);
    ZERBIN_FIELD(std::vector<engine::Ref<Toucher>>, _shapes);
    ZERBIN_FIELD(engine::Ref<Toucher>, _switch);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _powerElecktrics);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _room);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _limit);
    bool _done = false;
};

ZERBIN_REGISTER_COMPONENT(Level44)
