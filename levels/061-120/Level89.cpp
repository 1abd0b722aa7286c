// Level 89: the answer typed on the keyboard and submitted wins only when it is "?"; any other
// text fails.
#include "levels/LevelSupport.h"

class Level89 : public levels::Level {
    ZERBIN_LEVEL(Level89)
public:
    void Start() override {
        _keyboard->OnSubmit.Add([this] { OnSubmit(); });
    }

private:
    // The first submit decides; "?" must be the whole text.
    void OnSubmit() {
        if (!Decide()) return;
        if (_keyboard->CurrentText == "?") Win(0.5f);
        else Res(0.5f);
    }

    ZERBIN_FIELD(engine::Ref<Keyboard>, _keyboard);
};

ZERBIN_REGISTER_COMPONENT(Level89)
