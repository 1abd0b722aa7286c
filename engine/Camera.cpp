/*
 * Converts between screen pixels and world units for an orthographic view and picks the camera
 * that the rest of the program should use. Cameras enter and leave a shared list through OnEnable
 * and OnDisable, and Main searches that list on each call, so no choice is remembered. When the
 * search finds nothing, Main builds a stand-alone camera once and keeps it until DropFallback
 * runs.
 */
#include "engine/Camera.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Registry.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

struct CameraState {
    std::vector<Camera*> enabled;  // active and enabled cameras, in the order they were enabled
    std::unique_ptr<GameObject> fallback;
};

// Built on first use, so it is ready however early a caller asks for it.
CameraState& State() {
    static CameraState s;
    return s;
}

void DropFallback() {
    auto& s = State();
    if (s.fallback) {
        // Must come before the reset, while the object still exists to be marked.
        s.fallback->MarkDestroyed();  // handles to it compare as gone
        s.fallback.reset();
    }
    // The list holds plain pointers that own nothing, so clearing it frees no camera. A later Main
    // call starts from an empty list and builds a new fallback if it needs one.
    s.enabled.clear();
}

// The first camera of `scene` among `candidates`, tagged ones first, in scene order.
Camera* FirstIn(const Scene& scene, const std::vector<Camera*>& candidates) {
    std::vector<Camera*> here;
    // A destroyed camera stays listed until its deferred OnDisable runs, so being in the list does
    // not prove that it is alive.
    for (Camera* c : candidates)
        if (c->Alive() && c->IsActiveAndEnabled() && c->GameObject().GetScene() == &scene) here.push_back(c);
    if (here.empty()) return nullptr;
    auto tagged = [](Camera* c) { return c->GameObject().CompareTag(Camera::MAIN_CAMERA_TAG); };
    // Untagged cameras are removed only if a tagged one is present; otherwise they all stay in the
    // running.
    if (std::any_of(here.begin(), here.end(), tagged))
        here.erase(std::remove_if(here.begin(), here.end(), [&](Camera* c) { return !tagged(c); }), here.end());
    if (here.size() == 1) return here.front();
    Camera* first = nullptr;
    // The list is in enabling order, so a tie is settled by walking the scene's objects. The walk
    // is not stopped by the callback, hence the early return once a match is found.
    scene.ForEachObject([&](GameObject& o) {
        if (first) return;
        for (Camera* c : here)
            if (&c->GameObject() == &o) {
                first = c;
                return;
            }
    });
    // If the walk meets none of them, the one enabled earliest is taken.
    return first ? first : here.front();
}

}  // namespace

ZERBIN_ENGINE_SYSTEM(Camera, DropFallback, DropFallback)
ZERBIN_REGISTER_COMPONENT(Camera)

float Camera::Aspect() const {
    if (_aspect > 0) return _aspect;
    // A screen without height would divide by zero, so it counts as square.
    return Screen::height > 0 ? static_cast<float>(Screen::width) / static_cast<float>(Screen::height) : 1.0f;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Vector3 eye = HasObject() ? Transform().Position() : Vector3{};
    float w = static_cast<float>(std::max(Screen::width, 1));
    float h = static_cast<float>(std::max(Screen::height, 1));
    float halfHeight = _orthographicSize;
    float halfWidth = halfHeight * Aspect();
    // Maps 0..w to -1..1 and scales by half the view. At 1920 x 1080 and size 5, halfWidth is
    // about 8.89: x = 960 gives eye.x, and x = 1920 gives eye.x + 8.89.
    return {eye.x + (screen.x / w * 2.0f - 1.0f) * halfWidth, eye.y + (screen.y / h * 2.0f - 1.0f) * halfHeight,
            eye.z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 eye = HasObject() ? Transform().Position() : Vector3{};
    float w = static_cast<float>(std::max(Screen::width, 1));
    float h = static_cast<float>(std::max(Screen::height, 1));
    // Unlike in ScreenToWorldPoint, the half height is a divisor here, so a size of 0 is replaced
    // by 1.
    float halfHeight = _orthographicSize != 0 ? _orthographicSize : 1.0f;
    float halfWidth = halfHeight * Aspect();
    return {((world.x - eye.x) / halfWidth + 1.0f) * 0.5f * w, ((world.y - eye.y) / halfHeight + 1.0f) * 0.5f * h,
            world.z - eye.z};
}

Camera* Camera::Main() {
    auto& s = State();
    if (!s.enabled.empty()) {
        if (Camera* c = FirstIn(SceneManager::ActiveScene(), s.enabled)) return c;
        if (Camera* c = FirstIn(SceneManager::PersistentScene(), s.enabled)) return c;
    }
    // Once built, the fallback is kept even if a real camera appears later; the searches above run
    // first, so the real one then wins.
    if (!s.fallback) {
        s.fallback = std::make_unique<engine::GameObject>("Main Camera");
        s.fallback->SetTag(MAIN_CAMERA_TAG);
        s.fallback->Transform().SetLocalPosition({0, 0, -10});
        s.fallback->AddComponent<Camera>();  // never attached to a scene: no callbacks
    }
    return s.fallback->GetComponent<Camera>();
}

// Component calls OnEnable and OnDisable in strict alternation, so a camera is listed at most
// once.
void Camera::OnEnable() { State().enabled.push_back(this); }

void Camera::OnDisable() {
    auto& e = State().enabled;
    e.erase(std::remove(e.begin(), e.end(), this), e.end());
}

// The aspect override is not listed, so content cannot set it.
void Camera::Fields(FieldVisitor& f) { f("orthographicSize", _orthographicSize); }

}  // namespace engine
