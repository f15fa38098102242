#include "scene/MgAppIcon.h"

#include <algorithm>
#include <cstdio>
#include <numbers>

#include "platform/MgPainter.h"
#include "scene/MgCardArt.h"

namespace {

constexpr int CraneBright = 0;
// Below this many pixels the fan of two cards reads as a smudge.
constexpr int SmallestFan = 40;
constexpr float FanDegrees = 13.0f;

// Paints card `index` with its centre at (x, y) in icon units, turned by `degrees`.
void paintCard(MgPainter& canvas, int index, float x, float y, float degrees) {
    canvas.Save();
    canvas.Translate(x, y);
    canvas.Rotate(degrees * std::numbers::pi_v<float> / 180.0f);
    canvas.Translate(-MgCardArt::Width * 0.5f, -MgCardArt::Height * 0.5f);
    MgCardArt::Paint(canvas, index);
    canvas.Restore();
}

}  // namespace

MgPicture MgAppIcon::Render(int size) {
    size = std::clamp(size, 8, 1024);
    MgPainter canvas(size, size);
    canvas.Clear();
    const float pixels = static_cast<float>(size);
    if (size < SmallestFan) {
        const float scale = pixels / MgCardArt::Height;
        canvas.Scale(scale, scale);
        paintCard(canvas, CraneBright, MgCardArt::Height * 0.5f, MgCardArt::Height * 0.5f, 0.0f);
    } else {
        // Two cards turned by 13 degrees, 68 units apart, span 213 x 191 card units; a margin
        // keeps their corners whole.
        constexpr float Span = 222.0f;
        const float scale = pixels / Span;
        canvas.Scale(scale, scale);
        paintCard(canvas, MgCardArt::Back, Span * 0.5f - 34.0f, Span * 0.5f + 2.0f, -FanDegrees);
        paintCard(canvas, CraneBright, Span * 0.5f + 34.0f, Span * 0.5f - 2.0f, FanDegrees);
    }
    MgPicture picture;
    picture.width = canvas.Width();
    picture.height = canvas.Height();
    picture.scale = 1.0f;
    picture.rgba = canvas.Rgba();
    return picture;
}

bool MgAppIcon::Write(const std::string& path, int size) {
    const MgPicture icon = Render(size);
    const std::string partial = path + ".partial";
    if (!MgPainter::WritePng(partial, icon.rgba.data(), icon.width, icon.height)) {
        std::remove(partial.c_str());
        return false;
    }
    if (std::rename(partial.c_str(), path.c_str()) != 0) {
        std::remove(partial.c_str());
        return false;
    }
    return true;
}
