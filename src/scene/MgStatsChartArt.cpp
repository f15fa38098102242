/*
 * Paints four charts of game statistics, each into a painter of its own that ends up as a picture.
 * Every chart sizes its surface in pixels, scales it once so the rest is drawn in canvas units,
 * paints the well, and returns early when its data is too short to plot. Otherwise the scale or
 * legend goes down before the data, since later strokes cover earlier ones. The painter carries
 * its path, colour, line width and dash from one call to the next, so helpers and charts depend on
 * the order in which these are set.
 */
#include "scene/MgStatsChartArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "core/MgUtils.h"
#include "platform/MgCatalogue.h"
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
// Also the colour of the credit, recent win rate and level lines, not only of the wins in the
// bars.
const C kWins = C::Rgb(0xe0b84a);
const C kDraws = C::Rgb(0x7d7468);
const C kLosses = C::Rgb(0xc8503c);
const C kOverall = C::Rgb(0x8fb8d8);

C color(const MgColor& c) {
    return {c.r, c.g, c.b, c.a};
}

// The chart's well: a darker inset of the lacquer with a faint rim.
void well(MgPainter& c, float width, float height) {
    // The inset of 1 keeps the 1.5 wide rim inside the picture, as half of the stroke falls
    // outside its path.
    c.RoundedRect(1, 1, width - 2, height - 2, kRadius);
    c.SetColor({0, 0, 0, 0.28f});
    // The stroke below draws the rim on this same outline, so the fill has to leave the path in
    // place.
    c.Fill(true);
    c.SetLineWidth(1.5f);
    c.SetColor(color(S::PanelRim.WithAlpha(0.45f)));
    c.Stroke();
}

// A line through the points from the left edge of the plot to its right, one step apart; as
// steps, each point holds its value over a stretch of its own, the last one to the right edge.
void line(MgPainter& c, std::size_t count, float left, float right,
          const std::function<float(std::size_t)>& y, bool steps) {
    // Only the path is built here; the caller sets width, colour and dash and then strokes it.
    // Starting a new path even for no points keeps an earlier one from being stroked again.
    c.NewPath();
    if (count == 0) return;
    if (steps) {
        // Four values over 800 units get 200 each, and the last runs from 600 to 800. The LineTo
        // at the start of each later stretch draws the upright between two levels.
        const float w = (right - left) / static_cast<float>(count);
        c.MoveTo(left, y(0));
        for (std::size_t i = 0; i < count; ++i) {
            if (i > 0) c.LineTo(left + w * static_cast<float>(i), y(i));
            c.LineTo(left + w * static_cast<float>(i + 1), y(i));
        }
        return;
    }
    // Points sit on both edges, so n points have n - 1 gaps: five over 800 units are 200 apart. A
    // single point has no gap, and the guard avoids dividing by zero.
    const float step = count < 2 ? 0.0f : (right - left) / static_cast<float>(count - 1);
    for (std::size_t i = 0; i < count; ++i) {
        const float x = left + step * static_cast<float>(i);
        if (i == 0)
            c.MoveTo(x, y(i));
        else
            c.LineTo(x, y(i));
    }
}

// A faint rule across the plot with its figure at the left.
void rule(MgPainter& c, float left, float right, float y, const std::string& label) {
    c.SetLineWidth(1);
    c.NewPath();
    c.MoveTo(left, y);
    c.LineTo(right, y);
    c.SetColor({1, 1, 1, 0.10f});
    c.Stroke();
    c.SetColor(color(S::MutedText));
    // The text is placed by its baseline, so a third of its size (about 8.7 units) is added to
    // centre the figures on the rule.
    c.Text(label, left - 12, y + kLabelSize / 3, kLabelSize, MgPainterFont{"", false},
           MgPainter::TextAlign::Right);
}

// A key to a line's colour, right-aligned at `x`; returns where the next one ends.
float legendEntry(MgPainter& c, float x, float y, std::string_view word, const C& tint) {
    const MgPainterFont font{"", true};
    const float w = c.TextWidth(word, kLegendSize, font);
    c.SetColor(color(S::BodyText));
    c.Text(word, x, y, kLegendSize, font, MgPainter::TextAlign::Right);
    // From here x is the left end of the colour sample: a word 100 wide moves it by 100 + 8 +
    // 23.4. The 22 taken off on return is the gap before the next entry.
    x -= w + 8 + kLegendSize * 0.9f;
    c.NewPath();
    c.MoveTo(x, y - kLegendSize * 0.35f);
    c.LineTo(x + kLegendSize * 0.9f, y - kLegendSize * 0.35f);
    c.SetLineWidth(4);
    c.SetColor(tint);
    c.Stroke();
    return x - 22;
}

