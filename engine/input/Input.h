#pragma once
// Touches, pointer, device motion, orientation and keys, as sampled at the start of each frame.
// Everything comes through InputInjector, which play scripts and the window both use.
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
    static int TouchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& Touches();
    static inline bool multiTouchEnabled = true;

    // The pointer: button 0 is the mouse's left button or the first finger.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 MousePosition();  // screen pixels

    static Vector3 Acceleration();  // in g
    static DeviceOrientation Orientation();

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
    static void SetAcceleration(Vector3 g);
    static void SetOrientation(DeviceOrientation orientation);
    static void KeyDown(KeyCode key);
    static void KeyUp(KeyCode key);
    // The back key pressed now and released in the following frame.
    static void PressBack();
};

// The screen in pixels (portrait by default).
struct Screen {
    static inline int width = 1080;
    static inline int height = 1920;
    static inline float dpi = 420;
};

}  // namespace engine
