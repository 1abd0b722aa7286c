// Level 48: the donut laid over the digit 5 turns the number into a round one.
#include "levels/LevelSupport.h"

class Level48 : public LevelBase {
    ZERBIN_COMPONENT(Level48)
public:
    void Fields(engine::FieldVisitor& f) override {
        f("_five", _five);
        f("_donut", _donut);
    }

    void Start() override {
        _five->OnTriggerEnter2d.Add([this](engine::Collider2D& other) { OnFiveEnter(other); });
    }

private:
    // The digit is hidden on arrival, so it takes the donut once.
    void OnFiveEnter(engine::Collider2D& other) {
        if (!other.GameObject().CompareTag("Object")) return;
        _donut->Interactable = false;
        _donut->Transform().SetPosition(_five->Transform().Position());
        _five->GameObject().SetActive(false);
        levels::Sound("release yerlestirme");
        Win(1.5f);
    }

    engine::Ref<TriggerEmitter> _five;
    engine::Ref<Dragger> _donut;
};

ZERBIN_REGISTER_COMPONENT(Level48)
