#pragma once
// Builders for user-interface tests: canvases, widgets with rectangles, and a pointer tap.
#include <string>

#include "engine/GameObject.h"
#include "engine/Loop.h"
#include "engine/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

namespace uitest {

inline engine::GameObject* Canvas(engine::Scene& scene, const std::string& name, const std::string& layer = "Default",
                                  int order = 0) {
    engine::GameObject* o = scene.CreateObject(name);
    auto* c = o->AddComponent<engine::Canvas>();
    c->SetSortingLayerName(layer);
    c->SetSortingOrder(order);
    return o;
}

// A child with a rectangle of `size` centred at `center` of its parent's rectangle.
inline engine::GameObject* Element(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                                   engine::Vector2 center, engine::Vector2 size) {
    engine::GameObject* o = scene.CreateObject(name);
    o->Transform().SetParent(&parent.Transform(), false);
    auto* rt = o->AddComponent<engine::RectTransform>();
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetAnchoredPosition(center);
    rt->SetSizeDelta(size);
    return o;
}

// A button with an image and a click counter.
inline engine::Button* ButtonAt(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                                engine::Vector2 center, engine::Vector2 size, int* clicks) {
    engine::GameObject* o = Element(scene, parent, name, center, size);
    o->AddComponent<engine::Image>();
    auto* b = o->AddComponent<engine::Button>();
    if (clicks) b->onClick.Add([clicks] { ++*clicks; });
    return b;
}

inline void AddEventSystem(engine::Scene& scene) { scene.CreateObject("EventSystem")->AddComponent<engine::EventSystem>(); }

// Finger 0 down at `at` and up one frame later.
inline void Tap(engine::Vector2 at) {
    engine::InputInjector::FingerDown(0, at);
    engine::Loop::RunFrames(1);
    engine::InputInjector::FingerUp(0);
    engine::Loop::RunFrames(1);
}
inline void PressMoveRelease(engine::Vector2 down, engine::Vector2 up) {
    engine::InputInjector::FingerDown(0, down);
    engine::Loop::RunFrames(1);
    engine::InputInjector::FingerMove(0, up);
    engine::Loop::RunFrames(1);
    engine::InputInjector::FingerUp(0);
    engine::Loop::RunFrames(1);
}

}  // namespace uitest
