#pragma once
// A busy indicator image that turns clockwise at indicatorRotationFrequency turns per second of
// game time while active; inactive, it is hidden and still.
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Image.h"

namespace DoredUvuraz::InAppPurchaseSystem::Examples::Utilities {

class RotatingBusyIndicatorController : public engine::Component {
    ZERBIN_COMPONENT(RotatingBusyIndicatorController)
public:
    bool IsActive() const { return isActive; }
    // Off: the turning stops and the image is hidden. On: the turning starts again when the
    // object is active in the scene; otherwise it starts when the component is next enabled.
    void SetIsActive(bool value);

    void OnEnable() override { SetIsActive(isActive); }
    void Fields(engine::FieldVisitor& f) override;

private:
    engine::Routine ImageRotaterCoroutine();

    engine::Ref<engine::Image> loadingIndicatorImage;
    float indicatorRotationFrequency = 1;
    bool isActive = false;
    engine::RoutineHandle imageRotaterCoroutine;
};

}  // namespace DoredUvuraz::InAppPurchaseSystem::Examples::Utilities
