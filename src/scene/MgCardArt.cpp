/*
 * Draws the cards as vector art in a space of 110 by 166 units and reports what was drawn as
 * MgCardMarks. Paint chooses by index: below 0 the back, 0 to 47 the month cards, 48 to 50 the
 * bonus cards, 51 and up the skip card. A month card is layered: body, clipped scene, frame, then
 * marks and numeral, so that the scene cannot cover them. Describe gives the flags from the
 * Subjects table without painting, so a change to the painters' flags has to be made there too.
 * Render wraps Paint in a canvas of the right pixel size.
 */
#include "scene/MgCardArt.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/MgFontLocator.h"
#include "platform/MgPainter.h"

namespace {
using C = MgPainterColor;
using Ribbon = MgCardMarks::RibbonTypes;
constexpr float Pi = 3.14159265f;

C hex(int h, float a = 1.0f) {
    return C::Rgb(h, a);
}

// The brush face for the hanja marks (光, 壽) and the ribbons' writing: a serif CJK face, which
// NanumGothic is not (and it has no hanja); the game's own face when no such face is installed.
const MgPainterFont& brushFont() {
    // Looked up once, at the first use, and kept for the rest of the run. An empty family name
    // stands for the game's own face.
    static const MgPainterFont font = [] {
        static constexpr std::string_view families[] = {"Noto Serif CJK KR", "Noto Sans CJK KR",
                                                        "Noto Serif CJK JP", "Noto Sans CJK JP"};
        const auto face = MgFontLocator::FindFamily(families, MgFontLocator::Weights::Bold);
        return MgPainterFont{face ? face->family : std::string(), true};
    }();
    return font;
}

// What each month card shows, as the deck is drawn (not read from the rules' table, so that a
// test can hold the two against each other).
enum class Subject { Bright, Animal, RedWritten, Blue, RedPlain, RainRibbon, Pee, DoublePee };

// Indexed by card: the month is index / 4 + 1 and the variant index % 4, so entry 32 is the first
// card of month 9. Both monthScene and Describe read this table, so a changed entry alters the
// picture and the reported marks together.
constexpr std::array<Subject, 48> Subjects = {
    Subject::Bright, Subject::RedWritten, Subject::Pee,        Subject::Pee,  // 1 pine
    Subject::Animal, Subject::RedWritten, Subject::Pee,        Subject::Pee,  // 2 plum
    Subject::Bright, Subject::RedWritten, Subject::Pee,        Subject::Pee,  // 3 cherry
    Subject::Animal, Subject::RedPlain,   Subject::Pee,        Subject::Pee,  // 4 black clover
    Subject::Animal, Subject::RedPlain,   Subject::Pee,        Subject::Pee,  // 5 orchid
    Subject::Animal, Subject::Blue,       Subject::Pee,        Subject::Pee,  // 6 peony
    Subject::Animal, Subject::RedPlain,   Subject::Pee,        Subject::Pee,  // 7 red clover
    Subject::Bright, Subject::Animal,     Subject::Pee,        Subject::Pee,  // 8 pampas
    Subject::Animal, Subject::Blue,       Subject::Pee,        Subject::Pee,  // 9 chrysanthemum
    Subject::Animal, Subject::Blue,       Subject::Pee,        Subject::Pee,  // 10 maple
    Subject::Bright, Subject::DoublePee,  Subject::Pee,        Subject::Pee,  // 11 paulownia
    Subject::Bright, Subject::Animal,     Subject::RainRibbon, Subject::DoublePee,  // 12 rain
};
// The sake cup of month 9 may count as a double pee, so it carries the mark as well.
constexpr int SakeCup = 32;

// A small deterministic source for the scatter of petals and grass, so every run draws the
// same deck.
struct Scatter {
    // The seed and the only state. Two Scatters with the same seed give the same sequence, so an
    // extra call in the middle moves all that is drawn after it.
    uint32_t s;
    float Next() {
        // Unsigned arithmetic wraps at 2^32, which the generator relies on. The result is taken
        // from bits 8 to 23, because the lowest bits of such a generator repeat after very few
        // steps.
        s = s * 1664525u + 1013904223u;
        return static_cast<float>((s >> 8) & 0xffff) / 65535.0f;
    }
    // Both ends can come up, since Next runs from 0 to 1 inclusive. Range(4, 106) turns 0.5 into
    // 55.
    float Range(float a, float b) { return a + (b - a) * Next(); }
};

// ---- brushes -------------------------------------------------------------------------------

void fill(MgPainter& c, C color) {
    c.SetColor(color);
    c.Fill();
}

void strokeLine(MgPainter& c, float width, C color) {
    c.SetLineWidth(width);
    c.SetColor(color);
    c.Stroke();
}

// The leaf starts at (x, y) and runs `len` units along `angle`. `wid` is where the control points
// sit, not the edge: the curve gets only about 0.71 of the way there, so a wid of 8 gives a leaf
// some 5.7 units wide on each side.
void leaf(MgPainter& c, float x, float y, float len, float wid, float angle, C color,
          C vein = {0, 0, 0, 0}) {
    c.Save();
    c.Translate(x, y);
    c.Rotate(angle);
    c.NewPath();
    c.MoveTo(0, 0);
    c.CurveTo(len * 0.25f, -wid, len * 0.7f, -wid * 0.9f, len, 0);
    c.CurveTo(len * 0.7f, wid * 0.9f, len * 0.25f, wid, 0, 0);
    c.ClosePath();
    fill(c, color);
    // The default vein is fully transparent, which leaves the midrib out.
    if (vein.a > 0) {
        c.NewPath();
        c.MoveTo(len * 0.05f, 0);
        c.LineTo(len * 0.85f, 0);
        strokeLine(c, std::max(0.4f, wid * 0.12f), vein);
    }
    c.Restore();
}

// The curve passes through its first and last points only; the middle two pull it towards them.
// cloverStrands evaluates the same cubic to place its leaves.
void curve(MgPainter& c, float x0, float y0, float x1, float y1, float x2, float y2, float x3,
           float y3, float width, C color) {
    c.NewPath();
    c.MoveTo(x0, y0);
    c.CurveTo(x1, y1, x2, y2, x3, y3);
    strokeLine(c, width, color);
}

// A tapering branch: a filled quad curve thick at the start and thin at the end.
void branch(MgPainter& c, float x0, float y0, float cx, float cy, float x1, float y1, float w0,
            float w1, C color) {
    const float dx = x1 - x0, dy = y1 - y0;
    // The floor keeps the divisions below finite when both ends fall on one point.
    const float len = std::max(0.001f, std::sqrt(dx * dx + dy * dy));
    // The unit normal of the straight line between the ends. It serves at the bend as well, so the
    // width there is an approximation that holds best for gentle bends.
    const float nx = -dy / len, ny = dx / len;
    c.NewPath();
    c.MoveTo(x0 + nx * w0 / 2, y0 + ny * w0 / 2);
    // Both control points are the same, so the edge bends towards one point. Its offset, (w0 + w1)
    // / 4, is half the mean width: widths of 13 and 5 give 4.5 on each side.
    c.CurveTo(cx + nx * (w0 + w1) / 4, cy + ny * (w0 + w1) / 4, cx + nx * (w0 + w1) / 4,
              cy + ny * (w0 + w1) / 4, x1 + nx * w1 / 2, y1 + ny * w1 / 2);
    // The outline crosses the thin end here and returns along the other side, with the offsets
    // subtracted.
    c.LineTo(x1 - nx * w1 / 2, y1 - ny * w1 / 2);
    c.CurveTo(cx - nx * (w0 + w1) / 4, cy - ny * (w0 + w1) / 4, cx - nx * (w0 + w1) / 4,
              cy - ny * (w0 + w1) / 4, x0 - nx * w0 / 2, y0 - ny * w0 / 2);
    c.ClosePath();
    fill(c, color);
}

// Petals stand 72 degrees apart with centres at 0.55 r and radii of 0.5 r, so the flower reaches
// 1.05 r from its centre. `turn` rotates the petals, so that neighbouring flowers need not look
// stamped.
void fiveFlower(MgPainter& c, float x, float y, float r, C petal, C edge, C centre, float turn) {
    for (int i = 0; i < 5; ++i) {
        const float a = turn + i * 2 * Pi / 5;
        c.NewPath();
        c.Circle(x + std::cos(a) * r * 0.55f, y + std::sin(a) * r * 0.55f, r * 0.5f);
        c.SetColor(petal);
        // The path is kept for the stroke that follows, so fill and outline share one shape. The
        // fill() helper serves shapes that need no outline.
        c.Fill(true);
        strokeLine(c, std::max(0.35f, r * 0.08f), edge);
    }
    c.NewPath();
    // Drawn after the petals, to cover the place where they overlap.
    c.Circle(x, y, r * 0.28f);
    fill(c, centre);
}

void sun(MgPainter& c, float x, float y, float r, C color) {
    c.NewPath();
    c.Circle(x, y, r);
    // The full colour holds out to a fifth of the radius and darkens from there to the rim. Red
    // falls to 0.85 but green and blue to 0.8, so the rim also turns a little redder.
    c.SetRadialGradient(x, y, r * 0.2f, r,
                        {{0, color}, {1, C{color.r * 0.85f, color.g * 0.8f, color.b * 0.8f, 1}}});
    c.Fill();
}

// ---- plants --------------------------------------------------------------------------------

const C Ink = hex(0x1b1714);
const C Paper = hex(0xf5ecd6);

void pineClump(MgPainter& c, float x, float y, float r) {
    // A fan of needles, the look every pine card is known by.
    c.NewPath();
    // The y axis points down, so the angles from Pi to 2 Pi are the upper half: the clump is a
    // half disc standing on y.
    c.Arc(x, y, r, Pi, 2 * Pi);
    c.ClosePath();
    fill(c, hex(0x1f5a2c));
    // Eleven needles, 18 degrees apart, from one end of the flat edge to the other. They stop at
    // 0.96 of the radius, just inside the disc.
    for (int i = 0; i <= 10; ++i) {
        const float a = Pi + i * Pi / 10;
        c.NewPath();
        c.MoveTo(x, y);
        c.LineTo(x + std::cos(a) * r * 0.96f, y + std::sin(a) * r * 0.96f);
        strokeLine(c, 0.55f, hex(0x0d2a14));
    }
    c.NewPath();
    c.Arc(x, y, r * 0.45f, Pi, 2 * Pi);
    c.ClosePath();
    fill(c, hex(0x3e8a3f));
}

void pine(MgPainter& c, int variant) {
    // red hills of the new year
    c.NewPath();
    c.MoveTo(0, 150);
    c.CurveTo(20, 128, 45, 126, 62, 140);
    c.CurveTo(78, 124, 100, 122, 110, 134);
    c.LineTo(110, 166);
    c.LineTo(0, 166);
    c.ClosePath();
    fill(c, hex(0xc8332b));
    c.NewPath();
    c.MoveTo(0, 158);
    c.CurveTo(30, 146, 70, 150, 110, 150);
    c.LineTo(110, 166);
    c.LineTo(0, 166);
    c.ClosePath();
    fill(c, hex(0x9e1f1c));
    // Variant 3 is mirrored so that the month's two junk cards differ. Moving by 110 and scaling x
    // by -1 sends x to 110 - x. The hills above were painted before the flip and stay the same in
    // all variants. Several plants below use the same flip.
    const float flip = variant == 3 ? -1.0f : 1.0f;
    c.Save();
    if (flip < 0) {
        c.Translate(110, 0);
        c.Scale(-1, 1);
    }
    // The trunk comes first and the needle clumps last, so the clumps hide the ends of the boughs.
    branch(c, 18, 166, 10, 100, 48, 52, 13, 5, hex(0x4a2e1c));
    branch(c, 36, 88, 60, 80, 86, 66, 5, 2.5f, hex(0x4a2e1c));
    branch(c, 26, 120, 10, 110, 6, 96, 5, 2, hex(0x4a2e1c));
    pineClump(c, 50, 56, 22);
    pineClump(c, 84, 70, 17);
    pineClump(c, 12, 100, 14);
    // The bright goes without this clump, which would crowd the space just above the crane's back.
    if (variant != 0) pineClump(c, 64, 96, 13);
    c.Restore();
}

void plumBranches(MgPainter& c, int variant) {
    const C bark = hex(0x2a1d17);
    const bool flip = variant == 3;
    c.Save();
    if (flip) {
        c.Translate(110, 0);
        c.Scale(-1, 1);
    }
    // Starts at x = -4, outside the card, so that the bough seems to grow in from beyond the edge;
    // the panel's clip cuts it there.
    branch(c, -4, 30, 40, 40, 70, 96, 8, 3, bark);
    branch(c, 40, 52, 70, 40, 100, 30, 4, 1.5f, bark);
    branch(c, 58, 82, 50, 110, 30, 150, 3.5f, 1.5f, bark);
    branch(c, 70, 96, 90, 120, 104, 150, 3, 1.2f, bark);
    const C red = hex(0xd92f36), edge = hex(0x8c1020), heart = hex(0xf7d64a);
    const float spots[][3] = {{22, 32, 7},    {46, 48, 8},  {78, 38, 6.5f}, {98, 30, 5},
                              {64, 86, 7},    {36, 128, 6}, {88, 120, 6},   {102, 146, 5},
                              {52, 64, 5.5f}, {28, 148, 5}};
    // The bound is the number of rows in `spots` and has to follow it. The growing turn, 0.3
    // radians per flower, keeps the blossoms from facing the same way.
    for (int i = 0; i < 10; ++i)
        fiveFlower(c, spots[i][0], spots[i][1], spots[i][2], red, edge, heart, 0.3f * i);
    // buds
    const float buds[][2] = {{12, 44}, {92, 104}, {70, 52}};
    for (const auto& b : buds) {
        c.NewPath();
        c.Circle(b[0], b[1], 2.4f);
        fill(c, red);
    }
    c.Restore();
}

void cherryCloud(MgPainter& c, float x, float y, float r, Scatter& s) {
    // A cloud of blossom: pink discs ringed in red with small white hearts.
    for (int i = 0; i < 9; ++i) {
        // The angle is drawn before the distance because declarators run in order; as two
        // arguments of one call their order would be left to the compiler, and the deck could
        // differ between builds. A distance spread evenly over the radius, not over the area,
        // crowds the blossoms towards the middle.
        const float a = s.Range(0, 2 * Pi), d = s.Range(0, r);
        // The height is squeezed to 0.7, so a cloud of radius 22 spreads its centres up to 22
        // units sideways but only 15.4 up or down.
        const float fx = x + std::cos(a) * d, fy = y + std::sin(a) * d * 0.7f;
        fiveFlower(c, fx, fy, s.Range(5.5f, 7.5f), hex(0xf6c1cf), hex(0xc8374e), hex(0xffffff), a);
    }
}

void cherry(MgPainter& c, int variant) {
    const C bark = hex(0x3a2418);
    // Seeds 31 to 34, one for each variant. The same source runs through all the clouds of a card,
    // so adding or reordering a cloud moves the blossoms of those after it.
    Scatter s{static_cast<uint32_t>(31 + variant)};
    branch(c, 110, 10, 70, 20, 30, 50, 6, 2.5f, bark);
    branch(c, 80, 24, 60, 60, 70, 90, 3, 1.5f, bark);
    cherryCloud(c, 30, 40, 22, s);
    cherryCloud(c, 78, 28, 20, s);
    // The bright leaves out the low clouds, because its curtain covers the card from y = 84 down,
    // and gets one smaller cloud above it instead.
    if (variant != 0) {
        cherryCloud(c, 60, 92, 22, s);
        cherryCloud(c, 28, 128, 18, s);
        cherryCloud(c, 86, 136, 16, s);
    } else {
        cherryCloud(c, 66, 66, 16, s);
    }
}

void curtain(MgPainter& c) {
    // The festival curtain across the lower half of the cherry bright.
    const float top = 88, bottom = 166;
    for (int i = 0; i < 6; ++i) {
        // Six folds of 110 / 6 units in alternating colours. The right edge of a fold is its left
        // edge moved by one fold's width, so neighbours meet without a gap; a change to one edge
        // has to be made to the other.
        const float x0 = i * 110.0f / 6;
        c.NewPath();
        c.MoveTo(x0, top);
        c.CurveTo(x0 + 4, top + 30, x0 - 3, top + 60, x0 + 2, bottom);
        c.LineTo(x0 + 110.0f / 6 + 2, bottom);
        c.CurveTo(x0 + 110.0f / 6 - 3, top + 60, x0 + 110.0f / 6 + 4, top + 30, x0 + 110.0f / 6,
                  top);
        c.ClosePath();
        fill(c, i % 2 ? hex(0xf2e6cc) : hex(0xc22a2a));
    }
    // the crest band with its rings
    c.NewPath();
    // Runs from y = 84 to 98 and is painted after the folds, so it hides their upper ends at 88.
    c.Rect(0, top - 4, 110, 14);
    fill(c, hex(0x2c2a6a));
    for (int i = 0; i < 5; ++i) {
        c.NewPath();
        c.Circle(12 + i * 21.5f, top + 3, 4.2f);
        strokeLine(c, 1.4f, hex(0xf0c040));
    }
    c.NewPath();
    c.MoveTo(0, top - 4);
    c.LineTo(110, top - 4);
    strokeLine(c, 1.5f, Ink);
}

void cloverStrands(MgPainter& c, C leafColor, C flower, int variant, float reach) {
    // Long drooping strands of small leaves, as bush clover hangs from the top of its cards.
    const float starts[] = {14, 36, 60, 84, 100};
    for (int k = 0; k < 5; ++k) {
        // Variant 3 moves its strands 6 units to the right here, in place of the mirror used for
        // other plants.
        const float x0 = starts[k] + (variant == 3 ? 6 : 0);
        // Neighbouring strands swing to opposite sides.
        const float bend = (k % 2 ? 1 : -1) * 12.0f;
        // A fixed formula varies the lengths between 0.7 and 0.97 of `reach`. For k = 2 in variant
        // 1, (74 + 11) % 10 is 5, which gives 0.85.
        const float len = reach * (0.7f + 0.3f * ((k * 37 + variant * 11) % 10) / 10.0f);
        curve(c, x0, -2, x0 + bend, len * 0.4f, x0 - bend * 0.5f, len * 0.7f, x0 + bend * 0.3f, len,
              1.0f, leafColor);
        for (int i = 1; i < 12; ++i) {
            const float t = i / 12.0f;
            const float u = 1 - t;
            // The point at t on the cubic that curve() has just drawn, so the leaves sit on the
            // strand. The control points here must stay equal to those passed above; the last term
            // of py stands for the start at y = -2.
            const float px = u * u * u * x0 + 3 * u * u * t * (x0 + bend) +
                             3 * u * t * t * (x0 - bend * 0.5f) + t * t * t * (x0 + bend * 0.3f);
            const float py = 3 * u * u * t * (len * 0.4f) + 3 * u * t * t * (len * 0.7f) +
                             t * t * t * len - 2 * u * u * u;
            // Odd leaves point down to the right, at 0.9 radians, and even ones almost straight
            // left, at Pi - 0.1.
            leaf(c, px, py, 9, 2.6f, (i % 2 ? 0.5f : Pi - 0.5f) + 0.4f, leafColor);
            // Flowers come at i = 3, 6 and 9, three to a strand.
            if (i % 3 == 0) {
                c.NewPath();
                c.Circle(px + (i % 2 ? 3 : -3), py + 2, 1.6f);
                fill(c, flower);
            }
        }
    }
}

// The upper edge waves gently around y, and the fill goes down to the card's lower edge at 166.
void ground(MgPainter& c, C color, float y) {
    c.NewPath();
    c.MoveTo(0, y);
    c.CurveTo(30, y - 8, 70, y + 6, 110, y - 4);
    c.LineTo(110, 166);
    c.LineTo(0, 166);
    c.ClosePath();
    fill(c, color);
}

void iris(MgPainter& c, int variant) {
    const C green = hex(0x2f7a3a);
    const bool flip = variant == 3;
    c.Save();
    if (flip) {
        c.Translate(110, 0);
        c.Scale(-1, 1);
    }
    // sword leaves from the bottom
    const float roots[] = {20, 34, 48, 62, 76, 90};
    for (int i = 0; i < 6; ++i) {
        const float x = roots[i];
        // A fixed formula makes the heights uneven: the six tips come out at 40, 63, 46, 69, 52
        // and 75.
        const float tip = 40 + (i * 23 % 40);
        c.NewPath();
        c.MoveTo(x - 3, 166);
        // Odd leaves lean right and even ones left; the way back down stays closer to the root,
        // which gives the blade its taper.
        c.CurveTo(x - 4, 120, x + (i % 2 ? 10 : -10), 80, x + (i % 2 ? 14 : -12), tip);
        c.CurveTo(x + (i % 2 ? 6 : -4), 90, x + 3, 120, x + 3, 166);
        c.ClosePath();
        fill(c, i % 2 ? green : hex(0x1f5e2c));
    }
    // the flowers: three falls and three standards in violet
    auto flower = [&](float x, float y, float r) {
        const C violet = hex(0x5b3a9e), light = hex(0x8d6ad0);
        for (int i = 0; i < 3; ++i) {
            // The light petals start straight up and follow every 120 degrees. The violet ones are
            // turned 60 degrees further and fill the gaps between them.
            const float a = -Pi / 2 + i * 2 * Pi / 3;
            leaf(c, x, y, r * 1.3f, r * 0.45f, a + Pi / 3, violet);
            leaf(c, x, y, r, r * 0.38f, a, light);
        }
        c.NewPath();
        c.Circle(x, y, r * 0.18f);
        fill(c, hex(0xf3cf3a));
    };
    flower(30, 46, 11);
    flower(72, 34, 12);
    // Variant 1 is the ribbon card. Its ribbon hangs at (56, 104) with its upper end near y = 72,
    // right where this flower would be.
    if (variant != 1) flower(58, 70, 10);
    if (variant == 2 || variant == 3) flower(88, 62, 9);
    c.Restore();
}

void bridge(MgPainter& c) {
    // The plank bridge that crosses the iris marsh.
    const C wood = hex(0x8a5a32), dark = hex(0x4a2e18);
    // Each row gives the two ends of a plank's upper edge; the plank is 9 units thick. The planks
    // overlap in x, from 40 to 50 and from 70 to 84, and the later one lies on top.
    const float planks[][4] = {{4, 128, 50, 112}, {40, 118, 84, 134}, {70, 130, 110, 116}};
    for (const auto& p : planks) {
        c.NewPath();
        c.MoveTo(p[0], p[1]);
        c.LineTo(p[2], p[3]);
        c.LineTo(p[2], p[3] + 9);
        c.LineTo(p[0], p[1] + 9);
        c.ClosePath();
        c.SetColor(wood);
        c.Fill(true);
        strokeLine(c, 1.0f, dark);
        for (int i = 1; i < 5; ++i) {
            const float t = i / 5.0f;
            c.NewPath();
            // Four seams at the fifths of the plank, each found by interpolating along its sloping
            // edge.
            c.MoveTo(p[0] + (p[2] - p[0]) * t, p[1] + (p[3] - p[1]) * t);
            c.LineTo(p[0] + (p[2] - p[0]) * t, p[1] + (p[3] - p[1]) * t + 9);
            strokeLine(c, 0.6f, dark);
        }
        // posts
        c.NewPath();
        // Both posts hang from the plank's lower edge, 9 units below its upper one, and go into
        // one path with one fill.
        c.Rect(p[0] + 3, p[1] + 9, 3, 14);
        c.Rect(p[2] - 6, p[3] + 9, 3, 14);
        fill(c, dark);
    }
}

void peony(MgPainter& c, int variant) {
    const bool flip = variant == 3;
    c.Save();
    if (flip) {
        c.Translate(110, 0);
        c.Scale(-1, 1);
    }
    // dark serrated leaves
    const C leafC = hex(0x1f4a2a), leafL = hex(0x2f6a3a);
    const float leaves[][4] = {{30, 120, 30, -0.8f}, {58, 126, 34, -1.9f},  {20, 96, 26, -0.2f},
                               {82, 104, 28, -2.6f}, {50, 150, 30, -1.2f},  {86, 146, 26, -2.2f},
                               {14, 150, 26, -0.5f}, {100, 124, 24, -2.9f}, {36, 160, 24, -1.5f},
                               {70, 164, 26, -1.7f}};
    // The card with the butterflies takes only the first six rows, so the order of the table
    // decides which leaves it shows.
    const int leafCount = variant == 0 ? 6 : 10;
    for (int i = 0; i < leafCount; ++i)
        leaf(c, leaves[i][0], leaves[i][1], leaves[i][2], 8, leaves[i][3], i % 2 ? leafC : leafL,
             hex(0x9ac48a));
    auto bloom = [&](float x, float y, float r) {
        for (int ring = 0; ring < 3; ++ring) {
            // The rings shrink to 1, 0.72 and 0.44 of r and grow paler towards the middle. Each is
            // turned 0.4 radians against the one before, so its petals do not line up with those
            // beneath.
            const float rr = r * (1 - ring * 0.28f);
            const C col = ring == 0 ? hex(0xc21f3a) : ring == 1 ? hex(0xe0456a) : hex(0xf7a0b4);
            for (int i = 0; i < 8; ++i) {
                const float a = i * Pi / 4 + ring * 0.4f;
                c.NewPath();
                c.Ellipse(x + std::cos(a) * rr * 0.55f, y + std::sin(a) * rr * 0.45f, rr * 0.45f,
                          rr * 0.38f);
                c.SetColor(col);
                c.Fill(true);
                strokeLine(c, 0.5f, hex(0x7a0f22));
            }
        }
        c.NewPath();
        c.Circle(x, y, r * 0.15f);
        fill(c, hex(0xf5d040));
    };
    bloom(50, 86, variant == 0 ? 24 : 28);
    // The second bloom goes where the card has room. The junk cards have it at the upper right;
    // variant 1 has it at the left, because its ribbon hangs at (82, 48); variant 0 has none, as
    // the butterflies take the upper part.
    if (variant >= 2) bloom(86, 52, 15);
    if (variant == 1) bloom(24, 50, 13);
    if (variant != 0) {
        // a closed bud on its stalk
        curve(c, 80, 100, 84, 90, 86, 84, 88, 78, 1.4f, hex(0x2f6a3a));
        c.NewPath();
        c.Ellipse(88, 74, 5, 6.5f);
        fill(c, hex(0xc21f3a));
        leaf(c, 88, 80, 8, 3, -2.2f, hex(0x2f6a3a));
        leaf(c, 88, 80, 8, 3, -0.9f, hex(0x2f6a3a));
    }
    c.Restore();
}

void chrysanthemum(MgPainter& c, int variant) {
    const bool flip = variant == 3;
    c.Save();
    if (flip) {
        c.Translate(110, 0);
        c.Scale(-1, 1);
    }
    const C stem = hex(0x2f6a2e);
    // The stalks end behind the two main blooms, which are painted near the end of the function
    // and cover them.
    curve(c, 40, 166, 38, 130, 46, 110, 50, 84, 2.2f, stem);
    curve(c, 70, 166, 74, 140, 80, 120, 84, 108, 2.0f, stem);
    leaf(c, 40, 132, 22, 7, -2.5f, hex(0x2f7a34), hex(0x9ad08a));
    leaf(c, 44, 120, 22, 7, -0.5f, hex(0x236328), hex(0x9ad08a));
    leaf(c, 76, 140, 20, 6, -0.7f, hex(0x2f7a34), hex(0x9ad08a));
    auto flower = [&](float x, float y, float r, C petal, C inner) {
        for (int ring = 0; ring < 2; ++ring) {
            // The outer ring has 18 petals, 20 degrees apart, and the inner one 12, 30 degrees
            // apart, at 0.62 of the length. The inner ring is painted second and lies on top.
            const float rr = r * (ring ? 0.62f : 1.0f);
            const int n = ring ? 12 : 18;
            for (int i = 0; i < n; ++i) {
                const float a = i * 2 * Pi / n + ring * 0.15f;
                leaf(c, x, y, rr, rr * 0.16f, a, ring ? inner : petal);
            }
        }
        c.NewPath();
        c.Circle(x, y, r * 0.2f);
        fill(c, hex(0xb4481c));
    };
    if (variant != 0) {
        // a low bed of leaves and small blooms for the junk cards
        for (int i = 0; i < 7; ++i)
            leaf(c, 8 + i * 16.0f, 160, 16, 5, -1.2f - (i % 3) * 0.5f,
                 i % 2 ? hex(0x2f7a34) : hex(0x236328), hex(0x9ad08a));
        flower(20, 140, 8, hex(0xf7e6b0), hex(0xfff6d8));
        flower(92, 136, 9, hex(0xf0b81e), hex(0xfbe27a));
        flower(64, 146, 7, hex(0xd8362a), hex(0xf28a4a));
    }
    flower(50, 70, 20, hex(0xf0b81e), hex(0xfbe27a));
    flower(86, 96, 13, hex(0xd8362a), hex(0xf28a4a));
    // This test and the next exclude each other, so a card gets exactly one third bloom: at the
    // lower left, or at the upper left in variant 1.
    if (variant != 1) flower(22, 100, 11, hex(0xf0b81e), hex(0xfbe27a));
    if (variant == 1) flower(24, 40, 10, hex(0xd8362a), hex(0xf28a4a));
    c.Restore();
}

void mapleLeaf(MgPainter& c, float x, float y, float r, float turn, C color) {
    c.Save();
    c.Translate(x, y);
    c.Rotate(turn);
    c.NewPath();
    for (int i = 0; i < 7; ++i) {
        // Seven lobes, 0.48 radians apart, with the fourth pointing straight up at -Pi / 2.
        const float a = -Pi / 2 + (i - 3) * 0.48f;
        // The middle lobe has the full length, its neighbours 0.9 of it and the outer four 0.7.
        const float tip = r * (i == 3 ? 1.0f : i == 2 || i == 4 ? 0.9f : 0.7f);
        const float a0 = a - 0.22f, a1 = a + 0.22f;
        // Only the first lobe needs its own starting notch. The others start from the notch that
        // closed the lobe before, at 0.35 of the radius.
        if (i == 0) c.MoveTo(std::cos(a0) * r * 0.35f, std::sin(a0) * r * 0.35f);
        c.LineTo(std::cos(a) * tip, std::sin(a) * tip);
        c.LineTo(std::cos(a1) * r * 0.35f, std::sin(a1) * r * 0.35f);
    }
    // The outline closes through a point below the centre, where the stalk begins.
    c.LineTo(0, r * 0.2f);
    c.ClosePath();
    fill(c, color);
    c.NewPath();
    c.MoveTo(0, r * 0.2f);
    c.LineTo(0, r * 0.5f);
    strokeLine(c, 0.8f, hex(0x5a1a10));
    c.Restore();
}

void maple(MgPainter& c, int variant) {
    const C bark = hex(0x3b2418);
    const bool flip = variant == 3;
    c.Save();
    if (flip) {
        c.Translate(110, 0);
        c.Scale(-1, 1);
    }
    branch(c, 110, 4, 60, 20, 20, 60, 4.5f, 1.5f, bark);
    branch(c, 70, 16, 80, 60, 96, 90, 3, 1.2f, bark);
    const float spots[][4] = {{24, 56, 12, 0.3f},  {46, 40, 13, -0.4f}, {74, 22, 12, 0.6f},
                              {96, 86, 12, -0.2f}, {86, 54, 11, 0.9f},  {60, 70, 10, -0.8f},
                              {32, 92, 11, 0.1f},  {98, 26, 9, 0.4f}};
    const C reds[] = {hex(0xc8281e), hex(0xe0461e), hex(0xa81c18), hex(0xeb6a24)};
    const int n = 8;
    // `n` has to match the rows of `spots`. The four reds repeat in order, and the lower bough
    // starts one further on.
    for (int i = 0; i < n; ++i)
        mapleLeaf(c, spots[i][0], spots[i][1], spots[i][2], spots[i][3], reds[i % 4]);
    if (variant != 0) {
        // a second bough from below, for the junk cards
        branch(c, -4, 150, 30, 120, 60, 110, 4, 1.4f, bark);
        const float low[][4] = {{60, 108, 12, 0.5f}, {36, 122, 11, -0.6f}, {14, 138, 12, 0.2f},
                                {48, 100, 10, 1.0f}, {24, 112, 10, -0.2f}, {86, 132, 12, 0.7f},
                                {70, 150, 11, -0.4f}};
        for (int i = 0; i < 7; ++i)
            mapleLeaf(c, low[i][0], low[i][1], low[i][2], low[i][3], reds[(i + 1) % 4]);
    }
    c.Restore();
}

void paulownia(MgPainter& c, int variant, bool golden) {
    // Broad black leaves under a crown of flower spikes.
    const C leafC = golden ? hex(0x3a2a10) : Ink;
    auto bigLeaf = [&](float x, float y, float r, float turn) {
        // a broad heart-shaped leaf, point up, with a wavy rim
        c.Save();
        c.Translate(x, y);
        c.Rotate(turn);
        c.NewPath();
        // The outline goes up the left side to the point at -1.1 r and comes down the right with
        // the same numbers, x negated. A change to one half has to be mirrored in the other.
        c.MoveTo(0, r * 0.55f);
        c.CurveTo(-r * 0.5f, r * 0.75f, -r * 1.15f, r * 0.35f, -r * 1.0f, -r * 0.2f);
        c.CurveTo(-r * 0.9f, -r * 0.6f, -r * 0.45f, -r * 0.75f, -r * 0.3f, -r * 0.8f);
        c.CurveTo(-r * 0.15f, -r * 0.9f, -r * 0.05f, -r * 1.0f, 0, -r * 1.1f);
        c.CurveTo(r * 0.05f, -r * 1.0f, r * 0.15f, -r * 0.9f, r * 0.3f, -r * 0.8f);
        c.CurveTo(r * 0.45f, -r * 0.75f, r * 0.9f, -r * 0.6f, r * 1.0f, -r * 0.2f);
        c.CurveTo(r * 1.15f, r * 0.35f, r * 0.5f, r * 0.75f, 0, r * 0.55f);
        c.ClosePath();
        fill(c, leafC);
        const C vein = golden ? hex(0xd8b24a) : hex(0x6a6a5a);
        c.NewPath();
        c.MoveTo(0, r * 0.5f);
        c.LineTo(0, -r * 0.95f);
        strokeLine(c, 0.8f, vein);
        // `side` negates x, so the three side veins are drawn in mirrored pairs.
        for (int side = -1; side <= 1; side += 2) {
            for (int k = 0; k < 3; ++k) {
                const float y0 = r * (0.3f - k * 0.4f);
                c.NewPath();
                c.MoveTo(0, y0);
                c.CurveTo(side * r * 0.3f, y0 - r * 0.1f, side * r * 0.55f, y0 - r * 0.25f,
                          side * r * (0.8f - k * 0.12f), y0 - r * 0.4f);
                strokeLine(c, 0.6f, vein);
            }
        }
        c.Restore();
    };
    const bool flip = variant == 3;
    c.Save();
    if (flip) {
        c.Translate(110, 0);
        c.Scale(-1, 1);
    }
    bigLeaf(26, 136, 27, -0.35f);
    bigLeaf(86, 138, 26, 0.4f);
    // The middle leaf is painted last and overlaps the two at its sides.
    bigLeaf(56, 120, 26, 0.0f);
    // flower spikes
    auto spike = [&](float x, float y, float h) {
        curve(c, x, y, x, y - h * 0.4f, x + 2, y - h * 0.7f, x, y - h, 1.2f, hex(0x4a3a2a));
        for (int i = 0; i < 7; ++i) {
            const float t = i / 7.0f;
            c.NewPath();
            // The blossoms alternate between the sides, draw in and shrink towards the tip. The
            // first sits 3 units off the stalk with a radius of 3.2; the last, at t = 6/7, only
            // 0.4 units off with a radius of 1.8.
            c.Circle(x + (i % 2 ? 3.0f : -3.0f) * (1 - t), y - h * t - 3, 3.2f * (1 - t * 0.5f));
            fill(c, i % 2 ? hex(0xe8c23a) : hex(0xa05aa8));
        }
    };
    spike(40, 92, 40);
    spike(68, 86, 46);
    if (variant != 1) spike(90, 100, 34);
    c.Restore();
}

void willow(MgPainter& c, int variant, C color) {
    const float starts[] = {20, 44, 70, 96};
    for (int k = 0; k < 4; ++k) {
        // Here too variant 3 is moved, 8 units to the left, and not mirrored.
        const float x0 = starts[k] + (variant == 3 ? -8 : 0);
        // Each strand hangs 8 units lower than the one before, ending at 110, 118, 126 and 134.
        curve(c, x0, -2, x0 + 10, 40, x0 - 8, 80, x0 + 6, 110 + k * 8, 1.1f, color);
        for (int i = 1; i < 10; ++i) {
            const float t = i / 10.0f;
            // The leaves follow a sway of their own and not the strand's cubic, so they keep only
            // loosely to its line. Changing the curve above does not move them.
            const float px = x0 + 10 * std::sin(t * Pi) - 8 * t * t + 6 * t * t * t;
            const float py = t * (110 + k * 8);
            leaf(c, px, py, 10, 1.8f, i % 2 ? 1.2f : 1.9f, color);
        }
    }
}

// ---- subjects ------------------------------------------------------------------------------

void crane(MgPainter& c) {
    const C white = hex(0xfbfaf4), black = Ink, red = hex(0xd42020);
    // legs
    c.NewPath();
    c.MoveTo(56, 142);
    c.LineTo(50, 164);
    // A second MoveTo starts a new piece of the same path, so a single stroke draws both legs. The
    // body comes afterwards and covers their upper ends.
    c.MoveTo(62, 142);
    c.LineTo(66, 164);
    strokeLine(c, 1.6f, hex(0x5a4a3a));
    // body
    c.NewPath();
    c.MoveTo(36, 126);
    c.CurveTo(40, 100, 74, 96, 84, 112);
    c.CurveTo(90, 124, 80, 144, 60, 144);
    c.CurveTo(48, 144, 36, 140, 36, 126);
    c.ClosePath();
    c.SetColor(white);
    c.Fill(true);
    strokeLine(c, 1.0f, hex(0x7a7466));
    // black tail feathers
    c.NewPath();
    c.MoveTo(36, 126);
    c.CurveTo(26, 132, 20, 142, 22, 150);
    c.CurveTo(32, 144, 40, 140, 46, 138);
    c.ClosePath();
    fill(c, black);
    // wing line
    curve(c, 48, 116, 58, 108, 70, 108, 80, 116, 1.0f, hex(0x9a9484));
    // neck and head
    c.NewPath();
    c.MoveTo(78, 106);
    c.CurveTo(84, 86, 72, 70, 78, 58);
    // The neck is just a wide stroke. The head follows, so its disc covers the neck's end.
    strokeLine(c, 5.0f, black);
    c.NewPath();
    c.Circle(80, 56, 5.2f);
    fill(c, white);
    c.NewPath();
    c.Circle(80, 53, 2.6f);
    fill(c, red);
    // beak
    c.NewPath();
    c.MoveTo(84, 55);
    c.LineTo(98, 60);
    c.LineTo(84, 59);
    c.ClosePath();
    fill(c, hex(0x6a5a3a));
    c.NewPath();
    c.Circle(82, 56, 0.9f);
    fill(c, black);
}

void warbler(MgPainter& c) {
    const C body = hex(0x9aa83a), belly = hex(0xe4e08a), dark = hex(0x3a4a1a);
    c.Save();
    // The origin moves to the bird's middle, and the numbers below are offsets from it: the feet
    // at 16 end at y = 138 on the card.
    c.Translate(58, 122);
    c.NewPath();
    c.MoveTo(-20, 4);
    c.CurveTo(-12, -12, 10, -14, 16, -4);
    c.CurveTo(18, 6, 6, 12, -6, 10);
    c.ClosePath();
    fill(c, body);
    c.NewPath();
    c.MoveTo(-10, 6);
    c.CurveTo(-2, 14, 10, 10, 14, 2);
    c.CurveTo(6, 6, -4, 6, -10, 6);
    c.ClosePath();
    fill(c, belly);
    // tail
    c.NewPath();
    c.MoveTo(-18, 4);
    c.LineTo(-32, 12);
    c.LineTo(-28, 4);
    c.ClosePath();
    fill(c, dark);
    // wing
    leaf(c, -12, -2, 22, 5, 0.15f, hex(0x6a7a24));
    // head
    c.NewPath();
    c.Circle(14, -8, 7);
    fill(c, body);
    c.NewPath();
    c.Circle(16, -9, 1.4f);
    fill(c, Ink);
    c.NewPath();
    c.MoveTo(20, -8);
    c.LineTo(26, -6);
    c.LineTo(20, -5);
    c.ClosePath();
    fill(c, hex(0x3a2a1a));
    // feet on the branch
    c.NewPath();
    c.MoveTo(-2, 10);
    c.LineTo(-4, 16);
    c.MoveTo(4, 10);
    c.LineTo(4, 16);
    strokeLine(c, 1.0f, dark);
    c.Restore();
}

void flyingBird(MgPainter& c, float x, float y, float s, float turn, C body, C wing, C accent) {
    c.Save();
    // Points go through these steps in reverse: scaled, then turned, then moved. So the bird turns
    // about its own middle, and (x, y) stays in card units whatever the scale.
    c.Translate(x, y);
    c.Rotate(turn);
    c.Scale(s, s);
    // wings up
    c.NewPath();
    c.MoveTo(-2, 0);
    c.CurveTo(-8, -12, -20, -18, -30, -16);
    c.CurveTo(-20, -8, -12, -2, -6, 3);
    c.ClosePath();
    fill(c, wing);
    c.NewPath();
    c.MoveTo(2, 0);
    c.CurveTo(8, -14, 16, -22, 24, -24);
    c.CurveTo(18, -12, 12, -4, 6, 3);
    c.ClosePath();
    fill(c, wing);
    // body
    c.NewPath();
    c.Ellipse(0, 3, 12, 4.5f);
    fill(c, body);
    c.NewPath();
    c.MoveTo(-10, 3);
    c.LineTo(-20, 0);
    c.LineTo(-19, 7);
    c.ClosePath();
    fill(c, body);
    c.NewPath();
    c.Circle(11, 1, 3.8f);
    fill(c, body);
    c.NewPath();
    c.MoveTo(14, 0);
    c.LineTo(19, 2);
    c.LineTo(14, 3);
    c.ClosePath();
    fill(c, accent);
    c.Restore();
}

void cuckoo(MgPainter& c) {
    c.NewPath();
    // the crescent sits on the left, clear of the corner where double pees carry their mark
    c.Arc(30, 36, 12, -Pi / 2, Pi / 2);
    // The crescent is the strip between two half circles: the outer one, centre 30 and radius 12,
    // goes down the right side, and the inner one, centre 26 and radius 10, comes back up. It is 6
    // units thick at the right, where the arcs reach x = 42 and 36.
    c.ArcNegative(26, 36, 10, Pi / 2, -Pi / 2);
    c.ClosePath();
    fill(c, hex(0xf0c23a));
    flyingBird(c, 54, 104, 1.25f, -0.25f, hex(0x3a3a48), hex(0x22222c), hex(0xe8a020));
    c.NewPath();
    // Placed in card units, because flyingBird has already restored its transform. The head lands
    // near (67.6, 101.8) with a radius of 4.75, so the eye is inside it; if the bird's place, size
    // or turn changes, this point has to follow.
    c.Circle(68, 98, 1.1f);
    fill(c, hex(0xffffff));
}

void butterflies(MgPainter& c) {
    auto butterfly = [&](float x, float y, float s, float turn, C wing, C spot) {
        c.Save();
        c.Translate(x, y);
        c.Rotate(turn);
        c.Scale(s, s);
        for (int side = -1; side <= 1; side += 2) {
            c.NewPath();
            c.MoveTo(0, 0);
            // `side` is -1 or 1 and negates x, so one outline serves the left and the right wing.
            c.CurveTo(side * 6, -18, side * 22, -16, side * 18, -2);
            c.CurveTo(side * 16, 2, side * 6, 2, 0, 0);
            c.ClosePath();
            c.SetColor(wing);
            c.Fill(true);
            strokeLine(c, 0.8f, Ink);
            c.NewPath();
            c.MoveTo(0, 1);
            c.CurveTo(side * 12, 4, side * 14, 14, side * 6, 14);
            c.CurveTo(side * 2, 12, 0, 6, 0, 1);
            c.ClosePath();
            c.SetColor(wing);
            c.Fill(true);
            strokeLine(c, 0.8f, Ink);
            c.NewPath();
            c.Circle(side * 12, -8, 3);
            fill(c, spot);
        }
        c.NewPath();
        // The body is painted after the wings and hides the line where they meet.
        c.Ellipse(0, 2, 1.6f, 8);
        fill(c, Ink);
        curve(c, 0, -5, -2, -10, -5, -13, -7, -14, 0.6f, Ink);
        curve(c, 0, -5, 2, -10, 5, -13, 7, -14, 0.6f, Ink);
        c.Restore();
    };
    butterfly(34, 36, 1.0f, -0.3f, hex(0xf3d23a), hex(0x2a5ab0));
    butterfly(78, 26, 0.85f, 0.35f, hex(0x5aa0e0), hex(0xf3d23a));
}

void boar(MgPainter& c) {
    const C body = hex(0x3b2a20), bristle = hex(0x1a120c);
    c.Save();
    c.Translate(56, 120);
    c.NewPath();
    c.MoveTo(-34, 6);
    c.CurveTo(-36, -16, -10, -26, 14, -20);
    c.CurveTo(26, -18, 34, -10, 40, -2);
    c.LineTo(46, 4);
    c.CurveTo(40, 8, 34, 10, 28, 10);
    c.CurveTo(10, 18, -20, 18, -34, 6);
    c.ClosePath();
    fill(c, body);
    // bristles on the back
    for (int i = 0; i < 14; ++i) {
        const float x = -30 + i * 4.2f;
        // Fourteen bristles from x = -30 to 24.6. The sine lifts the middle ones, from about y =
        // -15 at both ends to -20 at the top, to follow the arch of the back.
        const float y = -14 - 6 * std::sin((i + 1) / 15.0f * Pi);
        c.NewPath();
        c.MoveTo(x, y + 4);
        c.LineTo(x + 3, y - 4);
        strokeLine(c, 1.2f, bristle);
    }
    // legs in a run
    const float legs[][4] = {
        {-24, 12, -34, 28}, {-14, 14, -8, 30}, {18, 12, 12, 30}, {26, 10, 36, 26}};
    for (const auto& l : legs) {
        c.NewPath();
        c.MoveTo(l[0], l[1]);
        c.LineTo(l[2], l[3]);
        // The legs have the body's colour and overlap it, so no seam shows where they join.
        strokeLine(c, 4.0f, body);
    }
    // snout, tusk, eye
    c.NewPath();
    c.Ellipse(45, 4, 3, 4);
    fill(c, hex(0x6a4a3a));
    c.NewPath();
    c.MoveTo(38, 6);
    c.CurveTo(42, 4, 44, 0, 44, -4);
    strokeLine(c, 1.6f, hex(0xf4ecd4));
    c.NewPath();
    c.Circle(30, -8, 1.6f);
    fill(c, hex(0xe8c040));
    c.Restore();
}

void pampasHill(MgPainter& c, int variant) {
    // The black hill of the full-moon month with its grass.
    c.NewPath();
    c.MoveTo(0, 78);
    c.CurveTo(30, 58, 80, 56, 110, 76);
    c.LineTo(110, 166);
    c.LineTo(0, 166);
    c.ClosePath();
    fill(c, Ink);
    Scatter s{static_cast<uint32_t>(81 + variant)};
    for (int i = 0; i < 26; ++i) {
        // x is drawn before y, and the order matters for the same picture on each run. The ridge
        // lies no lower than y = 78 and y starts at 80, so all the grass is rooted on the hill.
        const float x = s.Range(4, 106), y = s.Range(80, 160);
        curve(c, x, y, x + 2, y - 6, x + 6, y - 10, x + 10, y - 12, 0.8f, hex(0xe8e2cc));
    }
    // Only the two junk cards have plumes; on the bright and the animal card they would stand in
    // front of the moon and in the geese's sky.
    if (variant >= 2) {
        // pampas plumes rising over the ridge
        for (int i = 0; i < 5; ++i) {
            const float x = 14 + i * 20.0f + (variant == 3 ? 8 : 0);
            curve(c, x, 90, x + 2, 70, x + 6, 58, x + 10, 48, 1.0f, hex(0xd8cfa8));
            for (int k = 0; k < 5; ++k)
                leaf(c, x + 6 + k * 0.8f, 60 - k * 3, 7, 1.4f, -0.4f - k * 0.1f, hex(0xe8dcb0));
        }
    }
}

void goose(MgPainter& c, float x, float y, float s, float turn) {
    // long neck stretched forward, wings raised: the wild geese crossing the moon's sky
    const C body = hex(0x2a2624), wing = hex(0x1a1614);
    c.Save();
    c.Translate(x, y);
    c.Rotate(turn);
    c.Scale(s, s);
    c.NewPath();
    // This wing is painted before the body and lies behind it; the other wing comes last, in
    // front.
    c.MoveTo(-4, -1);
    c.CurveTo(-10, -12, -22, -20, -32, -20);
    c.CurveTo(-24, -10, -16, -2, -8, 3);
    c.ClosePath();
    fill(c, wing);
    c.NewPath();
    c.Ellipse(0, 1, 13, 4.5f);
    fill(c, body);
    c.NewPath();
    c.MoveTo(-12, 0);
    c.LineTo(-20, -2);
    c.LineTo(-19, 4);
    c.ClosePath();
    fill(c, body);
    c.NewPath();
    c.MoveTo(9, -1);
    c.CurveTo(14, -3, 18, -4, 22, -5);
    strokeLine(c, 3.0f, body);
    c.NewPath();
    c.Circle(23, -5, 2.8f);
    fill(c, body);
    c.NewPath();
    // A pale patch on the cheek, small enough to leave a dark edge of the head around most of it.
    c.Ellipse(22.5f, -3.8f, 1.4f, 0.9f);
    fill(c, hex(0xf0ece0));
    c.NewPath();
    c.MoveTo(25, -6);
    c.LineTo(30, -4.5f);
    c.LineTo(25, -3.5f);
    c.ClosePath();
    fill(c, hex(0xd09a30));
    c.NewPath();
    c.MoveTo(2, -1);
    c.CurveTo(6, -14, 12, -22, 20, -26);
    c.CurveTo(14, -14, 10, -6, 8, 2);
    c.ClosePath();
    fill(c, wing);
    c.Restore();
}

void geese(MgPainter& c) {
    goose(c, 28, 34, 0.9f, 0.12f);
    goose(c, 62, 20, 1.0f, 0.08f);
    goose(c, 84, 48, 0.85f, 0.15f);
}

void sakeCup(MgPainter& c) {
    // A red cup on its foot with the character of long life.
    c.NewPath();
    c.Ellipse(54, 138, 24, 5);
    fill(c, hex(0x7a1010));
    c.NewPath();
    c.MoveTo(40, 138);
    c.LineTo(46, 114);
    c.LineTo(62, 114);
    c.LineTo(68, 138);
    c.ClosePath();
    fill(c, hex(0xa01818));
    c.NewPath();
    c.MoveTo(16, 96);
    // The closing line runs straight from rim to rim at y = 96; the ellipse painted next covers it
    // and makes the opening.
    c.CurveTo(18, 124, 90, 124, 92, 96);
    c.ClosePath();
    c.SetLinearGradient(16, 96, 92, 120, {{0, hex(0xe03a2a)}, {1, hex(0x9a1414)}});
    c.Fill();
    c.NewPath();
    c.Ellipse(54, 96, 38, 8);
    c.SetLinearGradient(16, 90, 92, 102, {{0, hex(0x6a0c0c)}, {1, hex(0xa81c1c)}});
    // The path is kept for the gold rim. The gradient colours only the fill, as strokeLine sets a
    // colour of its own.
    c.Fill(true);
    strokeLine(c, 2.0f, hex(0xf0c04a));
    // the sake's shine
    c.NewPath();
    c.Ellipse(44, 95, 12, 2.2f);
    fill(c, hex(0xf6e0b0, 0.45f));
    c.SetColor(hex(0xf0c04a));
    c.TextCentered("壽", 54, 110, 14, brushFont());
}

void deer(MgPainter& c) {
    const C body = hex(0xb0702e), spots = hex(0xf6e8c8), dark = hex(0x5a3414);
    c.Save();
    c.Translate(50, 120);
    c.NewPath();
    c.MoveTo(-30, -4);
    c.CurveTo(-28, -20, 10, -22, 24, -12);
    c.CurveTo(28, -8, 26, 6, 18, 8);
    c.CurveTo(0, 12, -26, 10, -30, -4);
    c.ClosePath();
    fill(c, body);
    const float legs[][4] = {
        {-24, 4, -26, 34}, {-16, 6, -12, 34}, {12, 6, 10, 34}, {20, 4, 24, 34}};
    for (const auto& l : legs) {
        c.NewPath();
        c.MoveTo(l[0], l[1]);
        c.LineTo(l[2], l[3]);
        strokeLine(c, 3.0f, body);
        c.NewPath();
        c.MoveTo(l[2], l[3] - 2);
        c.LineTo(l[2], l[3]);
        // The hoof repaints the last 2 units of the leg and is slightly wider, 3.2 against 3, so
        // no leg colour shows at its sides.
        strokeLine(c, 3.2f, dark);
    }
    for (int i = 0; i < 7; ++i) {
        c.NewPath();
        // Every second spot sits 5 units lower, which gives two staggered rows from x = -20 to 19.
        c.Circle(-20 + i * 6.5f, -10 + (i % 2) * 5, 1.6f);
        fill(c, spots);
    }
    // neck turned back and head
    c.NewPath();
    c.MoveTo(16, -10);
    c.CurveTo(20, -24, 22, -32, 30, -38);
    c.LineTo(36, -34);
    c.CurveTo(30, -26, 28, -16, 24, -6);
    c.ClosePath();
    fill(c, body);
    c.NewPath();
    c.Ellipse(34, -40, 8, 5);
    fill(c, body);
    c.NewPath();
    c.Circle(32, -41, 1.2f);
    fill(c, Ink);
    // antlers
    c.NewPath();
    c.MoveTo(30, -44);
    c.LineTo(24, -58);
    // A tine starts at the midpoint of its beam: (27, -51) lies halfway between (30, -44) and (24,
    // -58). Moving a beam means moving its tine too.
    c.MoveTo(27, -51);
    c.LineTo(18, -56);
    c.MoveTo(34, -44);
    c.LineTo(38, -60);
    c.MoveTo(36, -52);
    c.LineTo(44, -58);
    strokeLine(c, 1.6f, dark);
    c.NewPath();
    c.MoveTo(-30, -4);
    c.LineTo(-36, -10);
    strokeLine(c, 2.0f, body);
    c.Restore();
}

void phoenix(MgPainter& c) {
    // Long sweeping tail feathers in red, green and gold.
    const C tails[] = {hex(0xd4282a), hex(0x2a8a4a), hex(0xf0b828), hex(0x2a5ab0)};
    for (int i = 0; i < 5; ++i) {
        const float off = i * 7.0f;
        c.NewPath();
        c.MoveTo(56, 52);
        // All the feathers leave the body near (56, 52). Their tips go from (6, 10) for the first
        // to (17.2, 26.8) for the last, as `off` grows from 0 to 28.
        c.CurveTo(30 - off, 60, 10, 30 + off, 6 + off * 0.4f, 10 + off * 0.6f);
        c.CurveTo(20, 34 + off, 34 - off * 0.5f, 58, 56, 58);
        c.ClosePath();
        // Four colours for five feathers, so the last repeats the first's red.
        fill(c, tails[i % 4]);
        c.NewPath();
        c.Circle(8 + off * 0.4f, 12 + off * 0.6f, 2.4f);
        fill(c, hex(0xf5e6a0));
    }
    // body and wings
    c.NewPath();
    c.MoveTo(50, 56);
    c.CurveTo(52, 36, 74, 28, 84, 38);
    c.CurveTo(88, 48, 76, 64, 58, 64);
    c.ClosePath();
    fill(c, hex(0xd4282a));
    c.NewPath();
    // Painted over the body, so the wing's root at (62, 44) needs no exact fit.
    c.MoveTo(62, 44);
    c.CurveTo(70, 20, 92, 10, 104, 14);
    c.CurveTo(94, 22, 86, 34, 74, 48);
    c.ClosePath();
    fill(c, hex(0x2a8a4a));
    c.NewPath();
    c.MoveTo(66, 46);
    c.CurveTo(76, 30, 90, 24, 98, 26);
    strokeLine(c, 1.2f, hex(0xf0b828));
    // head with crest
    c.NewPath();
    c.MoveTo(82, 38);
    c.CurveTo(88, 30, 92, 32, 94, 36);
    c.CurveTo(92, 42, 86, 44, 82, 42);
    c.ClosePath();
    fill(c, hex(0xf0b828));
    c.NewPath();
    c.MoveTo(94, 36);
    c.LineTo(102, 38);
    c.LineTo(94, 39);
    c.ClosePath();
    fill(c, hex(0x8a5a10));
    c.NewPath();
    c.Circle(90, 36, 1.1f);
    fill(c, Ink);
    for (int i = 0; i < 3; ++i)
        curve(c, 88, 31, 86, 26, 84 + i * 3, 22, 82 + i * 4, 20, 1.0f, hex(0xd4282a));
}

void rainMan(MgPainter& c) {
    // The man in the rain under his red umbrella, a frog at the stream.
    c.NewPath();
    c.MoveTo(0, 140);
    c.CurveTo(30, 132, 70, 146, 110, 136);
    c.LineTo(110, 166);
    c.LineTo(0, 166);
    c.ClosePath();
    fill(c, hex(0x2a5a8a));
    for (int i = 0; i < 4; ++i)
        curve(c, 6 + i * 26, 150, 14 + i * 26, 146, 20 + i * 26, 152, 28 + i * 26, 148, 0.9f,
              hex(0xbcd8f0));
    // robe
    c.NewPath();
    c.MoveTo(52, 82);
    c.CurveTo(40, 100, 36, 124, 40, 140);
    c.LineTo(74, 140);
    c.CurveTo(76, 120, 72, 98, 64, 82);
    c.ClosePath();
    fill(c, hex(0x2c2c3a));
    c.NewPath();
    c.MoveTo(50, 104);
    c.LineTo(72, 100);
    strokeLine(c, 2.0f, hex(0xd4a030));
    c.NewPath();
    c.MoveTo(42, 140);
    c.LineTo(46, 148);
    c.MoveTo(68, 140);
    c.LineTo(66, 148);
    strokeLine(c, 2.0f, hex(0x4a3a2a));
    // face
    c.NewPath();
    c.Circle(58, 78, 6.5f);
    fill(c, hex(0xf2d6b4));
    c.NewPath();
    // The hair is an upper half disc, centred 3 units above the face and slightly wider, 6.8
    // against 6.5, so the face shows only below it.
    c.Arc(58, 75, 6.8f, Pi, 2 * Pi);
    c.ClosePath();
    fill(c, Ink);
    // umbrella
    c.NewPath();
    // The pole goes before the canopy, which covers its upper end.
    c.MoveTo(62, 48);
    c.LineTo(62, 100);
    strokeLine(c, 1.4f, hex(0x5a3a1a));
    c.NewPath();
    c.MoveTo(28, 70);
    c.CurveTo(34, 40, 90, 34, 100, 62);
    c.CurveTo(90, 58, 80, 62, 72, 60);
    c.CurveTo(60, 58, 50, 64, 40, 66);
    c.CurveTo(36, 66, 32, 68, 28, 70);
    c.ClosePath();
    fill(c, hex(0xc8281e));
    for (int i = 0; i < 4; ++i)
        curve(c, 62, 44, 54 + i * 12, 48, 44 + i * 16, 58, 36 + i * 20, 66 - i * 1.5f, 0.7f,
              hex(0x7a1410));
    // frog
    c.NewPath();
    c.Ellipse(20, 136, 7, 5);
    fill(c, hex(0x4a8a2a));
    c.NewPath();
    c.Circle(17, 132, 1.6f);
    c.Circle(23, 132, 1.6f);
    fill(c, hex(0xf0f0d0));
}

void swallow(MgPainter& c) {
    c.Save();
    c.Translate(56, 100);
    // The swallow is drawn level and tilted as a whole, head up, by 0.35 radians, about 20
    // degrees.
    c.Rotate(-0.35f);
    const C body = hex(0x14141e);
    // forked tail
    c.NewPath();
    c.MoveTo(-14, 2);
    c.LineTo(-36, 12);
    // This point lies between the two tips and makes the fork.
    c.LineTo(-22, 4);
    c.LineTo(-36, -4);
    c.ClosePath();
    fill(c, body);
    c.NewPath();
    c.MoveTo(-4, -2);
    c.CurveTo(-10, -22, -26, -32, -38, -34);
    c.CurveTo(-24, -20, -16, -8, -10, 2);
    c.ClosePath();
    fill(c, body);
    c.NewPath();
    c.MoveTo(4, 2);
    c.CurveTo(14, 18, 26, 30, 36, 34);
    c.CurveTo(24, 20, 16, 8, 12, -2);
    c.ClosePath();
    fill(c, body);
    c.NewPath();
    // Painted after the tail and both wings, so it covers their roots.
    c.Ellipse(0, 0, 16, 5);
    fill(c, body);
    c.NewPath();
    c.Ellipse(2, 2.5f, 9, 2.4f);
    fill(c, hex(0xf4f0e4));
    c.NewPath();
    c.Circle(15, -1, 4);
    fill(c, body);
    c.NewPath();
    c.Circle(17, 1, 2);
    fill(c, hex(0xd42a20));
    c.Restore();
}

void lightning(MgPainter& c) {
    // The storm card: a black cloud band and a red bolt.
    c.NewPath();
    c.Rect(0, 0, 110, 70);
    fill(c, hex(0x1e1e26));
    for (int i = 0; i < 6; ++i) {
        c.NewPath();
        // Six discs of radius 12, only 19 units apart, overlap into a scalloped lower edge. They
        // run from x = -4 to 115, past both sides of the card.
        c.Circle(8 + i * 19.0f, 70, 12);
        fill(c, hex(0x1e1e26));
    }
    c.NewPath();
    // The bolt starts inside the cloud and ends at y = 120, well below the cloud's edge at 82. Its
    // gold outline separates the red from the black.
    c.MoveTo(64, 10);
    c.LineTo(40, 62);
    c.LineTo(58, 62);
    c.LineTo(36, 120);
    c.LineTo(78, 50);
    c.LineTo(60, 50);
    c.LineTo(80, 10);
    c.ClosePath();
    c.SetColor(hex(0xe02a1e));
    c.Fill(true);
    strokeLine(c, 1.2f, hex(0xf2c84a));
}

// ---- marks ---------------------------------------------------------------------------------

void brightMark(MgPainter& c, float x, float y, MgCardMarks& marks) {
    // The radius of the coloured disc; a pale disc 1.2 units larger lies beneath and sets the mark
    // off from the scene.
    const float r = 12.0f;
    c.NewPath();
    c.Circle(x, y, r + 1.2f);
    fill(c, hex(0xfdf7e6));
    c.NewPath();
    c.Circle(x, y, r);
    fill(c, hex(MgCardMarks::BrightMarkColor));
    c.NewPath();
    c.Circle(x, y, r * 0.72f);
    strokeLine(c, 0.9f, hex(0xfdf2d0));
    c.SetColor(hex(0xffffff));
    c.TextCentered("光", x, y, 13, brushFont());
    marks.bright = true;
    // A point of plain mark colour: 0.87 of 12 is 10.4 units left of the centre, between the ring,
    // whose stroke ends at 9.1, and the disc's edge at 12. If the ring or the radius changes,
    // check that this still falls between them.
    marks.brightProbe = {x - r * 0.87f, y};
}

void ribbon(MgPainter& c, float x, float y, float angle, Ribbon type, MgCardMarks& marks) {
    const float w = 16, h = 64;
    const bool blue = type == Ribbon::Blue;
    // The body colours are the constants in MgCardMarks, so the picture and the published values
    // agree. The rain ribbon and both red kinds share one red.
    const C body = hex(blue ? MgCardMarks::BlueRibbonColor : MgCardMarks::RedRibbonColor);
    const C edge = blue ? hex(0x122a66) : hex(0x7a1210);
    c.Save();
    c.Translate(x, y);
    // From here the ribbon is drawn about its own centre, from -32 to 32 in y, with the cord above
    // that.
    c.Rotate(angle);
    c.NewPath();
    c.Rect(-w / 2, -h / 2, w, h);
    c.SetColor(body);
    c.Fill(true);
    strokeLine(c, 1.0f, edge);
    // the cord it hangs from and the folded head
    c.NewPath();
    c.Rect(-w / 2, -h / 2, w, 5);
    fill(c, edge);
    c.NewPath();
    c.MoveTo(0, -h / 2);
    c.LineTo(0, -h / 2 - 8);
    strokeLine(c, 0.9f, Ink);
    if (type == Ribbon::RedWritten) {
        c.SetColor(Ink);
        c.TextCentered("홍", 0, -h / 2 + 16, 11, brushFont());
        c.TextCentered("단", 0, -h / 2 + 30, 11, brushFont());
    } else if (type == Ribbon::Blue) {
        c.NewPath();
        // The blue ribbon carries a thin frame in place of writing. Its lower line is at y = 29,
        // and the probe at 23 lies inside, away from the line.
        c.Rect(-w / 2 + 2.5f, -h / 2 + 7, w - 5, h - 10);
        strokeLine(c, 0.7f, hex(0xbcd0f4));
    } else if (type == Ribbon::Rain) {
        // the rain month's ribbon carries black bands, unlike the plain ribbons of a set
        for (int i = 0; i < 3; ++i) {
            c.NewPath();
            // The bands start at y = -22, -13 and -4, so the last ends at -1 and the lower half
            // stays plain for the probe.
            c.Rect(-w / 2, -h / 2 + 10 + i * 9, w, 3);
            fill(c, Ink);
        }
    }
    c.Restore();
    marks.ribbon = type;
    // a point low on the ribbon, below the writing and the bands
    const float py = h * 0.36f;
    // The transform is already restored, so the point (0, py) is turned by hand. For an angle of
    // 0.18 at (60, 104), py is 23 and the probe comes to about (55.9, 126.7).
    marks.ribbonProbe = {x - std::sin(angle) * py, y + std::cos(angle) * py};
}

void doublePeeMark(MgPainter& c, float x, float y, MgCardMarks& marks) {
    const float r = 9.0f;
    c.NewPath();
    c.Circle(x, y, r + 1.2f);
    fill(c, hex(0x3a2410));
    c.NewPath();
    c.Circle(x, y, r);
    fill(c, hex(MgCardMarks::DoublePeeColor));
    c.SetColor(hex(0x3a2410));
    c.TextCentered("2", x, y, 12, {"", true});
    marks.doublePee = true;
    // 7.2 units left of the centre: inside the disc of radius 9 and beside the digit, so it lands
    // on the plain mark colour.
    marks.doublePeeProbe = {x - r * 0.8f, y};
}

// ---- faces ---------------------------------------------------------------------------------

void cardBody(MgPainter& c) {
    // the cream edge of a plastic card with a fine dark rim
    c.NewPath();
    c.RoundedRect(0.5f, 0.5f, MgCardArt::Width - 1, MgCardArt::Height - 1, MgCardArt::CornerRadius);
    c.SetColor(hex(0xfbf7ec));
    c.Fill(true);
    strokeLine(c, 1.0f, hex(0x5a4a3a));
}

// The clip stays in force until the painter is restored, so the caller has to Save first. Plants
// and rain may then run past the panel without reaching the cream edge.
void panelClip(MgPainter& c) {
    c.NewPath();
    c.RoundedRect(4, 4, MgCardArt::Width - 8, MgCardArt::Height - 8, 6);
    c.Clip();
}

// The same rectangle as panelClip, and the two must stay equal. It is stroked after the clip is
// lifted, as the clip would cut off the outer half of the line.
void panelFrame(MgPainter& c) {
    c.NewPath();
    c.RoundedRect(4, 4, MgCardArt::Width - 8, MgCardArt::Height - 8, 6);
    strokeLine(c, 1.0f, hex(0x2a221a));
}

void paper(MgPainter& c, C top, C bottom) {
    c.NewPath();
    // Fills the whole card and leaves the trimming to the clip.
    c.Rect(0, 0, MgCardArt::Width, MgCardArt::Height);
    c.SetLinearGradient(0, 0, 0, MgCardArt::Height, {{0, top}, {1, bottom}});
    c.Fill();
}

// The index must lie between 0 and 47; it goes into the table unchecked. Each month paints back to
// front, from the paper through the plants to most of the subjects. `marks` is changed only by
// ribbon(); the other marks are painted by the caller.
void monthScene(MgPainter& c, int index, MgCardMarks& marks) {
    const int month = index / 4 + 1;
    const int variant = index % 4;
    const Subject subject = Subjects[static_cast<size_t>(index)];
    const C warm = Paper, warmLow = hex(0xeadcb8);
    switch (month) {
        case 1:
            paper(c, warm, warmLow);
            // The sun goes behind the pine and the crane in front of it, so the same test stands
            // on both sides of the plant.
            if (subject == Subject::Bright) sun(c, 74, 44, 26, hex(0xd8362a));
            pine(c, variant);
            if (subject == Subject::Bright) crane(c);
            if (subject == Subject::RedWritten)
                ribbon(c, 60, 104, 0.18f, Ribbon::RedWritten, marks);
            break;
        case 2:
            paper(c, warm, warmLow);
            plumBranches(c, variant);
            if (subject == Subject::Animal) warbler(c);
            if (subject == Subject::RedWritten)
                ribbon(c, 44, 106, -0.12f, Ribbon::RedWritten, marks);
            break;
        case 3:
            paper(c, hex(0xfbeef0), hex(0xf1dcc8));
            cherry(c, variant);
            // The curtain comes after the blossom and hides what falls below its upper edge.
            if (subject == Subject::Bright) curtain(c);
            if (subject == Subject::RedWritten)
                ribbon(c, 52, 110, 0.12f, Ribbon::RedWritten, marks);
            break;
        case 4:
            paper(c, warm, warmLow);
            // On the junk cards the strands reach far down. With a subject they stop above y = 90,
            // leaving the lower half to the bird or the ribbon.
            cloverStrands(c, Ink, hex(0xc8282a), variant, subject == Subject::Pee ? 150 : 90);
            if (subject == Subject::Animal) cuckoo(c);
            if (subject == Subject::RedPlain) ribbon(c, 58, 112, 0.1f, Ribbon::RedPlain, marks);
            break;
        case 5:
            paper(c, hex(0xf3efd8), hex(0xd8e4c8));
            iris(c, variant);
            if (subject == Subject::Animal) bridge(c);
            if (subject == Subject::RedPlain) ribbon(c, 56, 104, -0.1f, Ribbon::RedPlain, marks);
            break;
        case 6:
            paper(c, warm, warmLow);
            peony(c, variant);
            if (subject == Subject::Animal) butterflies(c);
            if (subject == Subject::Blue) ribbon(c, 82, 48, 0.1f, Ribbon::Blue, marks);
            break;
        case 7:
            paper(c, warm, warmLow);
            cloverStrands(c, hex(0xb8282a), hex(0xe87aa0), variant,
                          subject == Subject::Pee ? 150 : 84);
            // Painted over the strands and under the boar, so the boar's feet stand in front of
            // the ground.
            ground(c, hex(0x8a6a3a), 156);
            if (subject == Subject::Animal) boar(c);
            if (subject == Subject::RedPlain) ribbon(c, 56, 112, -0.1f, Ribbon::RedPlain, marks);
            break;
        case 8:
            if (subject == Subject::Bright || subject == Subject::Animal)
                paper(c, hex(0xd8402a), hex(0xf0a040));
            else
                paper(c, hex(0xf4ead0), hex(0xe8c890));
            if (subject == Subject::Bright) sun(c, 58, 48, 30, hex(0xfbf3dc));
            if (subject == Subject::Animal) geese(c);
            // The hill comes after the sky. The moon at y = 48 with radius 30 reaches down to 78,
            // while the ridge is near 62 at mid-card, so the hill cuts off its lower part.
            pampasHill(c, variant);
            break;
        case 9:
            paper(c, warm, warmLow);
            chrysanthemum(c, variant);
            if (subject == Subject::Animal) sakeCup(c);
            if (subject == Subject::Blue) ribbon(c, 56, 110, 0.08f, Ribbon::Blue, marks);
            break;
        case 10:
            paper(c, warm, warmLow);
            maple(c, variant);
            if (subject == Subject::Animal) deer(c);
            if (subject == Subject::Blue) ribbon(c, 46, 112, -0.12f, Ribbon::Blue, marks);
            break;
        case 11:
            if (subject == Subject::DoublePee)
                paper(c, hex(0xf6e08a), hex(0xe8b84a));
            else
                paper(c, warm, warmLow);
            // The phoenix is painted first, and the leaves and flower spikes lie in front of it.
            if (subject == Subject::Bright) phoenix(c);
            paulownia(c, variant, subject == Subject::DoublePee);
            break;
        case 12:
            if (subject == Subject::Bright) {
                paper(c, hex(0x5a6a7a), hex(0x2a3a4a));
                willow(c, 0, hex(0x2a4a22));
                rainMan(c);
            } else if (subject == Subject::DoublePee) {
                paper(c, hex(0xf0e4c8), hex(0xe2cda0));
                // The month's double pee is its fourth card, so 3 is its own variant written out.
                willow(c, 3, hex(0x3a6a2a));
                lightning(c);
            } else {
                paper(c, hex(0xe8ecec), hex(0xc8d4d0));
                willow(c, variant, hex(0x2f6a2a));
                if (subject == Subject::Animal) swallow(c);
                if (subject == Subject::RainRibbon) ribbon(c, 56, 108, 0.1f, Ribbon::Rain, marks);
            }
            break;
        default:
            break;
    }
    // rain falls across the whole rain month
    if (month == 12 && subject != Subject::DoublePee) {
        for (int i = 0; i < 22; ++i) {
            // The steps share no factor with 110 and 150, so the 22 streaks scatter without
            // repeating a start: streak 3 begins at (1, 9). They are painted last and fall in
            // front of the scene.
            const float x = static_cast<float>((i * 37) % 110),
                        y = static_cast<float>((i * 53) % 150);
            c.NewPath();
            c.MoveTo(x, y);
            c.LineTo(x - 3, y + 10);
            strokeLine(c, 0.6f, hex(0xdde8f4, 0.8f));
        }
    }
}

void monthNumber(MgPainter& c, int month) {
    // a small month numeral in the corner helps new players learn the deck
    constexpr float size = MgCardArt::MonthNumeralSize;
    // Months 10 to 12 need room for two digits, so their box is 1.25 times the numeral's size
    // wide, against 0.85 for one digit.
    const float w = month >= 10 ? size * 1.25f : size * 0.85f, h = size * 1.05f;
    const float right = MgCardArt::Width - 3, bottom = MgCardArt::Height - 3;
    c.NewPath();
    c.RoundedRect(right - w, bottom - h, w, h, 6);
    fill(c, hex(0xfbf7ec, 0.9f));
    c.SetColor(hex(0x3a2a1a));
    // Centred in the box by its middle, so the text follows when the size or the box changes.
    c.TextCentered(std::to_string(month), right - w * 0.5f, bottom - h * 0.5f, size, {"", true});
}

MgCardMarks paintMonth(MgPainter& c, int index) {
    MgCardMarks marks;
    marks.month = index / 4 + 1;
    const Subject subject = Subjects[static_cast<size_t>(index)];
    // Set here because the animals have no mark of their own. The bright, ribbon and double pee
    // flags are set by the functions that paint them.
    marks.animal = subject == Subject::Animal;
    cardBody(c);
    c.Save();
    panelClip(c);
    monthScene(c, index, marks);
    // Lifts the panel's clip; the frame, marks and numeral after it are drawn unclipped.
    c.Restore();
    panelFrame(c);
    if (subject == Subject::Bright) brightMark(c, 20, 20, marks);
    // Card 32 is an animal in the table, so the second test gives it the mark and both flags. The
    // two marks have opposite corners, (20, 20) and (92, 20).
    if (subject == Subject::DoublePee || index == SakeCup) doublePeeMark(c, 92, 20, marks);
    monthNumber(c, marks.month);
    return marks;
}

MgCardMarks paintBonus(MgPainter& c, int index) {
    MgCardMarks marks;
    marks.face = MgCardMarks::FaceTypes::Bonus;
    // Cards 48 and 49 are worth two pees and card 50 three. Describe repeats this rule.
    marks.bonusPees = index == 50 ? 3 : 2;
    cardBody(c);
    c.Save();
    panelClip(c);
    paper(c, hex(0xfbe9a8), hex(0xe8b43a));
    // rays behind the medallion
    for (int i = 0; i < 16; ++i) {
        // Sixteen rays, 22.5 degrees apart and 8 degrees wide. Their length of 120 is more than
        // the 99.6 units from the centre to a corner, so they reach the edges everywhere and the
        // clip trims them.
        const float a = i * Pi / 8;
        c.NewPath();
        c.MoveTo(55, 83);
        c.LineTo(55 + std::cos(a) * 120, 83 + std::sin(a) * 120);
        c.LineTo(55 + std::cos(a + 0.14f) * 120, 83 + std::sin(a + 0.14f) * 120);
        c.ClosePath();
        fill(c, hex(0xfff4c8, 0.6f));
    }
    c.Restore();
    panelFrame(c);
    const float cx = 55, cy = 83, r = 30;
    c.NewPath();
    c.Circle(cx, cy, r + 2);
    fill(c, hex(0x6a4a10));
    c.NewPath();
    c.Circle(cx, cy, r);
    fill(c, hex(MgCardMarks::BonusMarkColor));
    c.NewPath();
    c.Circle(cx, cy, r - 4);
    strokeLine(c, 2.4f, hex(0xf2c84a));
    c.SetColor(hex(0xfff2c0));
    c.TextCentered(std::to_string(marks.bonusPees), cx, cy - 4, 30, {"", true});
    c.TextCentered("피", cx, cy + 16, 11, {"", true});
    c.SetColor(hex(0x7a2a10));
    c.Text("보너스", cx, 36, 15, {"", true}, MgPainter::TextAlign::Center);
    // the pee cards it is worth, as little fans at the bottom
    for (int i = 0; i < marks.bonusPees; ++i) {
        // Centres the row on the card: two cards stand at x = 46 and 64, three at 37, 55 and 73.
        const float x = cx + (i - (marks.bonusPees - 1) / 2.0f) * 18;
        c.NewPath();
        c.RoundedRect(x - 6, 128, 12, 18, 2);
        c.SetColor(hex(0xfbf7ec));
        c.Fill(true);
        strokeLine(c, 0.8f, hex(0x6a4a10));
        c.NewPath();
        c.Rect(x - 4, 130, 8, 14);
        fill(c, hex(0xc8282a));
    }
    // At (34, 83), 21 units left of the centre: inside the gold ring, whose stroke starts at 24.8,
    // and to the side of the digit.
    marks.bonusProbe = {cx - (r - 9), cy};
    return marks;
}

MgCardMarks paintSkip(MgPainter& c) {
    MgCardMarks marks;
    marks.face = MgCardMarks::FaceTypes::Skip;
    c.NewPath();
    c.RoundedRect(0.5f, 0.5f, MgCardArt::Width - 1, MgCardArt::Height - 1, MgCardArt::CornerRadius);
    // Slightly transparent, so what lies beneath the skip card shows through a little.
    c.SetColor(hex(0x3a3f4a, 0.82f));
    c.Fill(true);
    strokeLine(c, 1.0f, hex(0x1a1c22));
    c.NewPath();
    c.RoundedRect(7, 7, MgCardArt::Width - 14, MgCardArt::Height - 14, 6);
    c.SetDash({5, 4});
    strokeLine(c, 1.6f, hex(0xc8ccd8));
    // An empty pattern returns to solid lines; without it the arrow's stroke would be dashed too.
    c.SetDash({});
    // a bent arrow: this card passes the play
    c.NewPath();
    // Goes over the top from the left and ends near (74, 84), under the triangle painted next, so
    // the arrow's head covers the end of the line.
    c.Arc(55, 78, 20, Pi * 0.95f, Pi * 2.1f);
    strokeLine(c, 5, hex(0xe8ecf4));
    c.NewPath();
    c.MoveTo(72, 92);
    c.LineTo(86, 78);
    c.LineTo(66, 74);
    c.ClosePath();
    fill(c, hex(0xe8ecf4));
    c.SetColor(hex(0xe8ecf4));
    c.Text("통과", 55, 130, 18, {"", true}, MgPainter::TextAlign::Center);
    return marks;
}

MgCardMarks paintBack(MgPainter& c) {
    MgCardMarks marks;
    marks.face = MgCardMarks::FaceTypes::Back;
    c.NewPath();
    c.RoundedRect(0.5f, 0.5f, MgCardArt::Width - 1, MgCardArt::Height - 1, MgCardArt::CornerRadius);
    // A diagonal gradient from corner to corner, with the published back colour at its middle.
    c.SetLinearGradient(
        0, 0, 110, 166,
        {{0, hex(0xa81c1c)}, {0.5f, hex(MgCardMarks::BackColor)}, {1, hex(0x6a0e0e)}});
    c.Fill(true);
    strokeLine(c, 1.0f, hex(0x3a0606));
    c.Save();
    c.NewPath();
    c.RoundedRect(7, 7, MgCardArt::Width - 14, MgCardArt::Height - 14, 5);
    c.Clip();
    // a lattice of diamonds with small flowers at the crossings
    for (int row = -1; row < 12; ++row) {
        for (int col = -1; col < 8; ++col) {
            // Odd rows move half a cell to the right. Row -1 gives -1 % 2 = -1, which still counts
            // as odd, so the pattern also holds above the top edge. Rows and columns run past the
            // card and the clip trims them.
            const float x = col * 16 + (row % 2 ? 8 : 0) + 7, y = row * 16 + 7;
            c.NewPath();
            c.MoveTo(x, y - 8);
            c.LineTo(x + 8, y);
            c.LineTo(x, y + 8);
            c.LineTo(x - 8, y);
            c.ClosePath();
            strokeLine(c, 0.9f, hex(0xd8504a, 0.7f));
            c.NewPath();
            c.Circle(x, y, 1.8f);
            fill(c, hex(0xf0b84a, 0.85f));
        }
    }
    // The clip ends before the gold border is stroked, so that the line keeps its full width.
    c.Restore();
    c.NewPath();
    c.RoundedRect(7, 7, MgCardArt::Width - 14, MgCardArt::Height - 14, 5);
    strokeLine(c, 1.4f, hex(0xf0b84a));
    // the central medallion
    c.NewPath();
    c.Circle(55, 83, 19);
    fill(c, hex(0x6a0e0e));
    c.NewPath();
    c.Circle(55, 83, 19);
    strokeLine(c, 1.6f, hex(0xf0b84a));
    fiveFlower(c, 55, 83, 12, hex(0xf0b84a), hex(0x8a5a10), hex(0xa81c1c), -Pi / 2);
    return marks;
}
}  // namespace

