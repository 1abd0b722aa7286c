// Level 171: Lily cannot sleep. Opening the door only opens it; switching the light off lets
// her fall asleep.
#include "levels/LevelSupport.h"

// Wires two independent taps. The door's handler just swaps in the open piece with a sound, while
// the switch's handler is the one path to the win, so the door may be opened first or left alone.
class Level171 : public levels::Level {
    ZERBIN_LEVEL(Level171)
public:
    void Start() override {
        OnTap(_door, [this] { OnDoor(); });
        OnTap(_switch, [this] { OnSwitch(); });
        levels::Sound("Lily - Sad");
    }

private:
    void OnDoor() {
        Replace(_door, _doorOpenPiece);
        levels::Sound("101_tikirt");
    }

    engine::Task<> OnSwitch() {
        // Set before the wait below, so a second tap cannot start the win again while this run is
        // suspended.
        _switch->Interactable = false;
        Show(_overlay);
        Replace(_lilyEyes[0], _lilyEyes[1]);
        Win(1.5f);
        levels::Sound("155_tv");
        co_await Wait(500ms, RealTime);
        levels::Sound("Lily horlama");
    }

    ZERBIN_FIELD(engine::Ref<Toucher>, _door);
    ZERBIN_FIELD(engine::Ref<Toucher>, _switch);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _overlay);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _doorOpenPiece);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _lilyEyes, 2);
};

ZERBIN_REGISTER_COMPONENT(Level171)
