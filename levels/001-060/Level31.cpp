// Level 31: Lily wants to grow. The floor board slides aside to show the soil; a tap on her foot
// takes off her shoes (the pair she wears in the wardrobe lies beside her), and dragged onto the
// soil she sprouts bangs.
#include "levels/LevelSupport.h"

#include "shell/PlayerPrefsManager.h"

class Level31 : public levels::Level {
    ZERBIN_LEVEL(Level31)
public:
    void Start() override {
        State(_lilyAnimController, _lilylevel31RAC, "level31_lily_with_shoes");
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
        State(_lilyAnimController, _lilylevel31RAC, "level31_lily_without_shoes");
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
        State(_lilyAnimController, _lilylevel31RAC, "level31_lily_happy");
        levels::Sound("Lily - Hmm");
        Win(1.5f);
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _lilylevel31RAC);
    ZERBIN_FIELD(engine::Ref<Toucher>, _foot);
    ZERBIN_FIELD(engine::Ref<engine::GameObject>, _hairPiece);
    ZERBIN_FIELD(engine::Ref<engine::SpriteRenderer>, _bangs);
    ZERBIN_FIELD(std::vector<engine::Ref<engine::GameObject>>, _shoes, 6);
    ZERBIN_FIELD(engine::Ref<TriggerEmitter>, _soil);
    ZERBIN_FIELD(engine::Ref<Dragger>, _lily);
    ZERBIN_FIELD(engine::Ref<Dragger>, _floor);
    ZERBIN_FIELD(engine::Ref<engine::Transform>, _floorLimitPos);
};

ZERBIN_REGISTER_COMPONENT(Level31)
