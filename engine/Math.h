/*
 * Value types for positions, colours and rotations, plus scalar helpers for interpolation and
 * angles. Arithmetic returns new values and only the compound operators change their operand, so
 * everything here can be passed and copied freely. Angles are in degrees at the interface; DEG2RAD
 * and RAD2DEG bridge to the radians of the standard trigonometric functions. Matrix3 and Mathf
 * meet in ToEuler, which passes its results through NormalizeAngle.
 */
#pragma once
// Vectors, colours and the small amount of linear algebra the engine needs.
#include <algorithm>
#include <cmath>

namespace engine {

constexpr float PI = 3.14159265358979323846f;
constexpr float DEG2RAD = PI / 180.0f;
constexpr float RAD2DEG = 180.0f / PI;

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    // Exact comparison per component, with no tolerance, so results that differ only by rounding
    // compare unequal.
    constexpr bool operator==(const Vector2&) const = default;
    float Magnitude() const { return std::sqrt(x * x + y * y); }
    float SqrMagnitude() const { return x * x + y * y; }
    Vector2 Normalized() const {
        float m = Magnitude();
        // Vectors of length 1e-5 or less give the zero vector, which avoids dividing by zero;
        // callers can't rely on the result having length 1.
        return m > 1e-5f ? *this / m : Vector2{};
    }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        return a + (b - a) * t;
    }
    // Steps at most maxDelta along the straight line and never overshoots: from (0, 0) towards (3,
    // 4) with maxDelta 2, the distance is 5 and the result is (1.2, 1.6). A negative maxDelta
    // moves away from the target.
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDelta) {
        Vector2 d = target - current;
        float m = d.Magnitude();
        // The zero test matters when maxDelta is negative: the first test then fails and d / m
        // would divide by zero.
        if (m <= maxDelta || m == 0) return target;
        return current + d / m * maxDelta;
    }
};
constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: mirrors the engine's conversion
    // Implicit and drops z, so a Vector3 passed to Vector2::Distance is measured in the xy plane
    // only.
    constexpr operator Vector2() const { return {x, y}; }
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    constexpr bool operator==(const Vector3&) const = default;
    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    float SqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 Normalized() const {
        // The length includes z; to get a unit direction in the xy plane, convert to Vector2
        // before normalizing.
        float m = Magnitude();
        return m > 1e-5f ? *this / m : Vector3{};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        return a + (b - a) * t;
    }
    // Accepts t outside 0 to 1 and extrapolates: t = 1.2 ends 20% beyond b, as overshooting easing
    // curves need.
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
        Vector3 d = target - current;
        float m = d.Magnitude();
        if (m <= maxDelta || m == 0) return target;
        return current + d / m * maxDelta;
    }
    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
};
constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

struct Color {
    // A default colour is opaque white, not transparent; Clear() gives zero alpha.
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    static Color Lerp(Color x, Color y, float t) {
        // The clamp keeps the result between the two colours; alpha is blended like the other
        // channels.
        t = std::clamp(t, 0.0f, 1.0f);
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
                x.a + (y.a - x.a) * t};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

// Row-major 3x3 matrix, used for rotations.
struct Matrix3 {
    // Starts as the identity. FromEuler relies on this, since it fills in only the four entries of
    // each axis rotation.
    float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Vector3 operator*(Vector3 v) const {
        return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
                m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
                m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
    }
    // The right-hand matrix acts first on a vector: (a * b) * v equals a * (b * v). Swapping the
    // operands generally gives a different rotation.
    Matrix3 operator*(const Matrix3& o) const {
        Matrix3 r;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
        return r;
    }
    // For a pure rotation the transpose is also the inverse, so it undoes the turn.
    Matrix3 Transposed() const {
        Matrix3 r;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) r.m[i][j] = m[j][i];
        return r;
    }
    // Rotation from Euler angles in degrees, applied z first, then x, then y.
    static Matrix3 FromEuler(Vector3 euler);
    // Euler angles in degrees (each in [0, 360)) of a pure rotation matrix.
    Vector3 ToEuler() const;
};

namespace Mathf {
// Wraps t into the range from 0 to length, negatives included: Repeat(-30, 360) takes floor as -1
// and gives 330. The length must be positive. Rounding can yield length itself, hence the extra
// check in NormalizeAngle.
inline float Repeat(float t, float length) {
    return std::clamp(t - std::floor(t / length) * length, 0.0f, length);
}
// An angle in degrees brought into [0, 360).
inline float NormalizeAngle(float a) {
    // A tiny negative angle such as -1e-9 becomes 360 after float rounding, and the next line
    // folds that to 0.
    float r = Repeat(a, 360.0f);
    return r >= 360.0f ? 0.0f : r;
}
// Shortest signed turn from current to target, in (-180, 180]: 350 to 10 gives 20, and 10 to 350
// wraps to 340, then gives -20.
inline float DeltaAngle(float current, float target) {
    float d = Repeat(target - current, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return d;
}
inline float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }
// Where v lies between a and b, as a fraction. It also works when a exceeds b: InverseLerp(10, 0,
// 2.5) is 0.75. Equal ends give 0 instead of dividing by zero.
inline float InverseLerp(float a, float b, float v) {
    return a != b ? std::clamp((v - a) / (b - a), 0.0f, 1.0f) : 0.0f;
}
inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
// The tolerance is relative for large values and never drops below 8e-6, so numbers near zero can
// still match. The relative part takes over above magnitude 8; at 1000 it is about 0.001.
inline bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f * 8);
}
}  // namespace Mathf

}  // namespace engine