// The probe points keep their defaults here, since only painting sets them. The index ranges are
// those of Paint, and a change to one has to be made in the other.
MgCardMarks MgCardArt::Describe(int index) {
    MgCardMarks marks;
    if (index < 0) {
        marks.face = MgCardMarks::FaceTypes::Back;
        return marks;
    }
    // Tested before the bonus range, so that the next test, 48 and up, is left with exactly 48 to
    // 50.
    if (index >= 51) {
        marks.face = MgCardMarks::FaceTypes::Skip;
        return marks;
    }
    if (index >= 48) {
        marks.face = MgCardMarks::FaceTypes::Bonus;
        marks.bonusPees = index == 50 ? 3 : 2;
        return marks;
    }
    marks.month = index / 4 + 1;
    switch (Subjects[static_cast<size_t>(index)]) {
        case Subject::Bright:
            marks.bright = true;
            break;
        case Subject::Animal:
            marks.animal = true;
            break;
        case Subject::RedWritten:
            marks.ribbon = Ribbon::RedWritten;
            break;
        case Subject::Blue:
            marks.ribbon = Ribbon::Blue;
            break;
        case Subject::RedPlain:
            marks.ribbon = Ribbon::RedPlain;
            break;
        case Subject::RainRibbon:
            marks.ribbon = Ribbon::Rain;
            break;
        case Subject::DoublePee:
            marks.doublePee = true;
            break;
        case Subject::Pee:
            // A plain pee sets no flag; it is known by the lack of one.
            break;
    }
    // Comes after the switch because card 32 has already been marked as an animal there; it ends
    // with both flags, as paintMonth leaves it.
    if (index == SakeCup) marks.doublePee = true;
    return marks;
}

