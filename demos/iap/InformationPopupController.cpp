/*
 * Fills the popup's two labels, shows its canvas and passes clicks on its button to
 * OnButtonTapped. Awake registers the first popup, and the button stays hooked until OnDestroy.
 */
#include "demos/iap/InformationPopupController.h"

#include "engine/Scene.h"

namespace DoredUvuraz::InAppPurchaseSystem::Examples {

ZERBIN_DEMO_REGISTER(IAPExampleInformationPopupController, InformationPopupController)

void InformationPopupController::Awake() {
    if (s_instance && s_instance.Get() != this) {
        // A duplicate leaves before its button is hooked, so its own OnDestroy finds no listener
        // to remove.
        engine::Destroy(&GameObject());
        return;
    }
    s_instance = this;
    if (_button) _button->onClick.Add([this] { OnButtonTapped(); }, this);
}

void InformationPopupController::OnDestroy() {
    if (_button) _button->onClick.RemoveOwner(this);
}

void InformationPopupController::Show(const std::string& message, const std::string& buttonTitle) {
    // The texts are set before the canvas is shown, so the popup does not open with its previous
    // message. A missing label is skipped.
    if (_messageText) _messageText->SetText(message);
    if (_buttonText) _buttonText->SetText(buttonTitle);
    SetIsVisible(true);
}

void InformationPopupController::Fields(engine::FieldVisitor& f) {
    // The base class visits _canvas, which SetIsVisible needs.
    UIBase::Fields(f);
    f("_button", _button);
    f("_messageText", _messageText);
    f("_buttonText", _buttonText);
}

void InformationPopupController::Methods(engine::MethodVisitor& m) {
    m("Hide", [this] { Hide(); });
    m("OnButtonTapped", [this] { OnButtonTapped(); });
    m("OnDisablerTapped", [this] { OnDisablerTapped(); });
}

}  // namespace DoredUvuraz::InAppPurchaseSystem::Examples
