#pragma once

#include <cmath>

// A 3-vector as the scene uses it: positions and scales. The z of a position only orders nothing
// (draw order is the sibling order); it is kept so that scene values read as they are written.
struct MgVec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr MgVec3() = default;
    constexpr MgVec3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}

    static constexpr MgVec3 One() { return {1.0f, 1.0f, 1.0f}; }

    constexpr MgVec3 operator+(const MgVec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr MgVec3 operator-(const MgVec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr MgVec3 operator*(float k) const { return {x * k, y * k, z * k}; }
    constexpr bool operator==(const MgVec3&) const = default;

    static constexpr MgVec3 Lerp(const MgVec3& a, const MgVec3& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
};
