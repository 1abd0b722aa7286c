/*
 * Turns a toggle on the same object into a source of the static Selected event. Awake hooks the
 * toggle's change event, switching it on passes _intervalInSeconds to the listeners of Selected,
 * and OnDestroy unhooks it.
 */
#include "demos/ads/InterstitialShowIntervalToggleController.h"

#include "engine/GameObject.h"
#include "engine/Registry.h"
#include "engine/Runtime.h"
#include "engine/ui/Toggle.h"

namespace DoredUvuraz::TavioLibs::AdsManager::Demo::Scripts {

ZERBIN_REGISTER_COMPONENT(InterstitialShowIntervalToggleController)

namespace {
// Selected is static and outlives the components, so its listeners have to be dropped separately.
void ClearSelected() { InterstitialShowIntervalToggleController::Selected.Clear(); }
}  // namespace
ZERBIN_ENGINE_SYSTEM(AdsDemoIntervalToggle, ClearSelected, ClearSelected)

void InterstitialShowIntervalToggleController::Awake() {
    if (engine::Toggle* toggle = GameObject().GetComponent<engine::Toggle>())
        toggle->onValueChanged.Add([this](bool isOn) { OnToggleValueChanged(isOn); }, this);
}

void InterstitialShowIntervalToggleController::OnDestroy() {
    if (engine::Toggle* toggle = GameObject().GetComponent<engine::Toggle>()) toggle->onValueChanged.RemoveOwner(this);
}

void InterstitialShowIntervalToggleController::OnToggleValueChanged(bool isOn) {
    // Switching off raises nothing, so listeners hear only a newly chosen interval.
    if (isOn) Selected.Invoke(_intervalInSeconds);
}

}  // namespace DoredUvuraz::TavioLibs::AdsManager::Demo::Scripts
