/*
 * Turns mouse and key events into finger, key and acceleration calls on engine::InputInjector. One
 * mode at a time owns the fingers: a press takes it only when it is None, and the matching release
 * or ReleaseAll gives it back, so a mouse drag and a two-finger gesture never mix. Events update
 * the pointer, the held keys and the gesture's centre and offset; Frame then reads the held keys
 * to carry pinches, turns and shakes on with time.
 */
#include "app/window/InputMapper.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"

namespace app::window {
namespace {

using engine::InputInjector;
using engine::Vector2;

// Measured from the centre to one finger, so the two stay 8 pixels apart before clamping to the
// screen.
constexpr float MIN_HALF_SPAN = 4;  // fingers never meet

Vector2 ClampToScreen(Vector2 p) {
    float w = static_cast<float>(engine::Screen::width), h = static_cast<float>(engine::Screen::height);
    return {std::clamp(p.x, 0.0f, w), std::clamp(p.y, 0.0f, h)};
}

// Positive degrees turn counter-clockwise because y points up: (1, 0) turned by 90 becomes (0, 1).
Vector2 Rotate(Vector2 v, float degrees) {
    float r = degrees * engine::DEG2RAD;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

Vector2 InputMapper::ToScreen(Vector2 topLeft) {
    return ClampToScreen({topLeft.x, static_cast<float>(engine::Screen::height) - topLeft.y});
}

// Puts both fingers down on the first call of a gesture and moves them afterwards, staying silent
// when neither has moved. Each finger is clamped by itself, so near an edge they are no longer
// mirrored, while _offset keeps its unclamped value.
void InputMapper::PlaceGesture() {
    Vector2 a = ClampToScreen(_centre + _offset);
    Vector2 b = ClampToScreen(_centre - _offset);
    if (!_finger0) {
        InputInjector::FingerDown(0, a);
        InputInjector::FingerDown(1, b);
        _finger0 = _finger1 = true;
    } else if (!(a == _placed[0] && b == _placed[1])) {
        InputInjector::FingerMove(0, a);
        InputInjector::FingerMove(1, b);
    }
    _placed = {a, b};
}

void InputMapper::EndGesture() {
    if (_finger0) InputInjector::FingerUp(0);
    if (_finger1) InputInjector::FingerUp(1);
    _finger0 = _finger1 = false;
    _mode = Mode::None;
}

// The pointer is stored even when the press is ignored, since a key gesture later takes it as its
// centre.
void InputMapper::MouseDown(int button, Vector2 topLeftPosition) {
    _pointer = ToScreen(topLeftPosition);
    if (_blocked || _mode != Mode::None) return;
    if (button == 0) {
        _mode = Mode::Mouse;
        _finger0 = true;
        InputInjector::FingerDown(0, _pointer);
    } else if (button == 2) {
        _mode = Mode::MirrorDrag;
        _pressPoint = _pointer;
        _centre = _pointer;
        _offset = {GESTURE_HALF_SPAN, 0};
        PlaceGesture();
    }
}

void InputMapper::MouseUp(int button, Vector2 topLeftPosition) {
    _pointer = ToScreen(topLeftPosition);
    if (button == 0 && _mode == Mode::Mouse) {
        // FingerUp takes no position, so the finger is first brought to the release point.
        InputInjector::FingerMove(0, _pointer);
        InputInjector::FingerUp(0);
        _finger0 = false;
        _mode = Mode::None;
    } else if (button == 2 && _mode == Mode::MirrorDrag) {
        EndGesture();
    }
}

void InputMapper::MouseMove(Vector2 topLeftPosition) {
    _pointer = ToScreen(topLeftPosition);
    if (_mode == Mode::Mouse) {
        InputInjector::FingerMove(0, _pointer);
    } else if (_mode == Mode::MirrorDrag) {
        // Starts at the half span, so the fingers do not jump when the drag begins. Dragging 60
        // pixels left gives (60, 0), half the starting distance.
        Vector2 offset = _pointer - _pressPoint + Vector2{GESTURE_HALF_SPAN, 0};
        if (offset.Magnitude() < MIN_HALF_SPAN) offset = offset.Normalized() * MIN_HALF_SPAN;
        // Catches an offset of zero length, which has no direction to stretch along.
        if (offset.Magnitude() < MIN_HALF_SPAN) offset = {MIN_HALF_SPAN, 0};
        _offset = offset;
        PlaceGesture();
    }
}

bool InputMapper::GestureKeyHeld() const {
    return _held.count(Key::PinchIn) || _held.count(Key::PinchOut) || _held.count(Key::TurnLeft) ||
           _held.count(Key::TurnRight);
}

// Gravity as a unit vector: x and y come from the held arrows, opposite arrows cancel, and z takes
// what is left. Right alone gives (0.6, 0, -0.8).
engine::Vector3 InputMapper::Tilt() const {
    float x = (_held.count(Key::TiltRight) ? TILT_G : 0) - (_held.count(Key::TiltLeft) ? TILT_G : 0);
    float y = (_held.count(Key::TiltUp) ? TILT_G : 0) - (_held.count(Key::TiltDown) ? TILT_G : 0);
    float z = -std::sqrt(std::max(0.0f, 1 - x * x - y * y));
    return {x, y, z};
}

void InputMapper::KeyDown(Key key) {
    if (_held.count(key)) return;  // key repeat
    _held.insert(key);
    switch (key) {
        case Key::Back: InputInjector::PressBack(); break;
        case Key::Space: InputInjector::KeyDown(engine::KeyCode::Space); break;
        case Key::Return: InputInjector::KeyDown(engine::KeyCode::Return); break;
        case Key::Backspace: InputInjector::KeyDown(engine::KeyCode::Backspace); break;
        case Key::Shake:
            _shakeLeft = SHAKE_SECONDS;
            _shakeFrame = 0;
            break;
        case Key::Portrait: InputInjector::SetOrientation(engine::DeviceOrientation::Portrait); break;
        case Key::UpsideDown: InputInjector::SetOrientation(engine::DeviceOrientation::PortraitUpsideDown); break;
        case Key::LandscapeLeft: InputInjector::SetOrientation(engine::DeviceOrientation::LandscapeLeft); break;
        case Key::LandscapeRight: InputInjector::SetOrientation(engine::DeviceOrientation::LandscapeRight); break;
        case Key::TiltLeft:
        case Key::TiltRight:
        case Key::TiltUp:
        case Key::TiltDown:
            // During a shake Frame owns the acceleration; it sends the tilt of the keys then held
            // when the shake ends.
            if (_shakeLeft <= 0) InputInjector::SetAcceleration(Tilt());
            break;
        case Key::PinchIn:
        case Key::PinchOut:
        case Key::TurnLeft:
        case Key::TurnRight:
            if (_mode == Mode::None && !_blocked) {
                _mode = Mode::KeyGesture;
                _centre = _pointer;
                _offset = {GESTURE_HALF_SPAN, 0};
                PlaceGesture();
            }
            break;
    }
}

void InputMapper::KeyUp(Key key) {
    if (!_held.erase(key)) return;
    switch (key) {
        case Key::Space: InputInjector::KeyUp(engine::KeyCode::Space); break;
        case Key::Return: InputInjector::KeyUp(engine::KeyCode::Return); break;
        case Key::Backspace: InputInjector::KeyUp(engine::KeyCode::Backspace); break;
        case Key::TiltLeft:
        case Key::TiltRight:
        case Key::TiltUp:
        case Key::TiltDown:
            if (_shakeLeft <= 0) InputInjector::SetAcceleration(Tilt());
            break;
        case Key::PinchIn:
        case Key::PinchOut:
        case Key::TurnLeft:
        case Key::TurnRight:
            // With several gesture keys down, the fingers lift only when the last one is released.
            if (_mode == Mode::KeyGesture && !GestureKeyHeld()) EndGesture();
            break;
        default: break;
    }
}

// Each KeyUp erases its key from _held, which ends the loop. Key gestures normally end there,
// leaving a mouse mode to be closed below.
void InputMapper::ReleaseAll() {
    while (!_held.empty()) KeyUp(*_held.begin());
    if (_mode == Mode::Mouse) {
        InputInjector::FingerUp(0);
        _finger0 = false;
        _mode = Mode::None;
    } else if (_mode != Mode::None) {
        EndGesture();
    }
}

void InputMapper::Frame(double realSeconds) {
    float dt = static_cast<float>(std::max(realSeconds, 0.0));
    if (_mode == Mode::KeyGesture) {
        float span = _offset.Magnitude();
        // Exponential growth makes the pinch independent of frame rate: half a second of PinchOut
        // takes a span of 120 to about 170, in one step or many. Holding both pinch keys cancels
        // out.
        float grow = std::pow(PINCH_FACTOR_PER_SECOND, dt);
        if (_held.count(Key::PinchOut)) span *= grow;
        if (_held.count(Key::PinchIn)) span /= grow;
        span = std::clamp(span, MIN_HALF_SPAN, static_cast<float>(engine::Screen::height));
        float turn = ((_held.count(Key::TurnLeft) ? 1.0f : 0.0f) - (_held.count(Key::TurnRight) ? 1.0f : 0.0f)) *
                     TURN_DEGREES_PER_SECOND * dt;
        _offset = Rotate(_offset.Normalized(), turn) * span;
        PlaceGesture();
    }
    if (_shakeLeft > 0) {
        engine::Vector3 tilt = Tilt();
        // Time is taken off before the jolt is sent. With frames of 0.125 s the x values are 4,
        // -4, 4, and the fourth frame restores the tilt.
        _shakeLeft -= realSeconds;
        if (_shakeLeft > 0) {
            float s = (_shakeFrame++ % 2 == 0) ? SHAKE_G : -SHAKE_G;
            InputInjector::SetAcceleration({s, -s * 0.5f, tilt.z});
        } else {
            InputInjector::SetAcceleration(tilt);
        }
    }
}

}  // namespace app::window
