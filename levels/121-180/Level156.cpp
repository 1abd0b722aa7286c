// Level 156: the cat, the donkey and the dog are all wrong answers. Lifting the donkey's
// drooping ear lets out a fly, and the fly is the one to tap.
#include "levels/LevelSupport.h"

#include "engine/ui/Image.h"

class Level156 : public levels::Level {
    ZERBIN_LEVEL(Level156)
public:
    void Start() override {
        OnTap(_earDown, [this] { OnEarDown(); });
        OnTap(_fly, [this] { WinOnce(0); });
        for (const auto& animal : {_cat, _donkey, _dog}) OnTap(animal, [this] { FailOnce(0); });
    }

private:
    void OnEarDown() {
        Replace(_earDown, _earUp);
        levels::Sound("Fold cloth");
        Show(_fly);
        levels::Sound("17- sinegin konma sesi");
        engine::DOFillAmount(*_flyLine, 1, 1.5f).SetDelay(0.2f).SetEase(engine::Ease::Linear);
    }

    ZERBIN_FIELD(engine::Ref<Toucher>, _cat);
    ZERBIN_FIELD(engine::Ref<Toucher>, _donkey);
    ZERBIN_FIELD(engine::Ref<Toucher>, _dog);
    ZERBIN_FIELD(engine::Ref<Toucher>, _earDown);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _earUp);
    ZERBIN_FIELD(engine::Ref<Toucher>, _fly);
    ZERBIN_FIELD(engine::Ref<engine::Image>, _flyLine);
};

ZERBIN_REGISTER_COMPONENT(Level156)
