// Level 48: the donut laid over the digit 5 turns the number into a round one.
#include "levels/LevelSupport.h"

class Level48 : public levels::Level {
    ZERBIN_LEVEL(Level48)
public:
    // The digit is hidden on arrival, so it takes the donut once.
    void Start() override {
        OnDrop(_five, "Object", [this](engine::GameObject&) {
            _donut->Interactable = false;
            _donut->Transform().SetPosition(_five->Transform().Position());
            Hide(_five);
            levels::Sound("release yerlestirme");
            Win(1.5f);
        });
    }

private:
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _five);
    ZERBIN_FIELD(engine::Ref<Dragger>, _donut);
};

ZERBIN_REGISTER_COMPONENT(Level48)
