// Level 123: the rocket lacks its windows. Tapping Dr Worry takes off his glasses (the pair he
// wears in the wardrobe); they grow large, and once grown they can be dragged onto the rocket.
#include <array>

#include "levels/LevelSupport.h"
#include "state/PlayerPrefsManager.h"

class Level123 : public levels::Level {
    ZERBIN_LEVEL(Level123)
public:
    static constexpr std::size_t GLASSES = 5;

    void Start() override {
        State(_lilyAnimController, _lilyRAC, "level123_lily_looking_up");
        State(_drAnimController, _drRAC, "level123_drworry_looking_up");
        OnTap(_drWorry, [this] { TakeOffGlasses(); });
        OnDrop(_rocket, "Object", [this](engine::GameObject&) { OnRocket(); });
        levels::Sound("Worry - hmm");
    }

    // Once the glasses are shown: they can be dragged when grown, and sound as they appear.
    void Update() override {
        if (!_currentGlasses) return;
        const float scale = _currentGlasses->Transform().LocalScale().x;
        if (_glassRemoved && !_glassesInteractable && scale > 0.95f) {
            _glassesInteractable = true;
            _glassesDragger = engine::Ref<Dragger>(_currentGlasses->GetComponent<Dragger>());
            _glassesDragger->Interactable = true;
        }
        if (!_appearPlayed && scale > 0.35f) {
            _appearPlayed = true;
            levels::Sound("Appear Uzun");
        }
    }

private:
    // Runs on every tap of Dr Worry. A worn pair the level does not know shows the standard
    // one, so that the level stays solvable.
    void TakeOffGlasses() {
        _drWorryGlasses->SetEnabled(false);
        static constexpr std::array<const char*, GLASSES> NAMES = {"standard", "glasses_1", "glasses_2", "glasses_3",
                                                                    "glasses_4"};
        const std::string worn = PlayerPrefsManager::GetCurrentItemName(Characters::DrWorry, Categories::Hats);
        std::size_t index = 0;
        for (std::size_t i = 0; i < GLASSES; ++i)
            if (worn == NAMES[i]) index = i;
        _currentGlasses = _glasses[index];
        Show(_currentGlasses);
        _glassRemoved = true;
        levels::Sound("Blip");
    }

    // The outcome happens once: the rocket's relay is switched off at the first drop.
    void OnRocket() {
        _rocket->SetEnabled(false);
        if (_glassesDragger) _glassesDragger->Interactable = false;
        State(_lilyAnimController, _lilyRAC, "level123_lily_happy");
        State(_drAnimController, _drRAC, "level123_drworry_happy");
        Win(1.5f);
        levels::Sound("hint");
        levels::Sound("Dr Worry - wow");
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilyRAC);
    ZERBIN_FIELD(engine::Ref<DrWorryAnimController>, _drAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _drRAC);
    ZERBIN_FIELD(engine::Ref<Toucher>, _drWorry);
    ZERBIN_FIELD(engine::Ref<engine::SpriteRenderer>, _drWorryGlasses);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _glasses, GLASSES);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _rocket);
    engine::Ref<engine::GameObject> _currentGlasses;
    bool _glassRemoved = false;
    bool _glassesInteractable = false;
    bool _appearPlayed = false;
    engine::Ref<Dragger> _glassesDragger;
};

ZERBIN_REGISTER_COMPONENT(Level123)
