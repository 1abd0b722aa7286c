/*
 * Runs the wardrobe from three inputs: arrows, tabs and item cells. ArrowAction turns the carousel
 * and sets both the selected and the previewed character, then either opens tab 0 through
 * ActivateCategory or shows the unlock level. ActivateCategory restores the stored outfit and
 * shows the panel for that tab and character. ButtonItem tries an item on and, if it is not owned,
 * remembers it in _currentItem; ButtonBuy hands that item to Purchase, which pays and then calls
 * ButtonItem again to put it on. Start must have filled the category list before panels can be
 * shown.
 */
#include "shell/CustomizationPreview.h"

#include <string>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Registry.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/audio/SoundManager.h"
#include "foundation/helpers/ExtensionMethods.h"
#include "localization/LocalizableString.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizationManagerExtensions.h"
#include "services/analytics/FirebaseEventController.h"
#include "state/PlayerPrefsManager.h"

ZERBIN_REGISTER_COMPONENT(CustomizationPreview)
ZERBIN_ENGINE_SYSTEM(CustomizationPreview, CustomizationPreview::ResetStatics, CustomizationPreview::ResetStatics)

namespace {
using DoredUvuraz::LocalizationSystem::Core::LetterCasing;
using DoredUvuraz::LocalizationSystem::Core::LocalizationManager;
using DoredUvuraz::LocalizationSystem::Core::LocalizationManagerExtensions;

// The localized text under this key takes one parameter, the level at which the character unlocks;
// ArrowAction supplies it.
constexpr const char* LOCKED_KEY = "_UNLOCKS_AT_LEVELX";
constexpr const char* LOCKED_PARAMETER = "level_no";
}  // namespace

void CustomizationPreview::ResetStatics() { Instance.Reset(); }

void CustomizationPreview::Awake() {
    // The first wardrobe to wake stays the shared one; a later one removes its whole game object
    // and leaves Instance alone.
    if (Instance) engine::Destroy(GameObject());
    else Instance = this;
}

void CustomizationPreview::Start() {
    // The order here is the tab order, 0 for shirts to 5 for costumes, and has to match the lists
    // of tab objects and colours, which use the same index. It holds pointers to this object's own
    // members and must be filled before ActivateCategory is called below.
    _selectedCharacterItems = {&_characterShirts, &_characterPants, &_characterShoes,
                               &_characterHats,   &_characterHairs, &_characterCostumes};
    if (!_uiCanvas) {
        // A wardrobe made from its template finds the scene's screen canvas.
        _uiCanvas = engine::FindObjectOfType<UICanvas>(true);
    }
    _previewCharacter = Characters::Lily;
    ActivateCategory(0);
}

// Lily is also the answer for a value outside the enum, since the switch has no default. The
// result can be null, so callers test it.
ICharacter* CustomizationPreview::PreviewCharacter() const {
    switch (_previewCharacter) {
        case Characters::DrWorry: return _previewDrWorry.Get();
        case Characters::Jenny: return _previewJenny.Get();
        case Characters::Lily: break;
    }
    return _previewLily.Get();
}

void CustomizationPreview::Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// An index outside the list gives nullptr, the same as an empty entry, so callers need a single
// test and short lists in the content do no harm.
engine::GameObject* CustomizationPreview::At(const std::vector<engine::Ref<engine::GameObject>>& list, int i) {
    if (i < 0 || i >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(i)].Get();
}

// The list is empty until Start has run, so before that the answer is nullptr for every index.
const Dictionary* CustomizationPreview::CategoryDictionary(int i) const {
    if (i < 0 || i >= static_cast<int>(_selectedCharacterItems.size())) return nullptr;
    return _selectedCharacterItems[static_cast<std::size_t>(i)];
}

// Each tab is a pair of objects, a passive and an active look; this puts all of them in the
// passive look and leaves the item panels alone.
void CustomizationPreview::CloseAllTabs() {
    for (const auto& tab : _passiveCategories) Show(tab, true);
    for (const auto& tab : _activeCategories) Show(tab, false);
}

