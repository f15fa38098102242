#pragma once

#include <cstdint>
#include <vector>

class MgPainter;

// A painted picture in pixels: straight-alpha RGBA8, row by row from the top, drawn at `scale`
// pixels per canvas unit.
struct MgPicture {
    int width = 0;
    int height = 0;
    float scale = 1.0f;
    std::vector<uint8_t> rgba;

    // The pixels that `units` canvas units take at `scale` pixels a unit, rounded up and never
    // none, so that art painted for the screen's density covers its whole box.
    static int Pixels(float units, float scale);
    // What `painter` holds, as a picture drawn at `scale`.
    static MgPicture Of(const MgPainter& painter, float scale);
};
