#include "scene/MgStatsChartArt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/MgUtils.h"
#include "platform/MgPainter.h"
#include "scene/MgSceneStyle.h"
#include "scene/MgSceneTexts.h"

namespace {

using C = MgPainterColor;
namespace S = MgSceneStyle;
namespace T = MgSceneTexts;

constexpr float kRadius = 14.0f;
constexpr float kPad = 16.0f;
constexpr float kLabelSize = 26.0f;
constexpr float kLabelRoom = 170.0f;  // left of the credit chart, for its scale's amounts
constexpr float kLegendSize = 26.0f;
constexpr float kLegendRoom = 40.0f;  // above the bars
const C kWins = C::Rgb(0xe0b84a);
const C kDraws = C::Rgb(0x7d7468);
const C kLosses = C::Rgb(0xc8503c);

C color(const MgColor& c) {
    return {c.r, c.g, c.b, c.a};
}

int px(float units, float scale) {
    return std::max(1, static_cast<int>(std::ceil(units * std::max(scale, 0.01f))));
}

MgPicture finish(MgPainter& c, float scale) {
    MgPicture p;
    p.width = c.Width();
    p.height = c.Height();
    p.scale = scale;
    p.rgba = c.Rgba();
    return p;
}

// The chart's well: a darker inset of the lacquer with a faint rim.
void well(MgPainter& c, float width, float height) {
    c.RoundedRect(1, 1, width - 2, height - 2, kRadius);
    c.SetColor({0, 0, 0, 0.28f});
    c.Fill(true);
    c.SetLineWidth(1.5f);
    c.SetColor(color(S::PanelRim.WithAlpha(0.45f)));
    c.Stroke();
}

std::string money(std::int64_t n) {
    const std::string figure = MgUtils::NumberToHangul(n < 0 ? -n : n);
    return (n < 0 ? "-" : "") + (figure.empty() ? std::string("0") : figure);
}

}  // namespace

MgPicture MgStatsChartArt::Credits(const std::vector<std::int64_t>& credits, float width,
                                   float height, float scale) {
    MgPainter c(px(width, scale), px(height, scale));
    c.Scale(scale, scale);
    well(c, width, height);
    if (credits.size() < 2) return finish(c, scale);

    const auto [lo, hi] = std::minmax_element(credits.begin(), credits.end());
    double bottom = static_cast<double>(*lo);
    double top = static_cast<double>(*hi);
    if (top - bottom < 1.0) {
        top += 1.0;
        bottom -= 1.0;
    }
    const float left = kLabelRoom;
    const float right = width - kPad;
    const float upper = kPad + kLabelSize / 2;
    const float lower = height - kPad - kLabelSize / 2;
    auto y = [&](double v) {
        return lower - static_cast<float>((v - bottom) / (top - bottom)) * (lower - upper);
    };
    const float step = (right - left) / static_cast<float>(credits.size() - 1);

    // The scale: the lowest and highest credits and the middle, as faint rules.
    const MgPainterFont font{"", false};
    c.SetLineWidth(1);
    for (int k = 0; k <= 2; ++k) {
        const double v = bottom + (top - bottom) * k / 2.0;
        c.NewPath();
        c.MoveTo(left, y(v));
        c.LineTo(right, y(v));
        c.SetColor({1, 1, 1, 0.10f});
        c.Stroke();
        c.SetColor(color(S::MutedText));
        c.Text(money(static_cast<std::int64_t>(std::llround(v))), left - 12, y(v) + kLabelSize / 3,
               kLabelSize, font, MgPainter::TextAlign::Right);
    }
    // Where the player began, dashed.
    c.NewPath();
    c.MoveTo(left, y(static_cast<double>(credits.front())));
    c.LineTo(right, y(static_cast<double>(credits.front())));
    c.SetDash({8, 8});
    c.SetColor(color(S::BodyText.WithAlpha(0.35f)));
    c.Stroke();
    c.SetDash({});

    c.NewPath();
    for (std::size_t i = 0; i < credits.size(); ++i) {
        const float x = left + step * static_cast<float>(i);
        const float v = y(static_cast<double>(credits[i]));
        if (i == 0)
            c.MoveTo(x, v);
        else
            c.LineTo(x, v);
    }
    c.LineTo(right, lower);
    c.LineTo(left, lower);
    c.ClosePath();
    c.SetLinearGradient(0, upper, 0, lower,
                        {{0.0f, kWins.WithAlpha(0.35f)}, {1.0f, kWins.WithAlpha(0.02f)}});
    c.Fill();
    c.NewPath();
    for (std::size_t i = 0; i < credits.size(); ++i) {
        const float x = left + step * static_cast<float>(i);
        const float v = y(static_cast<double>(credits[i]));
        if (i == 0)
            c.MoveTo(x, v);
        else
            c.LineTo(x, v);
    }
    c.SetLineJoin(MgPainter::LineJoin::Round);
    c.SetLineWidth(3);
    c.SetColor(kWins);
    c.Stroke();
    return finish(c, scale);
}

MgPicture MgStatsChartArt::Results(const std::vector<MgGameStats::Results>& blocks, float width,
                                   float height, float scale) {
    MgPainter c(px(width, scale), px(height, scale));
    c.Scale(scale, scale);
    well(c, width, height);
    const MgPainterFont font{"", true};

    // The legend along the top right: wins, draws, losses in the bars' order from the foot.
    float x = width - kPad;
    const float legendY = kPad + kLegendSize * 0.85f;
    const std::pair<std::string_view, C> legend[] = {
        {T::StatsBlockLosses, kLosses}, {T::StatsBlockDraws, kDraws}, {T::StatsBlockWins, kWins}};
    for (const auto& [word, tint] : legend) {
        const float w = c.TextWidth(word, kLegendSize, font);
        c.SetColor(color(S::BodyText));
        c.Text(word, x, legendY, kLegendSize, font, MgPainter::TextAlign::Right);
        x -= w + 8 + kLegendSize * 0.7f;
        c.RoundedRect(x, legendY - kLegendSize * 0.7f, kLegendSize * 0.7f, kLegendSize * 0.7f, 4);
        c.SetColor(tint);
        c.Fill();
        x -= 22;
    }
    if (blocks.empty()) return finish(c, scale);

    const float top = kPad + kLegendRoom;
    const float foot = height - kPad;
    const float full = foot - top;
    const float slot = (width - 2 * kPad) / static_cast<float>(MgGameStats::MaxBlocks);
    const float bar = slot * 0.7f;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const MgGameStats::Results& b = blocks[i];
        if (b.games == 0) continue;
        const float bx = kPad + slot * static_cast<float>(i) + (slot - bar) / 2;
        const float g = static_cast<float>(b.games);
        const float wins = full * static_cast<float>(b.wins) / g;
        const float draws = full * static_cast<float>(b.draws) / g;
        const float losses = full - wins - draws;
        c.Rect(bx, foot - wins, bar, wins);
        c.SetColor(kWins);
        c.Fill();
        c.Rect(bx, foot - wins - draws, bar, draws);
        c.SetColor(kDraws);
        c.Fill();
        c.Rect(bx, top, bar, losses);
        c.SetColor(kLosses);
        c.Fill();
        // The win rate on the bar, in the dark ink of the wins' gold.
        const std::string rate = std::to_string(std::lround(b.WinRate()));
        c.SetColor({0.12f, 0.08f, 0.05f, 1});
        if (wins > kLabelSize * 1.2f)
            c.Text(rate, bx + bar / 2, foot - 8, kLabelSize * 0.9f, font,
                   MgPainter::TextAlign::Center);
    }
    return finish(c, scale);
}
