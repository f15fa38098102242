/*
 * Paints the deck as one picture and can save that picture as a PNG. Render lays out a grid of 14
 * columns by 4 rows in unscaled units, lets the painter's scale turn units into pixels, and
 * returns the finished buffer. Write calls Render and puts the result on disk through a temporary
 * file. Nothing is kept between calls.
 */
#include "scene/MgGallerySheet.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/MgPainter.h"
#include "scene/MgCardArt.h"

namespace {
constexpr std::array<const char*, 12> MonthNames = {
    "1월 송학",   "2월 매조", "3월 벚꽃", "4월 흑싸리", "5월 난초",  "6월 모란",
    "7월 홍싸리", "8월 공산", "9월 국진", "10월 단풍",  "11월 오동", "12월 비"};
constexpr float Gap = 10.0f;
constexpr float Header = 64.0f;
constexpr float Label = 24.0f;
// Columns 0 to 11 hold the months, 12 the bonus cards and the skip card, 13 the back. The sheet's
// width is derived from this count, so a further column needs it raised.
constexpr int Columns = 14;
constexpr int Rows = 4;
}  // namespace

MgPicture MgGallerySheet::Render(float scale) {
    const float cw = MgCardArt::Width + Gap, ch = MgCardArt::Height + Gap;
    const float width = Columns * cw + Gap, height = Header + Label + Rows * ch + Gap;
    MgPainter c(static_cast<int>(std::ceil(width * scale)),
                static_cast<int>(std::ceil(height * scale)));
    c.Scale(scale, scale);
    c.Rect(0, 0, width, height);
    c.SetRadialGradient(width / 2, height / 2, 0, width * 0.6f,
                        {{0, MgPainterColor::Rgb(0x2f7a4a)}, {1, MgPainterColor::Rgb(0x153f26)}});
    c.Fill();
    c.SetColor(MgPainterColor::Rgb(0xfbf3dc));
    c.Text("맞고 화투 — 48장과 보너스 3장", Gap + 4, 40, 28, {"", true});

    auto place = [&](int index, int col, int row) {
        const MgCardArt::Picture p = MgCardArt::Render(index, scale);
        c.Save();
        c.Translate(Gap + col * cw, Header + Label + row * ch);
        // a soft drop shadow keeps the cream cards off the green
        c.RoundedRect(1.5f, 2.5f, MgCardArt::Width, MgCardArt::Height, MgCardArt::CornerRadius);
        c.SetColor({0, 0, 0, 0.3f});
        c.Fill();
        // The card was already painted at `scale` pixels per unit, so the painter's own scale is
        // undone to copy it pixel for pixel: at scale 2 the factors 2 and 1/2 cancel.
        c.Scale(1 / scale, 1 / scale);
        c.DrawRgba(p.rgba.data(), p.width, p.height, 0, 0);
        c.Restore();
    };
    for (int month = 0; month < 12; ++month) {
        c.SetColor(MgPainterColor::Rgb(0xf0e6c8));
        c.Text(MonthNames[static_cast<size_t>(month)], Gap + month * cw + MgCardArt::Width / 2,
               Header + 14, 15, {"", true}, MgPainter::TextAlign::Center);
        for (int k = 0; k < 4; ++k)
            place(month * 4 + k, month, k);
    }
    c.SetColor(MgPainterColor::Rgb(0xf0e6c8));
    c.Text("보너스 · 통과", Gap + 12 * cw + MgCardArt::Width / 2, Header + 14, 15, {"", true},
           MgPainter::TextAlign::Center);
    c.Text("뒷면", Gap + 13 * cw + MgCardArt::Width / 2, Header + 14, 15, {"", true},
           MgPainter::TextAlign::Center);
    place(48, 12, 0);
    place(49, 12, 1);
    place(50, 12, 2);
    // Index 51 is not placed on the sheet.
    place(52, 12, 3);
    place(MgCardArt::Back, 13, 0);

    MgPicture sheet;
    sheet.width = c.Width();
    sheet.height = c.Height();
    sheet.scale = scale;
    sheet.rgba = c.Rgba();
    return sheet;
}

bool MgGallerySheet::Write(const std::string& path, float scale) {
    const MgPicture sheet = Render(scale);
    // The image is written beside its target and renamed only once complete, so a failed write
    // leaves the old file at `path` untouched.
    const std::string partial = path + ".part";
    if (!MgPainter::WritePng(partial, sheet.rgba.data(), sheet.width, sheet.height)) {
        std::remove(partial.c_str());
        return false;
    }
    if (std::rename(partial.c_str(), path.c_str()) != 0) {
        std::remove(partial.c_str());
        return false;
    }
    return true;
}
