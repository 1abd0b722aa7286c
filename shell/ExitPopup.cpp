/*
 * Shows and hides the question whether to leave the game, and on yes sends the app to the
 * background. Open and Close work on the one popup held in s_instance, with s_isActive recording
 * whether it is open. Awake sets that instance, and OnDestroy clears it together with the flag.
 */
#include "shell/ExitPopup.h"

#include <cstdio>

#include "engine/Registry.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "services/analytics/FirebaseEventController.h"
#include "shell/AndroidActivity.h"
#include "state/PlayerPrefsManager.h"

ZERBIN_REGISTER_COMPONENT(ExitPopup)
ZERBIN_ENGINE_SYSTEM(ExitPopup, ExitPopup::ResetStatics, ExitPopup::ResetStatics)

void ExitPopup::ResetStatics() {
    s_isActive = false;
    s_instance.Reset();
}

void ExitPopup::Awake() {
    if (s_instance && s_instance.Get() != this) {
        // The cast selects the component itself for removal; the game object it sits on stays.
        engine::Destroy(static_cast<engine::Component*>(this));
        return;
    }
    s_instance = this;
}

// A popup of a scene that has ended is not open in the next one.
void ExitPopup::OnDestroy() {
    // A duplicate removed by Awake also ends up here and must not clear the state of the popup
    // that stays.
    if (s_instance.Get() != this) return;
    s_instance.Reset();
    s_isActive = false;
}

void ExitPopup::Open() {
    s_isActive = true;
    if (ExitPopup* popup = s_instance.Get()) {
        // Later siblings are drawn on top, so this brings the popup in front of the others.
        popup->Transform().SetAsLastSibling();
        if (popup->_bg) popup->_bg->SetActive(true);
    }
    FirebaseEventController::SendFirebaseEvent("c_exit_popup_open");
}

void ExitPopup::Close() {
    s_isActive = false;
    if (ExitPopup* popup = s_instance.Get(); popup && popup->_bg) popup->_bg->SetActive(false);
    FirebaseEventController::SendFirebaseEvent("c_exit_popup_no");
}

void ExitPopup::ExitPopupYes() {
    s_isActive = false;
    if (_bg) _bg->SetActive(false);
    FirebaseEventController::SendFirebaseEvent("c_exit_popup_yes");
    char level[16];
    // Pads to three digits, so level 7 is sent as 007.
    std::snprintf(level, sizeof level, "%03d", PlayerPrefsManager::CurrentLevel());
    FirebaseEventController::SendFirebaseEvent("c_exit_popup_yes", {{"level", level}});
    AndroidActivity::MoveTaskToBack(true);
}

void ExitPopup::Fields(engine::FieldVisitor& f) { f("_bg", _bg); }

void ExitPopup::Methods(engine::MethodVisitor& m) {
    m("ExitPopupNo", [this] { ExitPopupNo(); });
    m("ExitPopupYes", [this] { ExitPopupYes(); });
}
