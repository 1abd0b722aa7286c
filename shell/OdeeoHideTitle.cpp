/*
 * Follows the audio ad controller's started and stopped events while enabled, hiding and showing
 * the title in step with them.
 */
#include "shell/OdeeoHideTitle.h"

#include "engine/Registry.h"
#include "engine/Scene.h"
#include "services/audioads/OdeeoController.h"
#include "shell/LevelBase.h"

ZERBIN_REGISTER_COMPONENT(OdeeoHideTitle)

void OdeeoHideTitle::OnEnable() {
    OdeeoController::AdStartedEvent.Add([this] { HideTitle(); }, this);
    OdeeoController::AdStoppedEvent.Add([this] { ShowTitle(); }, this);
}

void OdeeoHideTitle::OnDisable() {
    // Both handlers are removed by owner, which is why OnEnable passes this along with each
    // lambda.
    OdeeoController::AdStartedEvent.RemoveOwner(this);
    OdeeoController::AdStoppedEvent.RemoveOwner(this);
}

void OdeeoHideTitle::Start() {
    // An ad that began before this component subscribed sent its event too early to be heard, so
    // the running state is checked once here.
    if (OdeeoController::IsShowingAd) HideTitle();
}

void OdeeoHideTitle::HideTitle() {
    if (engine::GameObject* title = _title.Get()) title->SetActive(false);
}

void OdeeoHideTitle::ShowTitle() {
    if (!engine::FindObjectOfType<LevelBase>(true)) return;
    if (engine::GameObject* title = _title.Get()) title->SetActive(true);
}

void OdeeoHideTitle::Fields(engine::FieldVisitor& f) { f("_title", _title); }

void OdeeoHideTitle::Methods(engine::MethodVisitor& m) {
    m("HideTitle", [this] { HideTitle(); });
    m("ShowTitle", [this] { ShowTitle(); });
}