void CustomizationPreview::ActivateCategory(int categorieIndex) {
    if (categorieIndex < 0 || categorieIndex >= CATEGORY_COUNT) {
        engine::Log::Error("CustomizationPreview: no category " + std::to_string(categorieIndex));
        return;
    }
    ICharacter* preview = PreviewCharacter();
    // Leaves before anything is changed, so pressing a tab while a locked character is on show
    // keeps the lock picture and the passive tabs.
    if (!preview || !preview->IsUnlocked()) return;
    Show(_buyButton, false);
    // Drops what was only tried on. The buy button is hidden just before, since the item it
    // offered is no longer worn.
    preview->SetCurrentItems();
    CloseAllTabs();
    engine::GameObject* passive = At(_passiveCategories, categorieIndex);
    engine::GameObject* active = At(_activeCategories, categorieIndex);
    if (passive) passive->SetActive(false);
    if (active) active->SetActive(true);
    const auto i = static_cast<std::size_t>(categorieIndex);
    // A tab without a colour in the list keeps the colour of the tab opened before it.
    if (_bgImage && i < _bgColors.size()) _bgImage->SetColor(_bgColors[i]);
    if (_bgBottomImage && i < _bgBottomColors.size()) _bgBottomImage->SetColor(_bgBottomColors[i]);
    ShowPanels(categorieIndex);
}

void CustomizationPreview::ShowPanels(int categorieIndex) {
    // Every category's panels are hidden, not only this one's, so that the panel of the tab
    // left before does not stay under (or over) the new one.
    for (const Dictionary* other : _selectedCharacterItems)
        for (const auto& [character, panel] : *other) Show(panel, false);
    const Dictionary* panels = CategoryDictionary(categorieIndex);
    if (!panels) return;
    // Looks up by the selected character, while the lock test in ActivateCategory uses the
    // previewed one; ArrowAction sets both to the same character before it opens a tab. A
    // character without this category has no entry, and then no panel is shown.
    if (auto it = panels->find(_selectedCharacter); it != panels->end()) Show(it->second, true);
}

void CustomizationPreview::ShowCostumeIcon(int index) {
    for (const auto& icon : _costumeCharacterIcons) Show(icon, false);
    if (engine::GameObject* icon = At(_costumeCharacterIcons, index)) icon->SetActive(true);
}

void CustomizationPreview::ArrowAction(bool next) {
    Show(_buyButton, false);
    // Has to come before the rotation, because _currentOrder[1] names the old middle figure only
    // until then.
    if (engine::GameObject* middle = At(_middleCharacters, _currentOrder[1])) middle->SetActive(false);

    _selectedCharacter = next ? ExtensionMethods::Next(_selectedCharacter) : ExtensionMethods::Previous(_selectedCharacter);
    // _currentOrder holds list indices for the left, middle and right places. From {2, 1, 0} with
    // Lily in the middle, next gives {1, 0, 2} with Dr Worry there, and previous gives {0, 2, 1}
    // with Jenny. The character order used by Next and Previous must agree with this, or the
    // figure and the selected character would drift apart.
    const int a = _currentOrder[0], b = _currentOrder[1], c = _currentOrder[2];
    if (next) {
        _currentOrder[0] = b, _currentOrder[1] = c, _currentOrder[2] = a;
    } else {
        _currentOrder[0] = c, _currentOrder[1] = a, _currentOrder[2] = b;
    }

    if (engine::GameObject* middle = At(_middleCharacters, _currentOrder[1])) middle->SetActive(true);
    // Shows a character's side figure and moves it to the given place; when that place is missing
    // the figure is still shown, where it last stood.
    auto place = [this](int index, int sidePlace) {
        engine::GameObject* side = At(_sideCharacters, index);
        if (!side) return;
        side->SetActive(true);
        if (sidePlace < static_cast<int>(_sidePositions.size()))
            if (engine::Transform* to = _sidePositions[static_cast<std::size_t>(sidePlace)].Get())
                side->Transform().SetPosition(to->Position());
    };
    place(_currentOrder[0], 0);
    // The character now in the middle would otherwise also be standing at a side.
    if (engine::GameObject* side = At(_sideCharacters, _currentOrder[1])) side->SetActive(false);
    place(_currentOrder[2], 2);

    // The icon list has its own order, 0 Lily, 1 Dr Worry, 2 Jenny, and must not be indexed with
    // the values in _currentOrder, where 0 is Dr Worry and 1 is Lily.
    switch (_selectedCharacter) {
        case Characters::Jenny: _previewCharacter = Characters::Jenny, ShowCostumeIcon(2); break;
        case Characters::DrWorry: _previewCharacter = Characters::DrWorry, ShowCostumeIcon(1); break;
        case Characters::Lily: _previewCharacter = Characters::Lily, ShowCostumeIcon(0); break;
    }

    ICharacter* preview = PreviewCharacter();
    if (preview && preview->IsUnlocked()) {
        Show(_lockedImage, false);
        if (_lockedText) _lockedText->GameObject().SetActive(false);
        // Must come after the switch above, since it acts on the character now previewed; it also
        // hides the panels of the one left behind.
        ActivateCategory(0);
        return;
    }
    Show(_lockedImage, true);
    const int unlockLevel = _selectedCharacter == Characters::DrWorry ? DrWorry::UnlockLevel() : Jenny::UnlockLevel();
    if (_lockedText) {
        LocalizationManagerExtensions::SetLocalizationKey(_lockedText, LOCKED_KEY)
            .SetParameter(LOCKED_PARAMETER, std::to_string(unlockLevel))
            .Localize();
        _lockedText->GameObject().SetActive(true);
    }
    // No tab looks open while the character is locked.
    CloseAllTabs();
}

