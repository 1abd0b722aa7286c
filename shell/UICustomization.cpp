/*
 * Keeps one wardrobe screen reachable through a static reference and an open flag; closing clears
 * the flag and deactivates the object, and activating it again sets the flag through OnEnable.
 */
#include "shell/UICustomization.h"

#include "engine/Registry.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"

ZERBIN_REGISTER_COMPONENT(UICustomization)
ZERBIN_ENGINE_SYSTEM(UICustomization, UICustomization::ResetStatics, UICustomization::ResetStatics)

void UICustomization::ResetStatics() {
    Instance.Reset();
    IsOpen = false;
}

void UICustomization::Awake() {
    // The first instance to wake claims the slot; a later one destroys its own object.
    if (!Instance) Instance = this;
    else engine::Destroy(GameObject());
    IsOpen = true;
}

void UICustomization::OnEnable() {
    // Shown again after a close: open once more, so that the back key closes it again.
    if (Instance.Get() == this) IsOpen = true;
}

void UICustomization::ButtonBack() {
    // Raised while the flag is still set; without an event assigned the button only closes.
    if (_customizationBackPressed) _customizationBackPressed->Raise();
    Close();
}

void UICustomization::Close() {
    IsOpen = false;
    GameObject().SetActive(false);
}

void UICustomization::Open() { GameObject().SetActive(true); }

void UICustomization::Fields(engine::FieldVisitor& f) { f("_customizationBackPressed", _customizationBackPressed); }

void UICustomization::Methods(engine::MethodVisitor& m) {
    m("ButtonBack", [this] { ButtonBack(); });
    m("Close", [this] { Close(); });
    m("Open", [this] { Open(); });
}
