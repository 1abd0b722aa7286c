#pragma once
// Scenes for the input components, built in code, driven by injected fingers on the virtual
// clock. The default camera (size 5 at the origin, 1080 x 1920 pixels) maps the world.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/Camera.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Loop.h"
#include "engine/Scene.h"
#include "engine/audio/SoundManager.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

namespace toolkittest {

using engine::Vector2;
using engine::Vector3;

class ToolkitTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        for (const char* group : {"pick up", "slide", "buton", "Erase silme"})
            engine::SoundManager::AddGroup({group, "SFX", 1, 0, {{std::string(group) + " 1", 0.3f, ""}}, ""});
    }
    void Build(std::function<void(engine::Scene&)> build) { LoadScene("ToolkitScene", std::move(build)); }
};

inline Vector2 ScreenOf(Vector2 world) {
    Vector3 s = engine::Camera::Main()->WorldToScreenPoint({world.x, world.y, 0});
    return {s.x, s.y};
}
// Finger events, each followed by one frame.
inline void Down(int finger, Vector2 world) {
    engine::InputInjector::FingerDown(finger, ScreenOf(world));
    engine::Loop::Step();
}
inline void Move(int finger, Vector2 world) {
    engine::InputInjector::FingerMove(finger, ScreenOf(world));
    engine::Loop::Step();
}
inline void Up(int finger) {
    engine::InputInjector::FingerUp(finger);
    engine::Loop::Step();
}

// An object at `position` with a trigger box of `size` (none when size is 0 x 0).
inline engine::GameObject* Object(engine::Scene& scene, const std::string& name, Vector3 position,
                                  Vector2 size = {1, 1}) {
    engine::GameObject* o = scene.CreateObject(name);
    o->Transform().SetLocalPosition(position);
    if (size.x > 0 && size.y > 0) {
        auto* box = o->AddComponent<engine::BoxCollider2D>();
        box->SetSize(size);
        box->SetIsTrigger(true);
    }
    return o;
}

// A user-interface element covering the screen pixels around `center`, with an event system.
inline void UiBlocker(engine::Scene& scene, Vector2 center, Vector2 size) {
    engine::GameObject* canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* panel = scene.CreateObject("Panel");
    panel->Transform().SetParent(&canvas->Transform(), false);
    auto* rect = panel->AddComponent<engine::RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetAnchoredPosition(center);
    rect->SetSizeDelta(size);
    panel->AddComponent<engine::Image>();
    scene.CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
}

// Sets a serialized field by its content name (private fields included).
template <class T>
void SetField(engine::Component& component, std::string_view name, T value) {
    engine::FoundField field = engine::FindField(component, name);
    ASSERT_TRUE(field) << "no field " << name;
    *static_cast<T*>(field.field) = std::move(value);
}

inline int Played(const std::string& group) {
    int n = 0;
    for (const auto& record : engine::SoundManager::SinceSceneLoad())
        if (record.group == group) ++n;
    return n;
}

}  // namespace toolkittest
