#pragma once
// The wardrobe: a carousel of Lily, Dr Worry and Jenny, six category tabs, trying items on the
// large preview of the character, and buying them with gems (a speech balloon, a happy
// animation and two analytics events follow a purchase). Tried-on items are never stored;
// opening a tab or changing the character shows the stored items again.
#include <memory>
#include <string>
#include <vector>

#include "characters/DrWorry.h"
#include "characters/ICharacter.h"
#include "characters/Jenny.h"
#include "characters/Lily.h"
#include "characters/anim/DrWorryAnimController.h"
#include "characters/anim/JennyAnimController.h"
#include "characters/anim/LilyAnimController.h"
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "engine/Transform.h"
#include "engine/animation/AnimatorController.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/Dictionary.h"
#include "shell/Item.h"
#include "shell/UICanvas.h"
#include "state/CharacterTypes.h"

class CustomizationPreview : public engine::Component {
    ZERBIN_COMPONENT(CustomizationPreview)
public:
    static constexpr int CATEGORY_COUNT = 6;
    static constexpr double BALLOON_MILLISECONDS = 2500;
    static constexpr const char* CLICK_SOUND = "UI_Click_Generic";

    static inline engine::Ref<CustomizationPreview> Instance;

    // The next (true) or previous character of the carousel.
    void ArrowAction(bool next);
    // Opens tab `categorieIndex` (Categories order) of the character on show, unless it is
    // locked.
    void ActivateCategory(int categorieIndex);
    // Tries the item on; an owned item is worn and stored, an unowned one offered for gems.
    void ButtonItem(Item& item);
    // Buys the offered item. Too few gems: nothing is spent and the store opens.
    void ButtonBuy();

    Characters SelectedCharacter() const { return _selectedCharacter; }
    // The view on show (nullptr when its object is gone).
    ICharacter* PreviewCharacter() const;

    void Awake() override;
    void Start() override;
    void Fields(engine::FieldVisitor& f) override;
    void Methods(engine::MethodVisitor& m) override;

    static void ResetStatics();

private:
    void CloseAllTabs();
    void ShowPanels(int categorieIndex);
    void ShowCostumeIcon(int index);
    engine::Task<> Purchase(engine::Ref<Item> item);
    engine::Task<> HideBalloonLater();
    static void Show(const engine::Ref<engine::GameObject>& object, bool shown);
    static engine::GameObject* At(const std::vector<engine::Ref<engine::GameObject>>& list, int i);
    const Dictionary* CategoryDictionary(int i) const;

    engine::Ref<engine::GameObject> _lockedImage;
    engine::Ref<engine::TextLabel> _lockedText;
    std::vector<engine::Ref<engine::GameObject>> _sideCharacters;    // 0 Dr Worry, 1 Lily, 2 Jenny
    std::vector<engine::Ref<engine::GameObject>> _middleCharacters;  // likewise
    std::vector<engine::Ref<engine::Transform>> _sidePositions;      // 0 and 2: the side places
    std::vector<engine::Ref<engine::GameObject>> _passiveCategories;
    std::vector<engine::Ref<engine::GameObject>> _activeCategories;
    Dictionary _characterShirts;
    Dictionary _characterPants;
    Dictionary _characterShoes;
    Dictionary _characterHats;
    Dictionary _characterHairs;
    Dictionary _characterCostumes;
    engine::Ref<engine::Image> _bgImage;
    std::vector<engine::Color> _bgColors;
    engine::Ref<engine::Image> _bgBottomImage;
    std::vector<engine::Color> _bgBottomColors;
    engine::Ref<Lily> _previewLily;
    engine::Ref<LilyAnimController> _previewLilyAnimController;
    engine::Ref<DrWorry> _previewDrWorry;
    engine::Ref<DrWorryAnimController> _previewDrWorryAnimController;
    engine::Ref<Jenny> _previewJenny;
    engine::Ref<JennyAnimController> _previewJennyAnimController;
    std::shared_ptr<engine::AnimatorController> _previewJennyRAC;  // kept for the content; unread
    engine::Ref<engine::GameObject> _buyButton;
    engine::Ref<engine::TextLabel> _priceText;
    engine::Ref<engine::GameObject> _buySpeechBalloon;
    engine::Ref<engine::TextLabel> _buySpeechBalloonText;
    std::vector<engine::Ref<engine::GameObject>> _costumeCharacterIcons;  // 0 Lily, 1 Dr Worry, 2 Jenny
    engine::Ref<UICanvas> _uiCanvas;

    Characters _selectedCharacter = Characters::Lily;
    int _currentOrder[3] = {2, 1, 0};
    Characters _previewCharacter = Characters::Lily;  // whose view is on show
    std::vector<const Dictionary*> _selectedCharacterItems;
    engine::Ref<Item> _currentItem;
};