MgCardMarks MgCardArt::Paint(MgPainter& canvas, int index) {
    // Keeps the transforms and clips of the card painters from leaking out, so a caller can paint
    // several cards on one canvas, as MgAppIcon does.
    canvas.Save();
    MgCardMarks marks;
    if (index < 0)
        marks = paintBack(canvas);
    else if (index >= 51)
        marks = paintSkip(canvas);
    else if (index >= 48)
        marks = paintBonus(canvas, index);
    else
        marks = paintMonth(canvas, index);
    canvas.Restore();
    return marks;
}

int MgCardArt::PixelWidth(float scale) {
    // Rounds up so that the last, partly covered column is not lost: 110 units at a scale of 1.51
    // are 166.1 and give 167 pixels. The floor of 0.01 keeps the size above zero for a zero or
    // negative scale.
    return static_cast<int>(std::ceil(Width * std::max(scale, 0.01f)));
}
int MgCardArt::PixelHeight(float scale) {
    return static_cast<int>(std::ceil(Height * std::max(scale, 0.01f)));
}

MgCardArt::Picture MgCardArt::Render(int index, float scale) {
    Picture picture;
    // The same floor as in PixelWidth and PixelHeight, so the drawing scale fits the canvas they
    // size.
    picture.scale = std::max(scale, 0.01f);
    picture.width = PixelWidth(scale);
    picture.height = PixelHeight(scale);
    MgPainter canvas(picture.width, picture.height);
    // Set before painting, so the card's 110 by 166 units fill the pixel canvas. Paint saves and
    // restores around its own changes and leaves this scale in place.
    canvas.Scale(picture.scale, picture.scale);
    picture.marks = Paint(canvas, index);
    picture.rgba = canvas.Rgba();
    return picture;
}