std::string money(std::int64_t n) {
    // The sign is put on separately, so the formatter gets only the magnitude; an empty result
    // from it is shown as 0.
    const std::string figure = MgCatalogue::Amount(n < 0 ? -n : n);
    return (n < 0 ? "-" : "") + (figure.empty() ? std::string("0") : figure);
}

}  // namespace

MgPicture MgStatsChartArt::Credits(const std::vector<std::int64_t>& credits, float width,
                                   float height, float scale) {
    MgPainter c(MgPicture::Pixels(width, scale), MgPicture::Pixels(height, scale));
    c.Scale(scale, scale);
    well(c, width, height);
    // One value makes no line. Leaving here also keeps the minimum and maximum from being read off
    // an empty list and the step from dividing by zero.
    if (credits.size() < 2) return MgPicture::Of(c, scale);

    const auto [lo, hi] = std::minmax_element(credits.begin(), credits.end());
    double bottom = static_cast<double>(*lo);
    double top = static_cast<double>(*hi);
    // Credits that never changed would give a range of zero and a division by it in y. Widening
    // both ways puts the line in the middle: a steady 5000 is drawn on a scale of 4999 to 5001.
    if (top - bottom < 1.0) {
        top += 1.0;
        bottom -= 1.0;
    }
    const float left = kLabelRoom;
    const float right = width - kPad;
    // Half a label is kept free above and below the plot, because the outer labels are centred on
    // its edges.
    const float upper = kPad + kLabelSize / 2;
    const float lower = height - kPad - kLabelSize / 2;
    // Canvas y grows downwards, so the lowest value maps to lower and the highest to upper. On a
    // scale of 1000 to 3000, 2000 lands halfway.
    auto y = [&](double v) {
        return lower - static_cast<float>((v - bottom) / (top - bottom)) * (lower - upper);
    };
    const float step = (right - left) / static_cast<float>(credits.size() - 1);

    // The scale: the lowest and highest credits and the middle, as faint rules.
    const MgPainterFont font{"", false};
    // This width also serves the dashed starting line further down, which sets none of its own.
    c.SetLineWidth(1);
    for (int k = 0; k <= 2; ++k) {
        const double v = bottom + (top - bottom) * k / 2.0;
        c.NewPath();
        c.MoveTo(left, y(v));
        c.LineTo(right, y(v));
        c.SetColor({1, 1, 1, 0.10f});
        c.Stroke();
        c.SetColor(color(S::MutedText));
        // Only the label is rounded, not the rule: between 100 and 201 the middle rule lies at
        // 150.5 and reads 151.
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
    // The dash would otherwise carry over to the credit line.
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
    // Going down to both bottom corners turns the line into a closed area for the gradient.
    c.LineTo(right, lower);
    c.LineTo(left, lower);
    c.ClosePath();
    c.SetLinearGradient(0, upper, 0, lower,
                        {{0.0f, kWins.WithAlpha(0.35f)}, {1.0f, kWins.WithAlpha(0.02f)}});
    c.Fill();
    // The line is traced again without those corners, so that the stroke follows the credits and
    // not the sides and foot of the fill.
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
    return MgPicture::Of(c, scale);
}

MgPicture MgStatsChartArt::Results(const std::vector<MgGameStats::Results>& blocks, float width,
                                   float height, float scale) {
    MgPainter c(MgPicture::Pixels(width, scale), MgPicture::Pixels(height, scale));
    c.Scale(scale, scale);
    well(c, width, height);
    const MgPainterFont font{"", true};

    // The legend along the top right: wins, draws, losses in the bars' order from the foot.
    float x = width - kPad;
    const float legendY = kPad + kLegendSize * 0.85f;
    // Entries are placed from the right edge leftwards, so the list is reversed to read wins,
    // draws, losses from left to right.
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
    // With no blocks the legend still stands in the empty well.
    if (blocks.empty()) return MgPicture::Of(c, scale);

    const float top = kPad + kLegendRoom;
    const float foot = height - kPad;
    const float full = foot - top;
    // Slots are divided by the largest number of blocks, not by how many there are, so bars keep
    // their width and fill up from the left. More blocks than that would run past the right edge.
    const float slot = (width - 2 * kPad) / static_cast<float>(MgGameStats::MaxBlocks);
    const float bar = slot * 0.7f;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const MgGameStats::Results& b = blocks[i];
        // An empty block keeps its slot as a gap and never reaches the divisions by its game
        // count.
        if (b.games == 0) continue;
        const float bx = kPad + slot * static_cast<float>(i) + (slot - bar) / 2;
        const float g = static_cast<float>(b.games);
        const float wins = full * static_cast<float>(b.wins) / g;
        const float draws = full * static_cast<float>(b.draws) / g;
        // Losses take the remainder, so the three parts fill the bar exactly despite rounding.
        // With a height of 200 and 10 games, 5 won and 2 drawn, they are 100, 40 and 60.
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
        // The figure is left out unless the gold part is taller than 31.2 units, since it would
        // spill onto the colours above.
        if (wins > kLabelSize * 1.2f)
            c.Text(rate, bx + bar / 2, foot - 8, kLabelSize * 0.9f, font,
                   MgPainter::TextAlign::Center);
    }
    return MgPicture::Of(c, scale);
}

