// Level 52: a sad cat wants food. Two pizza slices, two olives and a cucumber put on the ball
// of yarn make it look like a meal, and the cat cheers up.
#include "levels/LevelSupport.h"

class Level52 : public levels::Level {
    ZERBIN_LEVEL(Level52)
public:
    void Start() override {
        levels::Sound("52_sad cat");
        _yarn->OnTriggerEnter2d.Add([this](engine::Collider2D& other) { OnTopping(other.GameObject()); });
    }

private:
    // Each topping takes its place on the yarn, in the order it comes; every entry tests the win.
    void OnTopping(engine::GameObject& item) {
        const std::string& name = item.Name();
        if (name == "pizza" && _pizzaIndex < static_cast<int>(_yarnPizzas.size())) {
            Replace(item, _yarnPizzas[_pizzaIndex]);
            _pizzaIndex += 1;
            levels::Sound("release yerlestirme");
        } else if (name == "olive" && _oliveIndex < static_cast<int>(_yarnOlives.size())) {
            Replace(item, _yarnOlives[_oliveIndex]);
            levels::Sound("release yerlestirme");
            _oliveIndex += 1;
        } else if (name == "cucumber") {
            Replace(item, _yarnCucumber);
            levels::Sound("release yerlestirme");
        }
        if (_pizzaIndex == 2 && _oliveIndex == 2 && _yarnCucumber->ActiveInHierarchy() && Decide()) {
            Replace(_faces[0], _faces[1]);
            levels::Sound("Kedi Miyavlama");
            Win(1.5f);
        }
    }

    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _yarn);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _yarnPizzas, 2);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _yarnOlives, 2);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _yarnCucumber);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _faces, 2);
    int _pizzaIndex = 0;
    int _oliveIndex = 0;
};

ZERBIN_REGISTER_COMPONENT(Level52)
