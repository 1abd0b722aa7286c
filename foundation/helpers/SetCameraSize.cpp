/*
 * Adjusts the camera once on waking and sets the frame rate, an engine-wide value, on every
 * enabling.
 */
#include "foundation/helpers/SetCameraSize.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/Time.h"
#include "engine/input/Input.h"

ZERBIN_REGISTER_COMPONENT(SetCameraSize)

void SetCameraSize::Awake() {
    const float aspect = static_cast<float>(engine::Screen::height) / static_cast<float>(engine::Screen::width);
    if (!(aspect > 1.8f)) return;
    engine::Camera* camera = GameObject().GetComponent<engine::Camera>();
    if (!camera) {
        engine::Log::Error("SetCameraSize on '" + GameObject().Name() + "' has no camera on its object.");
        return;
    }
    // On a 1080 by 2400 screen the aspect is about 2.222 and the size 6.25: 12.5 units high and
    // 5.625 wide.
    camera->SetOrthographicSize(aspect * 2.8125f);
}

void SetCameraSize::OnEnable() { engine::Time::targetFrameRate = 60; }
