#pragma once

#include <cstdint>
#include <vector>

// A painted picture in pixels: straight-alpha RGBA8, row by row from the top, drawn at `scale`
// pixels per canvas unit.
struct MgPicture {
    int width = 0;
    int height = 0;
    float scale = 1.0f;
    std::vector<uint8_t> rgba;
};
