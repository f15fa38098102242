#pragma once

#include <cmath>

#include "platform/MgVec3.h"

// A 2D affine transform: (x, y) maps to (a x + c y + tx, b x + d y + ty). World transforms of
// nodes and the canvas-to-pixel mapping of the backends are of this kind.
struct MgAffine {
    float a = 1.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 1.0f;
    float tx = 0.0f;
    float ty = 0.0f;

    static MgAffine Identity() { return {}; }
    static MgAffine Translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static MgAffine Scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Counter-clockwise in a y-up space.
    static MgAffine Rotation(float degrees) {
        const float r = degrees * 3.14159265358979f / 180.0f;
        const float cs = std::cos(r), sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }
    // Translation * rotation * scale: how a node places its content in its parent.
    static MgAffine Local(const MgVec3& position, float rotationDegrees, const MgVec3& scale) {
        MgAffine m = Rotation(rotationDegrees);
        m.a *= scale.x;
        m.b *= scale.x;
        m.c *= scale.y;
        m.d *= scale.y;
        m.tx = position.x;
        m.ty = position.y;
        return m;
    }

    // this * other: other is applied first.
    MgAffine operator*(const MgAffine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }

    void Apply(float x, float y, float& outX, float& outY) const {
        outX = a * x + c * y + tx;
        outY = b * x + d * y + ty;
    }

    float Determinant() const { return a * d - b * c; }

    // False when the transform collapses the plane (a scale of 0), which nothing can hit.
    bool Inverse(MgAffine& out) const {
        const float det = Determinant();
        if (std::fabs(det) < 1e-12f) return false;
        const float inv = 1.0f / det;
        out.a = d * inv;
        out.b = -b * inv;
        out.c = -c * inv;
        out.d = a * inv;
        out.tx = -(out.a * tx + out.c * ty);
        out.ty = -(out.b * tx + out.d * ty);
        return true;
    }
};
