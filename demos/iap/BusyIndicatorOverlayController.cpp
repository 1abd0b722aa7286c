/*
 * Ties the indicator's turning to the enabled state of the overlay and keeps one overlay
 * registered. Show and Hide only switch the canvas object; the indicator is started and stopped
 * from OnEnable and OnDisable.
 */
#include "demos/iap/BusyIndicatorOverlayController.h"

#include "engine/Registry.h"
#include "engine/Scene.h"

namespace DoredUvuraz::InAppPurchaseSystem::Examples::Utilities {

ZERBIN_REGISTER_COMPONENT(BusyIndicatorOverlayController)

void BusyIndicatorOverlayController::Awake() {
    if (s_instance && s_instance.Get() != this) {
        // The overlay registered first stays; the later one loses its whole object, not just this
        // component.
        engine::Destroy(&GameObject());
        return;
    }
    s_instance = this;
}

void BusyIndicatorOverlayController::OnEnable() {
    if (_rotatingBusyIndicatorController) _rotatingBusyIndicatorController->SetIsActive(true);
}

void BusyIndicatorOverlayController::OnDisable() {
    if (_rotatingBusyIndicatorController) _rotatingBusyIndicatorController->SetIsActive(false);
}

void BusyIndicatorOverlayController::Fields(engine::FieldVisitor& f) {
    UIBase::Fields(f);
    f("_rotatingBusyIndicatorController", _rotatingBusyIndicatorController);
}

}  // namespace DoredUvuraz::InAppPurchaseSystem::Examples::Utilities
