/*
 * Shows a level's hints as a stack of boxes and sells the locked ones. Awake claims the single
 * live instance, Start takes the shared pause and UpdateVisuals builds the boxes from the phrase
 * keys and the saved unlock flags. A press on a locked box goes to UnlockNextHint, which changes
 * the saved state and then rebuilds the stack, so the boxes hold no state of their own. ClosePanel
 * and OnDestroy both let the pause go.
 */
#include "shell/HintPanel.h"

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizationManagerExtensions.h"
#include "services/analytics/FirebaseEventController.h"
#include "shell/GamePause.h"
#include "shell/LevelOrder.h"
#include "shell/LevelOrderWrapper.h"
#include "state/PlayerPrefsManager.h"

ZERBIN_REGISTER_COMPONENT(HintPanel)
ZERBIN_ENGINE_SYSTEM(HintPanel, HintPanel::ResetStatics, HintPanel::ResetStatics)

namespace {
using DoredUvuraz::LocalizationSystem::Core::LetterCasing;
using DoredUvuraz::LocalizationSystem::Core::LocalizationManager;
using DoredUvuraz::LocalizationSystem::Core::LocalizationManagerExtensions;


// The level id of the current play position, or 0 (logged) when the play order lacks it.
int CurrentLevelId() {
    // The error stops here instead of escaping into a button callback. HasHint refuses id 0, so
    // the panel then simply has no boxes.
    try {
        return LevelOrderWrapper::GetCurrentLevelID();
    } catch (const LevelOrderError& e) {
        engine::Log::Error(std::string("HintPanel: no level for the current play position: ") + e.what());
        return 0;
    }
}
}  // namespace

void HintPanel::ResetStatics() {
    Instance.Reset();
    IsOpen = false;
    // Listeners are dropped too, so they must subscribe again after a reset.
    NotEnoughCoinEvent.Clear();
}

// Level 12, hint 3 gives "HINT_12_3".
std::string HintPanel::HintKey(int levelId, int index) { return "HINT_" + std::to_string(levelId) + "_" + std::to_string(index); }

bool HintPanel::HasHint(int levelId, int index) {
    return levelId > 0 && LocalizationManager::LocalizationInfoAsset().ContainsKey(HintKey(levelId, index));
}

int HintPanel::NextLockedHint(int levelId) {
    // Numbers without a phrase are passed over: with phrases 1, 2 and 4 and the first two
    // unlocked, the result is 4.
    for (int i = FIRST_HINT; i <= LAST_HINT; ++i)
        if (HasHint(levelId, i) && !PlayerPrefsManager::GetHintUnlock(i)) return i;
    return 0;
}

void HintPanel::Awake() {
    if (!Instance) Instance = this;
    else engine::Destroy(GameObject());
    IsOpen = true;
    if (closeButton) closeButton->onClick.Add([this] { ClosePanel(); }, this);
}

void HintPanel::Start() {
    GamePause::Hold(*this);
    Transform().SetAsLastSibling();
    UpdateVisuals();
}

void HintPanel::OnDestroy() {
    // Covers a panel destroyed without ClosePanel; after ClosePanel the owner is already gone from
    // the list.
    GamePause::Release(*this);
    // A second copy that removes itself leaves the live panel open.
    if (!Instance) IsOpen = false;
}

