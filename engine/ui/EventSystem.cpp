/*
 * Turns mouse button 0 into press, drag, release and click calls on user-interface objects. In the
 * pointer phase ProcessPointer reads the input and passes one shared PointerState through
 * PointerDown, PointerHeld and PointerUp, so a gesture can span frames. Raycast orders the
 * elements under the pointer, and GetEventHandler and ExecuteOn then find and call the receivers.
 * Handlers can destroy objects, so the press and drag targets are held as Ref and fetched again
 * after calls that may have removed them.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <tuple>

#include "engine/Loop.h"
#include "engine/Registry.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

// Pixels the pointer must travel while held before a drag begins.
constexpr float DRAG_THRESHOLD = 10;

struct PointerState {
    bool down = false;
    PointerEventData data;
    Ref<engine::GameObject> press;  // the object that took the press (down handler, else click handler)
    Ref<engine::GameObject> drag;   // the object that receives drags
    // Pointer position at the previous step. The per-frame delta is measured from here, while
    // data.pressPosition stays fixed for the drag threshold.
    Vector2 last;
};

struct UiState {
    PointerState pointer;
    int hook = -1;
};

UiState& State() {
    // Built on first use, so it does not depend on the initialization order of other static
    // objects.
    static UiState state;
    return state;
}

void Reset() {
    State().pointer = {};
}

Vector2 PointerPosition() {
    Vector3 p = Input::MousePosition();
    return {p.x, p.y};
}

// Relies on Raycast returning its hits topmost first; gives nullptr when nothing is hit.
engine::GameObject* TopmostHit(Vector2 position) {
    auto hits = EventSystem::Raycast(position);
    return hits.empty() ? nullptr : hits.front().gameObject.Get();
}

void PointerDown(PointerState& s, Vector2 position) {
    // Drops whatever an earlier gesture left behind, so its press and drag targets cannot receive
    // this one.
    s = {};
    s.down = true;
    s.last = position;
    s.data.position = position;
    s.data.pressPosition = position;
    engine::GameObject* hit = TopmostHit(position);
    s.data.pointerEnter = hit;
    // A press over nothing still counts as down, but with no press or drag target the later steps
    // deliver nothing.
    if (!hit) return;
    // OnPointerDown may destroy the hit object, so the drag lookup below goes through this
    // reference rather than the raw pointer.
    Ref<engine::GameObject> hitRef(hit);
    engine::GameObject* down = GetEventHandler<IPointerDownHandler>(*hit);
    // A down handler wins even when a click handler sits nearer to the hit element. PointerUp
    // sends its notification to the object chosen here.
    engine::GameObject* press = down ? down : GetEventHandler<IPointerClickHandler>(*hit);
    s.press = press;
    s.data.pointerPress = press;
    if (down) ExecuteOn<IPointerDownHandler>(*down, [&](IPointerDownHandler& h) { h.OnPointerDown(s.data); });
    if (engine::GameObject* h = hitRef.Get()) {
        s.drag = GetEventHandler<IDragHandler>(*h);
        s.data.pointerDrag = s.drag.Get();
    }
}

void PointerHeld(PointerState& s, Vector2 position) {
    s.data.delta = position - s.last;
    s.data.position = position;
    // Updated before the early returns, so delta covers one frame even while the drag has not
    // begun.
    s.last = position;
    engine::GameObject* drag = s.drag.Get();
    if (!drag || s.data.delta == Vector2{}) return;
    if (!s.data.dragging) {
        // Straight-line distance from the press point, not the path travelled. Pressed at (100,
        // 100), a pointer at (106, 107) is about 9.2 away and waits; at (106, 108) it is exactly
        // 10 away and the drag begins.
        if ((position - s.data.pressPosition).Magnitude() < DRAG_THRESHOLD) return;
        s.data.dragging = true;
        ExecuteOn<IBeginDragHandler>(*drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(s.data); });
        // OnBeginDrag may have destroyed the object. Otherwise the same frame also delivers the
        // first OnDrag.
        if (!(drag = s.drag.Get())) return;
    }
    ExecuteOn<IDragHandler>(*drag, [&](IDragHandler& h) { h.OnDrag(s.data); });
}

// Delivers up, then click, then end of drag, and clears the state last because all three handlers
// receive s.data.
void PointerUp(PointerState& s, Vector2 position) {
    s.data.delta = position - s.last;
    s.data.position = position;
    engine::GameObject* over = TopmostHit(position);
    s.data.pointerEnter = over;
    Ref<engine::GameObject> overRef(over);
    if (engine::GameObject* press = s.press.Get())
        ExecuteOn<IPointerUpHandler>(*press, [&](IPointerUpHandler& h) { h.OnPointerUp(s.data); });
    // A click needs the release over the handler that took the press; a drag taken by another
    // object than the press cancels it.
    bool draggedElsewhere = s.data.dragging && s.drag.Get() != s.press.Get();
    // Both references are read again because OnPointerUp may have destroyed either object.
    if (engine::GameObject* press = s.press.Get(); press && !draggedElsewhere && overRef.Get()) {
        // If the press went to an object with only a down handler and an ancestor handles clicks,
        // the lookup finds the ancestor, which differs from the press, and no click is sent.
        if (GetEventHandler<IPointerClickHandler>(*overRef.Get()) == press)
            ExecuteOn<IPointerClickHandler>(*press, [&](IPointerClickHandler& h) { h.OnPointerClick(s.data); });
    }
    // dragging is set just before OnBeginDrag, so an end is not sent for a press that stayed below
    // the threshold.
    if (s.data.dragging)
        if (engine::GameObject* drag = s.drag.Get())
            ExecuteOn<IEndDragHandler>(*drag, [&](IEndDragHandler& h) { h.OnEndDrag(s.data); });
    s = {};
}

void ProcessPointer() {
    PointerState& s = State().pointer;
    // Leaves before Current(), which walks the scene objects, while no gesture is running.
    if (!s.down && !Input::GetMouseButtonDown(0)) return;  // nothing to deliver
    // Losing the event system in mid-gesture drops the gesture without up or end notifications.
    if (!EventSystem::Current()) {
        s = {};
        return;
    }
    Vector2 position = PointerPosition();
    if (Input::GetMouseButtonDown(0)) PointerDown(s, position);
    else if (s.down && Input::GetMouseButton(0)) PointerHeld(s, position);
    // Tested apart from the branch above, so a press and release reported in the same frame still
    // give both down and up.
    if (s.down && Input::GetMouseButtonUp(0)) PointerUp(s, position);
}

void Install() {
    Reset();
    State().hook = Loop::AddHook(Phase::Pointer, ProcessPointer);
}

void Teardown() {
    Reset();
    State().hook = -1;
}

}  // namespace

EventSystem* EventSystem::Current() {
    EventSystem* found = nullptr;
    auto look = [&](Scene& scene) {
        scene.ForEachObject([&](engine::GameObject& o) {
            // The callback cannot stop the walk, so this test on found is what makes the first
            // match win.
            if (found || !o.ActiveInHierarchy()) return;
            for (EventSystem* e : o.GetComponents<EventSystem>())
                if (e->Enabled()) {
                    found = e;
                    return;
                }
        });
    };
    look(SceneManager::ActiveScene());
    if (!found) look(SceneManager::PersistentScene());
    return found;
}

std::vector<RaycastResult> EventSystem::Raycast(Vector2 screenPoint) {
    struct Hit {
        int layer, order, index;
        Graphic* graphic;
    };
    std::vector<Hit> hits;
    int index = 0;
    auto collect = [&](Scene& scene) {
        scene.ForEachObject([&](engine::GameObject& o) {
            // Counted before the active check and carried on into the persistent scene, whose
            // objects therefore come out on top of the active scene's at equal layer and order.
            ++index;
            if (!o.ActiveInHierarchy()) return;
            for (Graphic* g : o.GetComponents<Graphic>()) {
                if (!g->IsRaycastHit(screenPoint)) continue;
                // IsRaycastHit has already required a canvas, so Canvas() is not null here.
                const Canvas* sorting = g->Canvas()->SortingCanvas();
                hits.push_back({sorting->SortingLayerValue(), sorting->SortingOrder(), index, g});
            }
        });
    };
    collect(SceneManager::ActiveScene());
    collect(SceneManager::PersistentScene());
    // Descending by layer, order, then index: (0,0,5), (0,1,2), (0,0,9) become (0,1,2), (0,0,9),
    // (0,0,5). Graphics on one object share an index, and the stable sort keeps their component
    // order.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        return std::tie(a.layer, a.order, a.index) > std::tie(b.layer, b.order, b.index);
    });
    std::vector<RaycastResult> results;
    // depth is the result count before the insertion, hence 0, 1, 2 and so on.
    for (const Hit& h : hits)
        results.push_back({Ref<engine::GameObject>(h.graphic->GameObject()), h.graphic, static_cast<int>(results.size())});
    return results;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    auto hits = Raycast(eventData.position);
    // Depths of the appended hits start at 0 again, whatever results already holds.
    results.insert(results.end(), hits.begin(), hits.end());
}

bool EventSystem::IsPointerOverGameObject() const { return !Raycast(PointerPosition()).empty(); }

engine::GameObject* EventSystem::CurrentPressed() const {
    // Reads the shared state, so the answer is the same for every EventSystem instance. It is also
    // nullptr when the press found no handler.
    const PointerState& s = State().pointer;
    return s.down ? s.press.Get() : nullptr;
}

ZERBIN_REGISTER_COMPONENT(EventSystem)

}  // namespace engine

ZERBIN_ENGINE_SYSTEM(UiEvents, engine::Install, engine::Teardown)
