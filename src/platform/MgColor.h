/*
 * A plain value type for colours, usable in constant expressions; its operations return new
 * colours and clamp nothing.
 */
#pragma once

// A colour with straight alpha, each channel in 0..1.
struct MgColor {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static constexpr MgColor White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr MgColor Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    // 0xRRGGBB.
    static constexpr MgColor Rgb(unsigned hex, float alpha = 1.0f) {
        // 0xFF8000 gives r 1, g 128/255 (about 0.502) and b 0; bits above the lowest 24 are
        // ignored.
        return {((hex >> 16) & 0xffu) / 255.0f, ((hex >> 8) & 0xffu) / 255.0f,
                (hex & 0xffu) / 255.0f, alpha};
    }
    constexpr MgColor WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr MgColor operator*(const MgColor& o) const {
        return {r * o.r, g * o.g, b * o.b, a * o.a};
    }
    constexpr bool operator==(const MgColor&) const = default;
};
