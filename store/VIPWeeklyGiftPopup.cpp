/*
 * Opens a present in two stages: Start animates the closed view, and ButtonOpen leads through
 * ActivatePopup2 to ChooseGift, which picks an index. That one index selects both the object to
 * show and the item to buy, so _gifts and _giftItems must be kept in the same order.
 */
#include "store/VIPWeeklyGiftPopup.h"

#include "engine/Registry.h"
#include "engine/Runtime.h"
#include "state/PlayerPrefsManager.h"
#include "store/StoreAnim.h"
#include "store/StoreShellHooks.h"

ZERBIN_REGISTER_COMPONENT(VIPWeeklyGiftPopup)
ZERBIN_ENGINE_SYSTEM(VIPWeeklyGiftPopup, VIPWeeklyGiftPopup::ResetStatics, VIPWeeklyGiftPopup::ResetStatics)

void VIPWeeklyGiftPopup::Awake() {
    if (!Register()) return;
    PutOnLayer(_canvasBG, "Front1");
    PutOnLayer(_canvasPopup, "Front2");
}

void VIPWeeklyGiftPopup::Start() { PlayStoreAnim(_lilyAnimController, _lilyRAC_VIP, "lily_VIP_popup"); }

bool VIPWeeklyGiftPopup::IsCharacterUnlocked(Characters character) {
    switch (character) {
        case Characters::Lily: return true;
        // Both limits are inclusive: level 20 unlocks DrWorry, while level 59 still leaves Jenny
        // locked.
        case Characters::DrWorry: return PlayerPrefsManager::ReachedLevel() >= DRWORRY_UNLOCK_LEVEL;
        case Characters::Jenny: return PlayerPrefsManager::ReachedLevel() >= JENNY_UNLOCK_LEVEL;
    }
    return false;
}

int VIPWeeklyGiftPopup::ChooseGift() const {
    // The shorter list ends the search: with four gifts and three items, only indices 0 to 2 are
    // tried.
    for (std::size_t i = 0; i < _gifts.size() && i < _giftItems.size(); ++i) {
        const std::optional<Characters> character = _giftItems[i].CharacterValue();
        if (character && IsCharacterUnlocked(*character) && !_giftItems[i].IsBought()) return static_cast<int>(i);
    }
    // Empty lists also give 0, so the result is not proof of a valid index and the caller checks
    // it against each list.
    return 0;
}

void VIPWeeklyGiftPopup::ActivatePopup2() {
    // Hiding every gift first leaves at most one of them visible afterwards.
    for (const auto& gift : _gifts)
        if (gift) gift->SetActive(false);
    const int i = ChooseGift();
    if (i < static_cast<int>(_gifts.size()) && _gifts[i]) _gifts[i]->SetActive(true);
    if (i < static_cast<int>(_giftItems.size())) _giftItems[i].Buy();
    if (_popup1) _popup1->SetActive(false);
    if (_popup2) _popup2->SetActive(true);
    PlayStoreAnim(_lilyAnimController, _lilyRAC_popup, "lily_pop_up_happy");
}

void VIPWeeklyGiftPopup::ButtonWearThis() {
    // With no hook installed the button does nothing.
    if (StoreShellHooks::LoadMainSceneShowCustomizationScreen) StoreShellHooks::LoadMainSceneShowCustomizationScreen();
}

void VIPWeeklyGiftPopup::Fields(engine::FieldVisitor& f) {
    f("_canvasBG", _canvasBG);
    f("_canvasPopup", _canvasPopup);
    f("_lilyAnimController", _lilyAnimController);
    f("_lilyRAC_VIP", _lilyRAC_VIP);
    f("_lilyRAC_popup", _lilyRAC_popup);
    f("_popup1", _popup1);
    f("_popup2", _popup2);
    f("_gifts", _gifts);
    f("_giftItems", _giftItems);
}

void VIPWeeklyGiftPopup::Methods(engine::MethodVisitor& m) {
    m("ButtonOpen", [this] { ButtonOpen(); });
    m("ButtonWearThis", [this] { ButtonWearThis(); });
    m("Close", [] { Close(); });
}
