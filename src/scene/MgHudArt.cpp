#include "scene/MgHudArt.h"

#include <algorithm>
#include <cmath>

#include "platform/MgPainter.h"

namespace {

int px(float units, float scale) {
    return std::max(1, static_cast<int>(std::ceil(units * std::max(scale, 0.01f))));
}

}  // namespace

MgPicture MgHudArt::Tag(float width, float height, float scale) {
    MgPainter c(px(width, scale), px(height, scale));
    c.Scale(scale, scale);
    const float r = height / 2 - 1.5f;
    c.RoundedRect(1.5f, 1.5f, width - 3, height - 3, r);
    c.SetColor({0.82f, 0.82f, 0.82f, 1});
    c.Fill(true);
    c.SetLineWidth(2.5f);
    c.SetColor({0.08f, 0.05f, 0.04f, 0.75f});
    c.Stroke();
    // A light sheen over the upper half, so a flat colour reads as a raised tag.
    c.RoundedRect(4, 3, width - 8, height * 0.42f, r * 0.8f);
    c.SetColor({1, 1, 1, 0.28f});
    c.Fill();
    MgPicture p;
    p.width = c.Width();
    p.height = c.Height();
    p.scale = scale;
    p.rgba = c.Rgba();
    return p;
}
