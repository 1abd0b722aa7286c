/*
 * Turns injected events into the touch, pointer, button and key state that game code reads during
 * a frame. InputInjector only appends to a queue or stores a pending sensor value. Sample, hooked
 * into the Input phase, clears the previous frame's edges and then applies queued events until one
 * has to wait. Injector, sampling and getters share the single InputState behind State(), which
 * has no lock, so they belong on one thread.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <deque>
#include <optional>
#include <utility>

#include "engine/Loop.h"
#include "engine/Runtime.h"

namespace engine {
namespace {

constexpr int MOUSE_BUTTONS = 3;
// Relies on Backspace being the last enumerator: its value 4 gives 5 slots. A key added after it
// would fail the range checks and its events would be dropped.
constexpr int KEY_COUNT = static_cast<int>(KeyCode::Backspace) + 1;

enum class EventKind { FingerDown, FingerMove, FingerUp, FingerCancel, MouseMove, MouseDown, MouseUp, KeyDown, KeyUp };

struct InputEvent {
    EventKind kind;
    int id = 0;  // finger id, mouse button or key
    Vector2 position;
};

// What happened to a finger, button or key in the current sampling.
enum class Change { None, Down, Moved, Up };

struct ButtonState {
    bool held = false;
    bool down = false;  // this frame
    bool up = false;    // this frame
};

// held lasts from frame to frame, while down, up and the Change arrays describe one sampling only.
// touches and touchChanges share indices, so an entry added to or removed from one must be matched
// in the other.
struct InputState {
    std::deque<InputEvent> queue;
    std::vector<Touch> touches;
    std::vector<Change> touchChanges;  // parallel to touches, for the current sampling
    int primaryFinger = -1;
    bool primaryChanged = false;  // the primary finger went down or up this sampling
    std::array<ButtonState, MOUSE_BUTTONS> mouse{};
    std::array<Change, MOUSE_BUTTONS> mouseChanges{};
    Vector3 mousePosition;
    std::array<ButtonState, KEY_COUNT> keys{};
    std::array<Change, KEY_COUNT> keyChanges{};
    Vector3 acceleration{0, 0, -1};
    DeviceOrientation orientation = DeviceOrientation::Portrait;
    std::optional<Vector3> pendingAcceleration;
    std::optional<DeviceOrientation> pendingOrientation;
};

InputState& State() {
    static InputState s;
    return s;
}

int FindTouch(int fingerId) {
    auto& t = State().touches;
    for (size_t i = 0; i < t.size(); ++i)
        if (t[i].fingerId == fingerId) return static_cast<int>(i);
    return -1;
}

bool Finished(const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }

// Drops the touches that ended last frame and clears every one-frame mark. Survivors keep their
// order, and their delta restarts at zero so that the moves of this sampling can add up in it.
void BeginFrame() {
    auto& s = State();
    std::vector<Touch> kept;
    for (auto& t : s.touches) {
        if (Finished(t)) continue;
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
        kept.push_back(t);
    }
    s.touches = std::move(kept);
    s.touchChanges.assign(s.touches.size(), Change::None);
    s.primaryChanged = false;
    for (auto& b : s.mouse) b.down = b.up = false;
    s.mouseChanges.fill(Change::None);
    for (auto& k : s.keys) k.down = k.up = false;
    s.keyChanges.fill(Change::None);
}

void PointerDown(Vector2 position) {
    auto& s = State();
    s.mouse[0].held = true;
    s.mouse[0].down = true;
    s.mousePosition = position;
}

void PointerUp() {
    auto& s = State();
    s.mouse[0].held = false;
    s.mouse[0].up = true;
}

// Applies one event; false when it has to wait for the next frame.
bool Apply(const InputEvent& e) {
    // Returning false must leave the state untouched, because Sample keeps the event at the front
    // of the queue and applies it again next frame. Returning true consumes the event, even when
    // it was ignored.
    auto& s = State();
    switch (e.kind) {
        case EventKind::FingerDown: {
            int i = FindTouch(e.id);
            if (i >= 0) {
                if (s.touchChanges[i] != Change::None || Finished(s.touches[i])) return false;
                // Down on a finger that is already down: a move.
                return Apply(InputEvent{EventKind::FingerMove, e.id, e.position});
            }
            bool othersDown = std::any_of(s.touches.begin(), s.touches.end(),
                                          [](const Touch& t) { return !Finished(t); });
            if (!Input::multiTouchEnabled && othersDown) return true;  // ignored
            // A finger leads the pointer only if nothing else holds it. With fingers 1 and 2 down,
            // lifting 1 doesn't promote 2, and a finger 3 put down while 2 remains doesn't lead
            // either.
            bool becomesPrimary = s.primaryFinger < 0 && !othersDown && !s.mouse[0].held;
            // Button 0 may change once per sampling, whoever drives it: primaryChanged covers
            // fingers and mouseChanges[0] covers the mouse. If finger 1 lifts and finger 2 lands
            // in the same gap, finger 2 begins a frame later, so the release and the new press
            // stay apart.
            if (becomesPrimary && (s.primaryChanged || s.mouseChanges[0] != Change::None)) return false;
            s.touches.push_back(Touch{e.id, e.position, {}, TouchPhase::Began, 1});
            s.touchChanges.push_back(Change::Down);
            if (becomesPrimary) {
                s.primaryFinger = e.id;
                s.primaryChanged = true;
                PointerDown(e.position);
            }
            return true;
        }
        case EventKind::FingerMove: {
            int i = FindTouch(e.id);
            if (i < 0) return true;  // not down: nothing to move
            Change& c = s.touchChanges[i];
            // After Up the move waits as well; by the next frame the touch is gone and the move is
            // discarded.
            if (c == Change::Down || c == Change::Up) return false;
            Touch& t = s.touches[i];
            if (e.position == t.position) return true;
            // Recovers where the finger was at the start of the frame, so merged moves give one
            // total delta. From x = 100, moves to 110 and then 130 both find start 100, leaving a
            // delta of 30.
            Vector2 start = t.position - t.deltaPosition;
            t.position = e.position;
            t.deltaPosition = e.position - start;
            t.phase = TouchPhase::Moved;
            c = Change::Moved;
            if (s.primaryFinger == e.id) s.mousePosition = e.position;
            return true;
        }
        case EventKind::FingerUp:
        case EventKind::FingerCancel: {
            int i = FindTouch(e.id);
            if (i < 0) return true;
            // Waiting here lets a frame report Began or Moved before the touch ends. It also means
            // an ending touch has a zero delta.
            if (s.touchChanges[i] != Change::None) return false;
            s.touches[i].phase = e.kind == EventKind::FingerUp ? TouchPhase::Ended : TouchPhase::Canceled;
            s.touchChanges[i] = Change::Up;
            if (s.primaryFinger == e.id) {
                s.primaryFinger = -1;
                s.primaryChanged = true;
                PointerUp();
            }
            return true;
        }
        case EventKind::MouseMove:
            if (s.primaryFinger < 0) s.mousePosition = e.position;
            return true;
        // While a finger leads, events for button 0 are consumed without effect. If that finger
        // lifted in this very sampling they wait a frame instead, so two changes of the button
        // don't fall together.
        case EventKind::MouseDown:
        case EventKind::MouseUp: {
            if (e.id < 0 || e.id >= MOUSE_BUTTONS) return true;
            bool down = e.kind == EventKind::MouseDown;
            // Button 0 is the primary finger's while one is down.
            if (e.id == 0 && (s.primaryFinger >= 0 || s.primaryChanged)) return s.primaryFinger >= 0;
            ButtonState& b = s.mouse[static_cast<size_t>(e.id)];
            Change& c = s.mouseChanges[static_cast<size_t>(e.id)];
            // A repeated press or stray release moves the pointer but raises no down or up edge.
            if (b.held == down) {
                s.mousePosition = e.position;
                return true;
            }
            if (c != Change::None) return false;
            s.mousePosition = e.position;
            b.held = down;
            (down ? b.down : b.up) = true;
            c = down ? Change::Down : Change::Up;
            return true;
        }
        case EventKind::KeyDown:
        case EventKind::KeyUp: {
            // Id 0 is KeyCode::None, which is never recorded as pressed.
            if (e.id <= 0 || e.id >= KEY_COUNT) return true;
            bool down = e.kind == EventKind::KeyDown;
            ButtonState& k = s.keys[static_cast<size_t>(e.id)];
            Change& c = s.keyChanges[static_cast<size_t>(e.id)];
            if (k.held == down) return true;  // repeat or stray release
            if (c != Change::None) return false;
            k.held = down;
            (down ? k.down : k.up) = true;
            c = down ? Change::Down : Change::Up;
            return true;
        }
    }
    return true;
}

// BeginFrame has to come first: it clears every condition that makes Apply refuse, so the front
// event is always consumed and the queue can't get stuck. Sensor values skip the queue and may
// take effect before events that are still waiting.
void Sample() {
    auto& s = State();
    BeginFrame();
    while (!s.queue.empty()) {
        if (!Apply(s.queue.front())) break;
        s.queue.pop_front();
    }
    if (s.pendingAcceleration) s.acceleration = *std::exchange(s.pendingAcceleration, std::nullopt);
    if (s.pendingOrientation) s.orientation = *std::exchange(s.pendingOrientation, std::nullopt);
}

void Push(EventKind kind, int id, Vector2 position = {}) { State().queue.push_back(InputEvent{kind, id, position}); }

// Starts from a blank state, so events injected before this point are lost.
void Install() {
    State() = InputState{};
    Input::multiTouchEnabled = true;
    Screen::width = 1080;
    Screen::height = 1920;
    Screen::dpi = 420;
    Loop::AddHook(Phase::Input, Sample);
}

void Teardown() { State() = InputState{}; }

bool ValidButton(int button) { return button >= 0 && button < MOUSE_BUTTONS; }
// None and out-of-range keys get a shared, never-pressed state, so callers can read its fields
// without a check.
const ButtonState& Key(KeyCode key) {
    static const ButtonState none{};
    int i = static_cast<int>(key);
    return i > 0 && i < KEY_COUNT ? State().keys[static_cast<size_t>(i)] : none;
}

}  // namespace

ZERBIN_ENGINE_SYSTEM(Input, Install, Teardown)

int Input::TouchCount() { return static_cast<int>(State().touches.size()); }

Touch Input::GetTouch(int index) {
    auto& t = State().touches;
    if (index < 0 || index >= static_cast<int>(t.size())) return Touch{};
    return t[static_cast<size_t>(index)];
}

// Refers to the live list, which the next sampling changes; copy it to keep a frame's touches.
const std::vector<Touch>& Input::Touches() { return State().touches; }

// The validity test must come first, since a negative button cast to size_t would index far
// outside the array.
bool Input::GetMouseButton(int button) { return ValidButton(button) && State().mouse[static_cast<size_t>(button)].held; }
bool Input::GetMouseButtonDown(int button) {
    return ValidButton(button) && State().mouse[static_cast<size_t>(button)].down;
}
bool Input::GetMouseButtonUp(int button) { return ValidButton(button) && State().mouse[static_cast<size_t>(button)].up; }
Vector3 Input::MousePosition() { return State().mousePosition; }

Vector3 Input::Acceleration() { return State().acceleration; }
DeviceOrientation Input::Orientation() { return State().orientation; }

bool Input::GetKey(KeyCode key) { return Key(key).held; }
bool Input::GetKeyDown(KeyCode key) { return Key(key).down; }
bool Input::GetKeyUp(KeyCode key) { return Key(key).up; }

void InputInjector::FingerDown(int fingerId, Vector2 p) { Push(EventKind::FingerDown, fingerId, p); }
void InputInjector::FingerMove(int fingerId, Vector2 p) { Push(EventKind::FingerMove, fingerId, p); }
void InputInjector::FingerUp(int fingerId) { Push(EventKind::FingerUp, fingerId); }
void InputInjector::FingerCancel(int fingerId) { Push(EventKind::FingerCancel, fingerId); }
void InputInjector::MouseMove(Vector2 p) { Push(EventKind::MouseMove, 0, p); }
void InputInjector::MouseDown(int button, Vector2 p) { Push(EventKind::MouseDown, button, p); }
void InputInjector::MouseUp(int button, Vector2 p) { Push(EventKind::MouseUp, button, p); }
// Overwrites a value not yet sampled, so only the last one set in a gap is seen.
void InputInjector::SetAcceleration(Vector3 g) { State().pendingAcceleration = g; }
void InputInjector::SetOrientation(DeviceOrientation o) { State().pendingOrientation = o; }
void InputInjector::KeyDown(KeyCode key) { Push(EventKind::KeyDown, static_cast<int>(key)); }
void InputInjector::KeyUp(KeyCode key) { Push(EventKind::KeyUp, static_cast<int>(key)); }
// Both events are queued at once; the release is refused in the sampling that applies the press.
void InputInjector::PressBack() {
    KeyDown(KeyCode::Escape);
    KeyUp(KeyCode::Escape);
}
int InputInjector::PendingCount() { return static_cast<int>(State().queue.size()); }

}  // namespace engine