void CustomizationPreview::ButtonItem(Item& item) {
    // Comes before the ownership test, so an item not yet bought is seen on the character too;
    // only the owned branch stores it.
    if (ICharacter* preview = PreviewCharacter()) preview->SetItem(item);
    if (PlayerPrefsManager::IsItemBought(item)) {
        Show(_buyButton, false);
        PlayerPrefsManager::SetCurrentItem(item);
        if (item.Categorie() == Categories::Costumes)
            if (ICharacter* preview = PreviewCharacter()) preview->SetCostumeItems(item.GameObject().Name());
    } else {
        // Kept for ButtonBuy, which takes no argument and can learn what is on offer only from
        // here.
        _currentItem = &item;
        if (_priceText) _priceText->SetText("x" + std::to_string(item.Price()));
        Show(_buyButton, true);
    }
    engine::SoundManager::PlaySoundAndForget(CLICK_SOUND);
}

void CustomizationPreview::ButtonBuy() {
    // Also covers a cell destroyed since it was offered, as the Ref is then empty.
    if (!_currentItem) {
        engine::Log::Warning("CustomizationPreview: nothing offered to buy");
        return;
    }
    // Not awaited: the button handler returns while the animation and the analytics events are
    // still to come.
    Purchase(_currentItem);
}

engine::Task<> CustomizationPreview::HideBalloonLater() {
    co_await engine::Delay(BALLOON_MILLISECONDS);
    Show(_buySpeechBalloon, false);
}

