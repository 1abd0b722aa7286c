// Level 7: a weighing scale. The cat goes onto the scale; pressing and holding the scale counts
// the weight up from 50, one a frame, and above 500 the cat gets angry, which wins. Letting go
// sets the weight back to 50.
#include "levels/LevelSupport.h"

class Level7 : public levels::Level {
    ZERBIN_LEVEL(Level7)
public:
    void Start() override {
        levels::Sound("Lily No No !");
        State(lilyAnimController, _level19AnimController, "level19_lily_angry");
        OnDrop(*_weigher->GameObject().GetComponent<TriggerEmitter>(), "Player",
               [this](engine::GameObject&) { OnCatOnScale(); });
        _weigher->onRelease.Add([this] { OnWeigherRelease(); });
    }

    // The weight counts once per frame while the scale is held, not per unit of time.
    void Update() override {
        if (over || !_catMoved || !_weigher->isPressing()) return;
        ++_weight;
        ShowWeight();
        levels::Sound("Lev07-Count loop");
        if (_weight > 500 && Decide()) {
            levels::Sound("Lev07-Count Ending");
            Replace(_cats[1], _cats[2]);
            levels::Sound("Angry cat");
            State(lilyAnimController, _level7AnimController, _level7AnimName);
            levels::Sound("Lily - mutlu gulme");
            Win(1.5f);
        }
    }

private:
    void OnCatOnScale() {
        levels::Sound("release yerlestirme");
        Replace(_cats[0], _cats[1]);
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

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _level7AnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _level19AnimController);
    ZERBIN_FIELD(std::string, _level7AnimName);
    ZERBIN_FIELD(engine::Ref<Toucher>, _weigher);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _cats, 3);
    ZERBIN_FIELD(engine::Ref<engine::TextLabel>, _text);
    bool _catMoved = false;
    int _weight = 0;
};

ZERBIN_REGISTER_COMPONENT(Level7)
