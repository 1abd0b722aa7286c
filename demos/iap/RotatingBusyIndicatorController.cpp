/*
 * Turns an image from a coroutine that SetIsActive starts and stops. SetIsActive records the
 * wanted state first, and OnEnable calls it again with that state, so a request made while the
 * object was inactive takes effect once it is enabled.
 */
#include "demos/iap/RotatingBusyIndicatorController.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Registry.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "foundation/routines/UtilitiesRoutines.h"

namespace DoredUvuraz::InAppPurchaseSystem::Examples::Utilities {

ZERBIN_REGISTER_COMPONENT(RotatingBusyIndicatorController)

void RotatingBusyIndicatorController::SetIsActive(bool value) {
    isActive = value;
    // Done for true as well, so repeated calls do not leave two coroutines turning the image at
    // double speed.
    if (imageRotaterCoroutine) DoredUvuraz::Utilities::CoroutineManagerExtensions::StopCoroutine(imageRotaterCoroutine, this);
    imageRotaterCoroutine = {};
    if (!value) {
        if (loadingIndicatorImage) loadingIndicatorImage->SetEnabled(false);
        return;
    }
    if (GameObject().ActiveInHierarchy()) 
        imageRotaterCoroutine =
            DoredUvuraz::Utilities::CoroutineManagerExtensions::StartCoroutine(ImageRotaterCoroutine(), this);
}

engine::Routine RotatingBusyIndicatorController::ImageRotaterCoroutine() {
    if (loadingIndicatorImage) loadingIndicatorImage->SetEnabled(true);
    while (true) {
        if (engine::Image* image = loadingIndicatorImage.Get()) {
            engine::Transform& t = image->Transform();
            float angle = std::fmod(t.EulerAngles().z, 360.0f);
            if (angle < 0) angle += 360;
            // At 1 turn per second a frame of 0.05 s gives a step of 18 degrees: from 10 the angle
            // becomes -8, and the correction below makes it 352. One correction is enough for
            // steps of up to a full turn.
            angle -= indicatorRotationFrequency * 360.0f * static_cast<float>(engine::Time::deltaTime);
            if (angle < 0) angle += 360;
            // Rotation about x and y is set to zero each frame.
            t.SetEulerAngles({0, 0, angle});
        }
        co_await engine::NextFrame();
    }
}

void RotatingBusyIndicatorController::Fields(engine::FieldVisitor& f) {
    f("loadingIndicatorImage", loadingIndicatorImage);
    f("indicatorRotationFrequency", indicatorRotationFrequency);
    f("isActive", isActive);
}

}  // namespace DoredUvuraz::InAppPurchaseSystem::Examples::Utilities
