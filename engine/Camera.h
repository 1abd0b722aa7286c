#pragma once
// An orthographic camera. It looks along +z from its transform's position; the view is
// 2 x OrthographicSize world units high and Aspect times that wide, mapped onto the screen
// (Screen::width x Screen::height pixels, origin bottom-left). The camera's rotation is not
// applied. Content fields:
//   orthographicSize: 5
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Camera : public Component {
    ZERBIN_COMPONENT(Camera)
public:
    static constexpr float DEFAULT_SIZE = 5.0f;
    static constexpr const char* MAIN_CAMERA_TAG = "MainCamera";

    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    // Screen width / height, unless set.
    float Aspect() const;
    void SetAspect(float aspect) { _aspect = aspect; }
    void ResetAspect() { _aspect = 0; }

    // Screen pixels (x, y) to world; z is the distance in front of the camera, so the world z is
    // the camera's z plus screen.z.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // World to screen pixels; z is the world point's distance in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 world) const;

    // The camera that maps the pointer: the first active and enabled camera tagged "MainCamera"
    // in the active scene, else the first active and enabled camera there, then the same in the
    // persistent scene. Without any, a default camera (size 5 at (0, 0, -10)) that belongs to no
    // scene. Never null.
    static Camera* Main();

    void OnEnable() override;
    void OnDisable() override;
    void Fields(FieldVisitor& f) override;

private:
    float _orthographicSize = DEFAULT_SIZE;
    float _aspect = 0;  // 0: follows the screen
};

}  // namespace engine
