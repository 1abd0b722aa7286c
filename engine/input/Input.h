#pragma once
// Touches, pointer, device motion, orientation and keys, as sampled at the start of each frame.
// Everything comes through InputInjector, which play scripts and the window both use.
//
// Sampling rules (the Input phase of each frame):
// - Injected events queue up and are applied, in order, at the next sampling.
// - A finger or key changes state at most once per frame: a down and an up injected in the same
//   gap give Began (or key down) in one frame and Ended (key up) in the next, so no tap is lost.
//   Several moves of one finger in a gap merge into one Moved; a move right after Began, or an up
//   right after Moved, waits for the next frame. When an event has to wait, every event queued
//   after it waits too, so the order between fingers is kept.
// - A touch reports Stationary in frames without a change and is removed in the frame after its
//   Ended or Canceled.
// - The pointer (mouse button 0) follows the primary finger: the finger that went down while no
//   other was down. It is held from that finger's Began frame until its Ended/Canceled frame; a
//   second finger never takes over the pointer. Mouse events drive the pointer likewise when no
//   finger does, without making touches.
// - Acceleration and orientation take the value last set, from the next sampling on.
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;       // screen pixels, origin bottom-left
    Vector2 deltaPosition;  // since the last frame
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

enum class DeviceOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };

enum class KeyCode { None, Escape, Space, Return, Backspace };

class Input {
public:
    // Current touches in the order their fingers went down (ended ones for their last frame).
    static int TouchCount();
    // The touch at `index` of Touches(); an index out of range gives a default Touch.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& Touches();
    // When false, a finger going down while another is down is ignored.
    static inline bool multiTouchEnabled = true;

    // The pointer: button 0 is the mouse's left button or the primary finger.
    static bool GetMouseButton(int button);      // held
    static bool GetMouseButtonDown(int button);  // went down this frame
    static bool GetMouseButtonUp(int button);    // went up this frame
    static Vector3 MousePosition();              // screen pixels, z = 0; kept after release

    static Vector3 Acceleration();  // in g; (0, 0, -1) lying face up until set
    static DeviceOrientation Orientation();  // Portrait until set

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
};

// Feeds input; takes effect at the next frame's input sampling.
class InputInjector {
public:
    static void FingerDown(int fingerId, Vector2 screenPosition);
    static void FingerMove(int fingerId, Vector2 screenPosition);
    static void FingerUp(int fingerId);
    static void FingerCancel(int fingerId);
    // A mouse (the window): buttons 0 to 2 and the pointer position, without touches.
    static void MouseMove(Vector2 screenPosition);
    static void MouseDown(int button, Vector2 screenPosition);
    static void MouseUp(int button, Vector2 screenPosition);
    static void SetAcceleration(Vector3 g);
    static void SetOrientation(DeviceOrientation orientation);
    static void KeyDown(KeyCode key);
    static void KeyUp(KeyCode key);
    // The back key pressed now and released in the following frame.
    static void PressBack();
    // Events injected but not applied yet.
    static int PendingCount();
};

// The screen in pixels (portrait by default).
struct Screen {
    static inline int width = 1080;
    static inline int height = 1920;
    static inline float dpi = 420;
};

}  // namespace engine