MgPicture MgStatsChartArt::WinRate(const std::vector<float>& recent,
                                   const std::vector<float>& overall, int window, float width,
                                   float height, float scale) {
    MgPainter c(MgPicture::Pixels(width, scale), MgPicture::Pixels(height, scale));
    c.Scale(scale, scale);
    well(c, width, height);
    // Percentages are shorter than amounts of credits, so about half the label room is enough
    // (93.5 units).
    const float left = kLabelRoom * 0.55f;
    const float right = width - kPad;
    const float upper = kPad + kLegendRoom + kLabelSize / 2;
    const float lower = height - kPad - kLabelSize / 2;
    auto y = [&](double rate) {
        // Rates outside 0 to 100 are held at the edge of the plot instead of running over the
        // legend or the rim.
        return lower - static_cast<float>(std::clamp(rate, 0.0, 100.0) / 100.0) * (lower - upper);
    };
    for (int k = 0; k <= 2; ++k)
        rule(c, left, right, y(50.0 * k), MgUtils::Format(T::StatsPercent, 50 * k));
    const float legendY = kPad + kLegendSize * 0.85f;
    // The overall entry takes the right edge, and the x it returns is where the recent one ends,
    // to its left.
    float x = legendEntry(c, width - kPad, legendY, T::StatsRateOverall, kOverall);
    legendEntry(c, x, legendY, MgUtils::Format(T::StatsRateRecent, window), kWins);
    // Without recent rates the scale and legend remain, and the overall line is not drawn either.
    if (recent.empty()) return MgPicture::Of(c, scale);

    c.SetLineJoin(MgPainter::LineJoin::Round);
    // Each line spreads its own count over the full width, so the two match game by game only when
    // both lists have the same length.
    line(
        c, recent.size(), left, right, [&](std::size_t i) { return y(recent[i]); }, false);
    c.SetLineWidth(3);
    c.SetColor(kWins);
    c.Stroke();
    // Dashed over the other, so that both show where they run together (a short journal).
    line(
        c, overall.size(), left, right, [&](std::size_t i) { return y(overall[i]); }, false);
    c.SetDash({10, 7});
    c.SetLineWidth(2.5f);
    c.SetColor(kOverall);
    c.Stroke();
    c.SetDash({});
    return MgPicture::Of(c, scale);
}

MgPicture MgStatsChartArt::Levels(const std::vector<int>& levels, float width, float height,
                                  float scale) {
    MgPainter c(MgPicture::Pixels(width, scale), MgPicture::Pixels(height, scale));
    c.Scale(scale, scale);
    well(c, width, height);
    if (levels.empty()) return MgPicture::Of(c, scale);

    const auto [lo, hi] = std::minmax_element(levels.begin(), levels.end());
    // Whole levels on the scale, with room above the highest so that a flat run is a line in
    // the middle rather than along an edge.
    const int bottom = std::max(0, *lo - 1);
    // The span is at least two levels, so y never divides by zero. Levels all at 5 give 4 to 6;
    // all at 0, where the bottom cannot go lower, give 0 to 2.
    const int top = std::max(*hi + 1, bottom + 2);
    const float left = kLabelRoom * 0.55f;
    const float right = width - kPad;
    const float upper = kPad + kLabelSize / 2;
    const float lower = height - kPad - kLabelSize / 2;
    auto y = [&](double level) {
        return lower - static_cast<float>((level - bottom) / (top - bottom)) * (lower - upper);
    };
    // The lowest and highest levels reached and the one between, each once.
    const int middle = (*lo + *hi) / 2;
    // Integer division can make the middle equal the lowest: 3 and 4 give 3, which is skipped,
    // while 3 to 8 gives the marks 3, 5 and 8.
    std::vector<int> marks = {*lo};
    if (middle != *lo && middle != *hi) marks.push_back(middle);
    if (*hi != *lo) marks.push_back(*hi);
    for (const int level : marks)
        rule(c, left, right, y(level), std::to_string(level));
    c.SetLineJoin(MgPainter::LineJoin::Round);
    // Drawn as steps, since a level holds for a whole game; a single game gives a flat line across
    // the full width.
    line(
        c, levels.size(), left, right, [&](std::size_t i) { return y(levels[i]); }, true);
    c.SetLineWidth(3);
    c.SetColor(kWins);
    c.Stroke();
    return MgPicture::Of(c, scale);
}
