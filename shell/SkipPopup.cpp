/*
 * Sells a level skip for coins. SkipButton tries the payment, then either loads the success screen
 * and reports the skip, or raises the static event for missing coins; both outcomes end in
 * CloseButton.
 */
#include "shell/SkipPopup.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Registry.h"
#include "engine/Runtime.h"
#include "services/analytics/FirebaseEventController.h"
#include "state/PlayerPrefsManager.h"
#include "shell/SceneTransitionManager.h"

ZERBIN_REGISTER_COMPONENT(SkipPopup)
ZERBIN_ENGINE_SYSTEM(SkipPopup, [] { SkipPopup::NotEnoughCoinEvent.Clear(); }, [] { SkipPopup::NotEnoughCoinEvent.Clear(); })


void SkipPopup::SkipButton() {
    // Read once, so the skip mark and both analytics events name the same play position.
    const int position = PlayerPrefsManager::CurrentLevel();
    bool paid = false;
    {
        // The payment and the skip mark reach the saved state together.
        PlayerPrefsManager::SaveGroup together;
        // The skip mark depends on this result; a refused payment leaves the level unmarked.
        paid = PlayerPrefsManager::RemoveCoin(SKIP_COST);
        if (paid) PlayerPrefsManager::SkipLevel(position);
    }
    if (!paid) {
        NotEnoughCoinEvent.Invoke();
    } else {
        // The success screen replaces the level after this frame; the rest still runs now.
        SceneTransitionManager::LoadSuccessScene();
        const std::string level = FirebaseEventController::D3(position);
        FirebaseEventController::SendFirebaseEvent("c_SkipLevel_" + level);
        FirebaseEventController::SendFirebaseEvent("c_skip_level", {{"level", level}});
    }
    // The popup is hidden after a refused payment too, once the event's listeners have been
    // called.
    CloseButton();
}

void SkipPopup::CloseButton() { GameObject().SetActive(false); }

void SkipPopup::Methods(engine::MethodVisitor& m) {
    m("SkipButton", [this] { SkipButton(); });
    m("CloseButton", [this] { CloseButton(); });
}
