// Level 7: a weighing scale. The cat goes onto the scale; pressing and holding the scale counts
// the weight up from 50, one a frame, and above 500 the cat gets angry, which wins. Letting go
// sets the weight back to 50.
#include "levels/LevelSupport.h"

class Level7 : public LevelBase {
    ZERBIN_COMPONENT(Level7)
public:
    void Fields(engine::FieldVisitor& f) override {
        f("lilyAnimController", lilyAnimController);
        f("_level7AnimController", _level7AnimController);
        f("_level19AnimController", _level19AnimController);
        f("_level7AnimName", _level7AnimName);
        f("_weigher", _weigher);
        f("_cats", _cats);
        f("_text", _text);
    }

    void Start() override {
        levels::Sound("Lily No No !");
        lilyAnimController->PlayStandardAnim(_level19AnimController, "level19_lily_angry");
        _weigher->GameObject().GetComponent<TriggerEmitter>()->OnTriggerEnter2d.Add(
            [this](engine::Collider2D& other) { OnWeigherEnter(other); });
        _weigher->onRelease.Add([this] { OnWeigherRelease(); });
    }

    // The weight counts once per frame while the scale is held, not per unit of time.
    void Update() override {
        if (over || !_catMoved || !_weigher->isPressing()) return;
        ++_weight;
        ShowWeight();
        levels::Sound("Lev07-Count loop");
        if (_weight > 500) {
            over = true;
            levels::Sound("Lev07-Count Ending");
            ExtensionMethods::ReplaceWith(_cats[1], _cats[2]);
            levels::Sound("Angry cat");
            lilyAnimController->PlayStandardAnim(_level7AnimController, _level7AnimName);
            levels::Sound("Lily - mutlu gulme");
            Win(1.5f);
        }
    }

private:
    void OnWeigherEnter(engine::Collider2D& other) {
        if (!other.GameObject().CompareTag("Player")) return;
        levels::Sound("release yerlestirme");
        ExtensionMethods::ReplaceWith(_cats[0], _cats[1]);
        _weight = 50;
        ShowWeight();
        _catMoved = true;
        levels::Sound("Kedi Miyavlama");
    }

    void OnWeigherRelease() {
        if (over) return;
        _weight = 50;
        ShowWeight();
    }

    void ShowWeight() { _text->SetText(std::to_string(_weight)); }

    engine::Ref<LilyAnimController> lilyAnimController;
    std::shared_ptr<engine::AnimatorController> _level7AnimController;
    std::shared_ptr<engine::AnimatorController> _level19AnimController;
    std::string _level7AnimName;
    engine::Ref<Toucher> _weigher;
    std::vector<engine::Ref<engine::GameObject>> _cats;
    engine::Ref<engine::TextLabel> _text;
    bool _catMoved = false;
    int _weight = 0;
};

ZERBIN_REGISTER_COMPONENT(Level7)
