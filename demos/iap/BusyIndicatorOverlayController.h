#pragma once
// The purchase example's busy overlay: a canvas over everything with a turning indicator that
// turns while the overlay is enabled. One overlay is registered at a time; a second one
// removes its own object.
#include "demos/iap/RotatingBusyIndicatorController.h"
#include "demos/iap/UIBase.h"

namespace DoredUvuraz::InAppPurchaseSystem::Examples::Utilities {

class BusyIndicatorOverlayController : public UIBase {
    ZERBIN_COMPONENT(BusyIndicatorOverlayController)
public:
    static BusyIndicatorOverlayController* Instance() { return s_instance.Get(); }

    void Show() { SetIsVisible(true); }
    void Hide() { SetIsVisible(false); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    engine::Ref<RotatingBusyIndicatorController> _rotatingBusyIndicatorController;

    static inline engine::Ref<BusyIndicatorOverlayController> s_instance;
};

}  // namespace DoredUvuraz::InAppPurchaseSystem::Examples::Utilities
