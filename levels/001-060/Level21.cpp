// Level 21: an ID card must be found. The drawers open and close at a tap; the small card in
// one of them brings up the large card, which pinched out to its full size wins.
#include "levels/LevelSupport.h"

#include "state/PlayerPrefsManager.h"

class Level21 : public levels::Level {
    ZERBIN_LEVEL(Level21)
public:
    void Start() override {
        State(_lilyAnimController, _level21RAC, "level21_lily_thinking");
        // The pocket on the card matches the shirt Dr Worry wears.
        const std::string shirt = PlayerPrefsManager::GetCurrentItemName(Characters::DrWorry, Categories::Shirts);
        if (shirt == "shirt_3") _pocket->SetColor(_pocketBlackColor);
        else if (shirt == "shirt_5") _pocket->SetColor(_pocketRedColor);
        OnTap(drawers, [this](std::size_t i) { ToggleDrawer(i); });
        OnTap(_idCardSmall, [this] {
            Replace(_idCardSmall, _idCard);
            levels::Sound("blip");
        });
    }

    void Update() override {
        const float scale = _idCard->Transform().LocalScale().x;
        if (!_appearPlayed && scale >= 0.25f) {
            _appearPlayed = true;
            levels::Sound("appear uzun");
        }
        if (over || scale < _idCard->scaleMax - 0.01f) return;
        over = true;
        State(_lilyAnimController, _level21RAC, "level21_lily_happy");
        Win(1.5f);
    }

private:
    // A drawer's first child is its open state.
    void ToggleDrawer(std::size_t i) {
        engine::GameObject& open = drawers[i]->Transform().GetChild(0)->GameObject();
        if (open.ActiveSelf()) {
            open.SetActive(false);
            levels::Sound("21- metal drawer close");
        } else {
            open.SetActive(true);
            levels::Sound("21- metal drawer open");
        }
    }

    ZERBIN_FIELD(engine::Ref<LilyAnimController>, _lilyAnimController);
    ZERBIN_FIELD(std::shared_ptr<engine::AnimatorController>, _level21RAC);
    ZERBIN_FIELD(std::vector<engine::Ref<Toucher>>, drawers);
    ZERBIN_FIELD(engine::Ref<Toucher>, _idCardSmall);
    ZERBIN_FIELD(engine::Ref<Pincher>, _idCard);
    ZERBIN_FIELD(engine::Ref<engine::SpriteRenderer>, _pocket);
    ZERBIN_FIELD(engine::Color, _pocketBlackColor);
    ZERBIN_FIELD(engine::Color, _pocketRedColor);
    bool _appearPlayed = false;
};

ZERBIN_REGISTER_COMPONENT(Level21)
