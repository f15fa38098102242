/*
 * Turns lengths in canvas units into whole pixel counts, and packs a painter's pixels together
 * with their size and density into one picture.
 */
#include "scene/MgPicture.h"

#include <algorithm>
#include <cmath>

#include "platform/MgPainter.h"

int MgPicture::Pixels(float units, float scale) {
    // At scale 1.5, 25 units make 37.5 and so 38 pixels; a zero or negative scale counts as 0.01.
    return std::max(1, static_cast<int>(std::ceil(units * std::max(scale, 0.01f))));
}

MgPicture MgPicture::Of(const MgPainter& painter, float scale) {
    MgPicture p;
    p.width = painter.Width();
    p.height = painter.Height();
    p.scale = scale;
    p.rgba = painter.Rgba();
    return p;
}
