/*
 * Fills the popup's labels when it wakes and connects the accept button to AcceptAndContinue,
 * which records the clearance through GDPRManager and then deactivates the popup's object. The
 * click handler captures this component, so it is added with the component as owner and removed by
 * that owner in OnDestroy.
 */
#include "services/consent/GdprScript.h"

#include "engine/Registry.h"
#include "engine/Scene.h"
#include "localization/LocalizationManager.h"
#include "services/consent/GDPRManager.h"

ZERBIN_REGISTER_COMPONENT(GdprScript)

using DoredUvuraz::LocalizationSystem::Core::LocalizationManager;

void GdprScript::Fields(engine::FieldVisitor& f) {
    f("textHeader", textHeader);
    f("textDescription", textDescription);
    f("textAcceptButton", textAcceptButton);
    f("button", button);
    f("textDescAR", textDescAR);
    f("ipCountryCode", ipCountryCode);
}

void GdprScript::Methods(engine::MethodVisitor& m) { m("AcceptAndContinue", [this] { AcceptAndContinue(); }); }

void GdprScript::Awake() {
    engine::DontDestroyOnLoad(&GameObject());
    if (button) button->onClick.Add([this] { AcceptAndContinue(); }, this);
    LocalizationManager::Localize(TITLE_KEY, textHeader);
    // Both description objects are set explicitly, so the popup starts the same way whatever
    // active state the scene gave them.
    if (textDescAR) textDescAR->SetActive(false);
    if (textDescription) textDescription->GameObject().SetActive(true);
    LocalizationManager::Localize(TEXT_KEY, textDescription);
    LocalizationManager::Localize(BUTTON_KEY, textAcceptButton);
}

void GdprScript::OnDestroy() {
    if (button) button->onClick.RemoveOwner(this);
}

void GdprScript::AcceptAndContinue() {
    // MarkCleared saves at once, so the acceptance is stored before the popup goes away.
    GDPRManager::MarkCleared();
    GameObject().SetActive(false);
}
