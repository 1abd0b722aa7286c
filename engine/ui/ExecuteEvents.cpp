/*
 * Simulates a whole click without the mouse, running down, up and click in one call on event data
 * of its own. Handlers are resolved from the target upwards, and the shared pointer state of the
 * event system is not touched.
 */
#include "engine/ui/ExecuteEvents.h"

#include "engine/Component.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool Click(engine::GameObject& target) {
    if (!target.ActiveInHierarchy()) return false;
    // The down and up handlers may destroy the target; this reference shows whether it can still
    // be used afterwards.
    Ref<engine::GameObject> keep(target);
    PointerEventData data;
    if (auto* rect = target.GetComponent<RectTransform>()) data.position = rect->ScreenRect().Center();
    data.pressPosition = data.position;
    data.pointerEnter = &target;

    engine::GameObject* down = GetEventHandler<IPointerDownHandler>(target);
    // Looked up before any handler runs. The result reports this lookup, so it can be true
    // although no click was delivered.
    engine::GameObject* click = GetEventHandler<IPointerClickHandler>(target);
    data.pointerPress = down ? down : click;
    Ref<engine::GameObject> press(data.pointerPress);
    if (down) ExecuteOn<IPointerDownHandler>(*down, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    if (engine::GameObject* p = press.Get())
        ExecuteOn<IPointerUpHandler>(*p, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // The click goes where a real click would: to the object that took the press, when it
    // also handles clicks.
    if (!keep) return click != nullptr;
    engine::GameObject* clickNow = GetEventHandler<IPointerClickHandler>(target);
    if (clickNow && press.Get() == clickNow)
        ExecuteOn<IPointerClickHandler>(*clickNow, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    return click != nullptr;
}

bool Click(Component& target) { return target.HasObject() && Click(target.GameObject()); }

}  // namespace engine
