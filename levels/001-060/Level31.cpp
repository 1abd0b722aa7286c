// Level 31: Lily wants to grow. The floor board slides aside to show the soil; a tap on her foot
// takes off her shoes (the pair she wears in the wardrobe lies beside her), and dragged onto the
// soil she sprouts bangs.
#include "levels/LevelSupport.h"

#include "shell/PlayerPrefsManager.h"

class Level31 : public LevelBase {
    ZERBIN_COMPONENT(Level31)
public:
    void Fields(engine::FieldVisitor& f) override {
        f("_lilyAnimController", _lilyAnimController);
        f("_lilylevel31RAC", _lilylevel31RAC);
        f("_foot", _foot);
        f("_hairPiece", _hairPiece);
        f("_bangs", _bangs);
        f("_shoes", _shoes);
        f("_soil", _soil);
        f("_lily", _lily);
        f("_floor", _floor);
        f("_floorLimitPos", _floorLimitPos);
    }

    void Start() override {
        _lilyAnimController->PlayStandardAnim(_lilylevel31RAC, "level31_lily_with_shoes");
        _bangs->SetEnabled(false);
        _floor->DragStartedEvent.Add([] { levels::Sound("appear"); });
        _floor->DragEndedEvent.Add([this] { OnFloorReleased(); });
        _foot->onPress.Add([this] { OnFootPressed(); });
        _soil->OnTriggerEnter2d.Add([this](engine::Collider2D& other) { OnSoilEnter(other); });
    }

private:
    // Shoe item names in the order of _shoes.
    static constexpr const char* SHOE_NAMES[] = {"standard", "black", "black_white", "blue", "red", "sport"};

    void OnFloorReleased() {
        if (_floor->Transform().Position().x >= _floorLimitPos->Position().x) return;
        _floor->Interactable = false;
        _foot->Interactable = true;
    }

    void OnFootPressed() {
        _lilyAnimController->PlayStandardAnim(_lilylevel31RAC, "level31_lily_without_shoes");
        const std::string worn = PlayerPrefsManager::GetCurrentItemName(Characters::Lily, Categories::Shoes);
        for (std::size_t i = 0; i < std::size(SHOE_NAMES) && i < _shoes.size(); ++i)
            if (worn == SHOE_NAMES[i]) _shoes[i]->SetActive(true);
        _lily->Interactable = true;
        levels::Sound("fold cloth");
    }

    void OnSoilEnter(engine::Collider2D& other) {
        if (!other.GameObject().CompareTag("Player")) return;
        _lily->Interactable = false;
        levels::Sound("release yerlestirme");
        _hairPiece->SetActive(false);
        _bangs->SetEnabled(true);
        _lilyAnimController->PlayStandardAnim(_lilylevel31RAC, "level31_lily_happy");
        levels::Sound("Lily - Hmm");
        Win(1.5f);
    }

    engine::Ref<LilyAnimController> _lilyAnimController;
    std::shared_ptr<engine::AnimatorController> _lilylevel31RAC;
    engine::Ref<Toucher> _foot;
    engine::Ref<engine::GameObject> _hairPiece;
    engine::Ref<engine::SpriteRenderer> _bangs;
    std::vector<engine::Ref<engine::GameObject>> _shoes;
    engine::Ref<TriggerEmitter> _soil;
    engine::Ref<Dragger> _lily;
    engine::Ref<Dragger> _floor;
    engine::Ref<engine::Transform> _floorLimitPos;
};

ZERBIN_REGISTER_COMPONENT(Level31)
