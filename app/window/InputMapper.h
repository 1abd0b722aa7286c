#pragma once
// The window's mouse and keyboard as the phone's touches, motion and keys (through
// engine::InputInjector). The keys are listed in README.md ("Window keys").
//   - left button: finger 0;
//   - right button held and dragged: two fingers mirrored about the point pressed (pinch by
//     moving away or toward it, rotate by circling it);
//   - Z / X held: two fingers about the pointer pinch in / out; Q / E held: they turn
//     counter-clockwise / clockwise;
//   - Escape: the back key; Space, Return, Backspace: those keys;
//   - S: a shake; 1 to 4: portrait, upside down, landscape left, landscape right;
//   - arrow keys held: the device tilts that way.
// Positions are in the game's logical screen with the origin at the top left, as the window
// reports them; they are turned bottom-up and clamped to the screen here.
#include <array>
#include <set>

#include "engine/Math.h"

namespace app::window {

enum class Key {
    Back, Space, Return, Backspace,
    Shake, Portrait, UpsideDown, LandscapeLeft, LandscapeRight,
    TiltLeft, TiltRight, TiltUp, TiltDown,
    PinchIn, PinchOut, TurnLeft, TurnRight,
};

class InputMapper {
public:
    static constexpr float GESTURE_HALF_SPAN = 120;      // pixels from the centre to each finger
    static constexpr float PINCH_FACTOR_PER_SECOND = 2;  // distance x2 (or /2) per second held
    static constexpr float TURN_DEGREES_PER_SECOND = 90;
    static constexpr float TILT_G = 0.6f;
    static constexpr float SHAKE_G = 4;
    static constexpr double SHAKE_SECONDS = 0.5;

    // button: 0 left, 1 middle, 2 right.
    void MouseDown(int button, engine::Vector2 topLeftPosition);
    void MouseUp(int button, engine::Vector2 topLeftPosition);
    void MouseMove(engine::Vector2 topLeftPosition);
    void KeyDown(Key key);
    void KeyUp(Key key);
    // Lifts every finger and key (the window lost focus).
    void ReleaseAll();
    // While blocked (a full-screen ad covers the game) new presses are ignored; fingers already
    // down still move and lift.
    void SetBlocked(bool blocked) { _blocked = blocked; }

    // Once per frame before the engine's frame: held keys move the fingers and tilt, shakes run.
    void Frame(double realSeconds);

    bool FingerDown(int finger) const { return finger == 0 ? _finger0 : _finger1; }

private:
    enum class Mode { None, Mouse, MirrorDrag, KeyGesture };
    static engine::Vector2 ToScreen(engine::Vector2 topLeft);
    void PlaceGesture();
    void EndGesture();
    engine::Vector3 Tilt() const;
    bool GestureKeyHeld() const;

    Mode _mode = Mode::None;
    bool _blocked = false;
    bool _finger0 = false, _finger1 = false;
    engine::Vector2 _pointer{540, 960};  // bottom-up screen pixels
    engine::Vector2 _centre;             // gesture centre
    engine::Vector2 _offset;             // finger 0 minus the centre (finger 1 is opposite)
    engine::Vector2 _pressPoint;         // where the right button went down
    std::array<engine::Vector2, 2> _placed{};  // where the gesture's fingers are
    std::set<Key> _held;
    double _shakeLeft = 0;
    int _shakeFrame = 0;
};

}  // namespace app::window
