/*
 * Builds a rotation matrix from Euler angles in degrees and recovers the angles from one. ToEuler
 * depends on the exact product order ry * rx * rz, so the two functions must change together.
 */
#include "engine/Math.h"

namespace engine {

Matrix3 Matrix3::FromEuler(Vector3 e) {
    const float x = e.x * DEG2RAD, y = e.y * DEG2RAD, z = e.z * DEG2RAD;
    const float cx = std::cos(x), sx = std::sin(x);
    const float cy = std::cos(y), sy = std::sin(y);
    const float cz = std::cos(z), sz = std::sin(z);
    Matrix3 rx, ry, rz;
    rx.m[1][1] = cx; rx.m[1][2] = -sx; rx.m[2][1] = sx; rx.m[2][2] = cx;
    ry.m[0][0] = cy; ry.m[0][2] = sy; ry.m[2][0] = -sy; ry.m[2][2] = cy;
    rz.m[0][0] = cz; rz.m[0][1] = -sz; rz.m[1][0] = sz; rz.m[1][1] = cz;
    return ry * rx * rz;
}

Vector3 Matrix3::ToEuler() const {
    // Inverse of FromEuler (R = Ry * Rx * Rz): m[1][2] = -sin(x).
    float sx = -m[1][2];
    // Rounding can push the entry just past 1, where asin would return NaN.
    sx = std::clamp(sx, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::fabs(sx) < 0.9999f) {
        y = std::atan2(m[0][2], m[2][2]);
        z = std::atan2(m[1][0], m[1][1]);
    } else {
        // Near x = ±90, y and z turn about the same axis, so only their combination survives and y
        // takes it all: (90, 50, 20) comes back as (90, 30, 0).
        y = std::atan2(-m[2][0], m[0][0]);
        z = 0;
    }
    return {Mathf::NormalizeAngle(x * RAD2DEG), Mathf::NormalizeAngle(y * RAD2DEG),
            Mathf::NormalizeAngle(z * RAD2DEG)};
}

}  // namespace engine
