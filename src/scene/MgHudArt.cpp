#include "scene/MgHudArt.h"

#include <algorithm>
#include <cmath>

#include "platform/MgPainter.h"

MgPicture MgHudArt::Tag(float width, float height, float scale) {
    MgPainter c(MgPicture::Pixels(width, scale), MgPicture::Pixels(height, scale));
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
    return MgPicture::Of(c, scale);
}