void HintPanel::UpdateVisuals() {
    if (!items) {
        engine::Log::Error("HintPanel: UpdateVisuals() --> the items container is not set");
        return;
    }
    // Works on its own copy of the child list, so destroying boxes cannot disturb the loop.
    std::vector<engine::Transform*> old = items->Children();
    for (auto it = old.rbegin(); it != old.rend(); ++it) engine::Destroy(&(*it)->GameObject());

    const int levelId = CurrentLevelId();
    for (int i = FIRST_HINT; i <= LAST_HINT; ++i) {
        if (!HasHint(levelId, i)) continue;
        const std::string key = HintKey(levelId, i);
        if (PlayerPrefsManager::GetHintUnlock(i)) {
            if (!hintBoxOpenPrefab) continue;
            engine::GameObject* box = MakeBox(*hintBoxOpenPrefab);
            // The open prefab must carry its text label on its first child.
            engine::Transform* first = box->Transform().GetChild(0);
            auto* label = first ? first->GameObject().GetComponent<engine::TextLabel>() : nullptr;
            if (label) LocalizationManagerExtensions::Localize(label, key, LetterCasing::Default);
            else engine::Log::Error("HintPanel: the open hint box has no text label on its first child");
        } else {
            if (!hintBoxLockedPrefab) continue;
            engine::GameObject* box = MakeBox(*hintBoxLockedPrefab);
            // The handler carries no hint number: pressing box 3 while 2 is locked buys 2.
            if (auto* button = box->GetComponent<engine::Button>()) button->onClick.Add([this] { UnlockNextHint(); }, this);
            // Hint 1 is the one UnlockNextHint gives VIP players free, so the two conditions must
            // change together.
            if (i == 1 && PlayerPrefsManager::IsVIP()) {
                if (engine::Transform* cost = box->Transform().Find("hintCostIcon")) cost->GameObject().SetActive(false);
                if (engine::Transform* vip = box->Transform().Find("vipIcon")) vip->GameObject().SetActive(true);
            }
        }
    }
}

engine::GameObject* HintPanel::MakeBox(engine::GameObject& prefab) {
    // Boxes stack downwards from the top of the items, one box height and a gap apart.
    int above = 0;
    // Boxes just destroyed may still be listed as children, and counting them would push the new
    // ones down. The count is taken before the new box is added. With boxes 100 high, the third
    // has 2 above it and sits at -2 * (100 + 24) = -248.
    for (engine::Transform* t : items->Children())
        if (t->GameObject().Alive()) ++above;
    engine::GameObject* box = engine::Instantiate(prefab, items.Get());
    box->SetActive(true);  // the prefabs wait hidden in the panel
    if (auto* rt = box->GetComponent<engine::RectTransform>())
        rt->SetAnchoredPosition({rt->AnchoredPosition().x, -above * (rt->SizeDelta().y + BOX_GAP)});
    return box;
}

void HintPanel::UnlockNextHint() {
    const int levelId = CurrentLevelId();
    // Only hints that have a phrase are offered, so only those can be bought.
    if (PlayerPrefsManager::IsVIP() && HasHint(levelId, 1) && !PlayerPrefsManager::GetHintUnlock(1)) {
        // The free hint returns before the coin check and sends no analytics event.
        PlayerPrefsManager::SetHintUnlock(1);
        UpdateVisuals();
        return;
    }
    if (PlayerPrefsManager::CoinCount() < _cost) {
        // Closing first means listeners run with this panel's pause released and IsOpen already
        // false. The event is static, so it does not depend on the panel.
        ClosePanel();
        NotEnoughCoinEvent.Invoke();
        return;
    }
    // Looked up before paying, so no coins are taken when nothing is left to unlock.
    const int next = NextLockedHint(levelId);
    if (next == 0) return;
    {
        // The payment and the hint it bought reach the saved state together.
        PlayerPrefsManager::SaveGroup together;
        // If the payment fails, the hint stays locked.
        if (!PlayerPrefsManager::RemoveCoin(_cost)) return;
        PlayerPrefsManager::SetHintUnlock(next);
    }
    UpdateVisuals();

    const std::string level = FirebaseEventController::D3(PlayerPrefsManager::CurrentLevel());
    FirebaseEventController::SendFirebaseEvent("c_HintLevel_" + level);
    FirebaseEventController::SendFirebaseEvent("c_hint", {{"level", level}});
}

void HintPanel::ClosePanel() {
    GamePause::Release(*this);
    // Cleared here so that the flag does not wait for OnDestroy.
    IsOpen = false;
    engine::Destroy(GameObject());
}

void HintPanel::Fields(engine::FieldVisitor& f) {
    f("closeButton", closeButton);
    f("hintBoxOpenPrefab", hintBoxOpenPrefab);
    f("hintBoxLockedPrefab", hintBoxLockedPrefab);
    f("items", items);
}

void HintPanel::Methods(engine::MethodVisitor& m) {
    m("UpdateVisuals", [this] { UpdateVisuals(); });
    m("UnlockNextHint", [this] { UnlockNextHint(); });
    m("ClosePanel", [this] { ClosePanel(); });
}
