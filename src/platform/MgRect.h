#pragma once

// An axis-aligned rectangle: (x, y) is its lower-left corner in a y-up space.
struct MgRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    // A rectangle of the given size centred on the origin, as nodes usually hold them.
    static constexpr MgRect Centered(float width, float height) {
        return {-width * 0.5f, -height * 0.5f, width, height};
    }
    constexpr bool Contains(float px, float py) const {
        return px >= x && px <= x + width && py >= y && py <= y + height;
    }
    constexpr bool operator==(const MgRect&) const = default;
};
