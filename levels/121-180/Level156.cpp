// Level 156: the cat, the donkey and the dog are all wrong answers. Lifting the donkey's
// drooping ear lets out a fly, and the fly is the one to tap.
#include "levels/LevelSupport.h"

#include "engine/ui/Image.h"

class Level156 : public LevelBase {
    ZERBIN_COMPONENT(Level156)
public:
    void Start() override {
        _earDown->onPress.Add([this] { OnEarDown(); });
        _fly->onPress.Add([this] { OnFly(); });
        for (const auto& animal : {_cat, _donkey, _dog}) animal->onPress.Add([this] { OnAnimal(); });
    }

    void Fields(engine::FieldVisitor& f) override {
        f("_cat", _cat);
        f("_donkey", _donkey);
        f("_dog", _dog);
        f("_earDown", _earDown);
        f("_earUp", _earUp);
        f("_fly", _fly);
        f("_flyLine", _flyLine);
    }

private:
    void OnEarDown() {
        ExtensionMethods::ReplaceWith(&_earDown->GameObject(), _earUp);
        levels::Sound("Fold cloth");
        _fly->GameObject().SetActive(true);
        levels::Sound("17- sinegin konma sesi");
        engine::DOFillAmount(*_flyLine, 1, 1.5f).SetDelay(0.2f).SetEase(engine::Ease::Linear);
    }

    void OnFly() {
        if (over) return;
        over = true;
        Win(0);
    }

    void OnAnimal() {
        if (over) return;
        over = true;
        Res(0);
    }

    engine::Ref<Toucher> _cat;
    engine::Ref<Toucher> _donkey;
    engine::Ref<Toucher> _dog;
    engine::Ref<Toucher> _earDown;
    engine::Ref<engine::GameObject> _earUp;
    engine::Ref<Toucher> _fly;
    engine::Ref<engine::Image> _flyLine;
};

ZERBIN_REGISTER_COMPONENT(Level156)
