// Level 81: Jenny clings to the top of a high cliff. Squeezing the cliff down until it is low
// enough lets her drop to the ground and land safely.
#include "levels/LevelSupport.h"

class Level81 : public levels::Level {
    ZERBIN_LEVEL(Level81)
public:
    void Start() override {
        State(_jennyAnimController, _jennyRAC, "level81_jenny_holding");
        levels::Sound("81_Jenny_breath");
    }

    // Both thresholds are read in one frame: a single squeeze past both lands Jenny and plays
    // the hint sound in that frame.
    void Update() override {
        const float height = _cliff->Sr->Size().y;
        if (!over && height < 3.1f) Land();
        if (!_appearPlayed && height < 4.3f) {
            _appearPlayed = true;
            levels::Sound("Appear Uzun");
        }
    }

private:
    engine::Task<> Land() {
        over = true;
        _cliff->Interactable = false;
        const int len = _jennyAnimController->PlayAndGetLength(_jennyRAC, "level81_jenny_landing");
        engine::DOMove(_jennyAnimController->Transform(), {-0.2f, -1.5f, 0}, 0.6f);
        Win(2);
        co_await Wait(std::chrono::duration<double>(len / 1000.0), GameTime);
        State(_jennyAnimController, _jennyRAC, "level81_jenny_happy");
        levels::Sound("81_jenny_relax");
    }

    ZERBIN_FIELD(engine::Ref<JennyAnimController>, _jennyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _jennyRAC);
    ZERBIN_FIELD(engine::Ref<Scaler>, _cliff);
    bool _appearPlayed = false;
};

ZERBIN_REGISTER_COMPONENT(Level81)