engine::Task<> CustomizationPreview::Purchase(engine::Ref<Item> item) {
    // The payment decides everything: on failure the item stays unowned and on offer, and the task
    // ends here.
    if (!PlayerPrefsManager::RemoveGem(item->Price())) {
        if (_uiCanvas) _uiCanvas->ShopOpen();
        else engine::Log::Error("CustomizationPreview: no screen canvas to open the store on");
        co_return;
    }
    // Must come before ButtonItem below, which asks whether the item is bought; the other way
    // round it would offer the item again instead of storing it as worn.
    PlayerPrefsManager::BuyItem(*item);
    if (item->Categorie() == Categories::Costumes)
        if (ICharacter* preview = PreviewCharacter()) preview->BuyCostume(item->Name());
    ButtonItem(*item);
    item->ChangeVisibilityPriceObject();

    Show(_buySpeechBalloon, true);
    // Runs beside the rest of the purchase, so the balloon stays for its 2.5 s however long the
    // happy animation is.
    HideBalloonLater();

    // Picks one of the character's numbered thank-you lines: 3 for Lily gives the key
    // _LILY_BUY_NEW_ITEM_3.
    const int n = engine::Random::Range(1, 6);
    // A copy, so the switch after the wait does not have to reach into the item.
    const Characters character = item->Character();
    // What the analytics events name, read now: the cell may be gone after the wait.
    const std::string what =
        ToString(character) + "_" + ToString(item->Categorie()) + "_" + item->GameObject().Name();
    const std::string number = std::to_string(n);
    // In milliseconds, like the balloon's delay. It stays 0 when the character has no animation
    // controller, and the task then goes on to the events without a pause for the animation.
    int wait = 0;
    switch (character) {
        case Characters::Lily:
            LocalizationManager::Localize("_LILY_BUY_NEW_ITEM_" + number, _buySpeechBalloonText);
            if (_previewLilyAnimController) wait = _previewLilyAnimController->PlayHappyAndGetLength();
            break;
        case Characters::DrWorry:
            LocalizationManager::Localize("_DRWORRY_BUY_NEW_ITEM_" + number, _buySpeechBalloonText);
            if (_previewDrWorryAnimController)
                wait = _previewDrWorryAnimController->PlayAnimAndGetLength("drworry_happy");
            break;
        case Characters::Jenny:
            LocalizationManager::Localize("_JENNY_BUY_NEW_ITEM_" + number, _buySpeechBalloonText);
            if (_previewJennyAnimController)
                wait = _previewJennyAnimController->PlayAnimAndGetLength("level63_jenny_happy");
            break;
    }
    co_await engine::Delay(wait);

    switch (character) {
        case Characters::Lily:
            // Tested again because the player may have turned the carousel or left during the
            // wait; a controller that is gone or inactive is not told to play.
            if (_previewLilyAnimController && _previewLilyAnimController->IsActiveAndEnabled())
                _previewLilyAnimController->PlayIdleRandom();
            break;
        case Characters::DrWorry:
            if (_previewDrWorryAnimController && _previewDrWorryAnimController->IsActiveAndEnabled())
                _previewDrWorryAnimController->PlayHappy();
            break;
        case Characters::Jenny:
            if (_previewJennyAnimController && _previewJennyAnimController->IsActiveAndEnabled())
                _previewJennyAnimController->PlayIdle();
            break;
    }

    // Both events carry the same character, category and object name: the first as part of its own
    // name, the second as a parameter.
    FirebaseEventController::SendFirebaseEvent("c_Buy_" + what);
    FirebaseEventController::SendFirebaseEvent("c_buy_custumization_item", {{"character_category_item", what}});
}

// Each string is the key under which the content fills the field, so changing one here without the
// content would leave that field unset.
void CustomizationPreview::Fields(engine::FieldVisitor& f) {
    f("_lockedImage", _lockedImage);
    f("_lockedText", _lockedText);
    f("_sideCharacters", _sideCharacters);
    f("_middleCharacters", _middleCharacters);
    f("_sidePositions", _sidePositions);
    f("_passiveCategories", _passiveCategories);
    f("_activeCategories", _activeCategories);
    f("_characterShirts", _characterShirts);
    f("_characterPants", _characterPants);
    f("_characterShoes", _characterShoes);
    f("_characterHats", _characterHats);
    f("_characterHairs", _characterHairs);
    f("_characterCostumes", _characterCostumes);
    f("_bgImage", _bgImage);
    f("_bgColors", _bgColors);
    f("_bgBottomImage", _bgBottomImage);
    f("_bgBottomColors", _bgBottomColors);
    f("_previewLily", _previewLily);
    f("_previewLilyAnimController", _previewLilyAnimController);
    f("_previewDrWorry", _previewDrWorry);
    f("_previewDrWorryAnimController", _previewDrWorryAnimController);
    f("_previewJenny", _previewJenny);
    f("_previewJennyAnimController", _previewJennyAnimController);
    f("_previewJennyRAC", _previewJennyRAC);
    f("_buyButton", _buyButton);
    f("_priceText", _priceText);
    f("_buySpeechBalloon", _buySpeechBalloon);
    f("_buySpeechBalloonText", _buySpeechBalloonText);
    f("_costumeCharacterIcons", _costumeCharacterIcons);
    f("_uiCanvas", _uiCanvas);
}

// Handlers that the content can call by name; the std::function types spell out the argument that
// the first two take.
void CustomizationPreview::Methods(engine::MethodVisitor& m) {
    m("ArrowAction", std::function<void(bool)>([this](bool next) { ArrowAction(next); }));
    m("ActivateCategory", std::function<void(int)>([this](int i) { ActivateCategory(i); }));
    m("ButtonBuy", [this] { ButtonBuy(); });
}
