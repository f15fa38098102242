/*
 * Paints the table's pictures in code: blanket, deck piles, card shadows, hint frames, particles,
 * badge, digits and icons. The public methods share one path: a painter is sized in pixels, scaled
 * so that drawing can use canvas units with y growing downwards, drawn on, and turned into a
 * picture that carries its scale. The blanket's grain and the shadows' blur work on finished
 * pixels, so they come after that last step. No state is kept between calls, so equal arguments
 * repeat the same drawing steps. The helpers in the unnamed namespaces hold what several pictures
 * share, such as the hint frames and the pile of cards.
 */
#include "scene/MgTableArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/MgPainter.h"
#include "scene/MgCardArt.h"

namespace {
using C = MgPainterColor;
constexpr float Pi = 3.14159265f;

C hex(int h, float a = 1.0f) {
    return C::Rgb(h, a);
}

// A box blur of the alpha channel, run three times (close to a Gaussian), for soft shadows.
void blurAlpha(MgPicture& p, int radius) {
    // A radius below 1 leaves the picture as it is.
    if (radius < 1) return;
    const int w = p.width, h = p.height;
    // Floats keep the fractions between passes, so rounding happens once, at the write back. The
    // buffer a holds the alpha and t takes the result of the horizontal half of each pass.
    std::vector<float> a(static_cast<size_t>(w) * h), t(a.size());
    for (size_t i = 0; i < a.size(); ++i)
        a[i] = p.rgba[i * 4 + 3];
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y) {
            // A sliding window: the sum over 2 * radius + 1 pixels is built once per row, then
            // each step adds the pixel entering on the right and drops the one leaving on the
            // left, so the cost doesn't grow with the radius. Pixels past an edge count as the
            // edge pixel. With radius 1, the row 0, 90, 0 becomes 30, 30, 30.
            float sum = 0;
            for (int x = -radius; x <= radius; ++x)
                sum += a[y * w + std::clamp(x, 0, w - 1)];
            for (int x = 0; x < w; ++x) {
                t[y * w + x] = sum / (2 * radius + 1);
                sum +=
                    a[y * w + std::min(x + radius + 1, w - 1)] - a[y * w + std::max(x - radius, 0)];
            }
        }
        // The same window run down the columns, reading t and writing back to a, which the next
        // pass starts from.
        for (int x = 0; x < w; ++x) {
            float sum = 0;
            for (int y = -radius; y <= radius; ++y)
                sum += t[std::clamp(y, 0, h - 1) * w + x];
            for (int y = 0; y < h; ++y) {
                a[y * w + x] = sum / (2 * radius + 1);
                sum +=
                    t[std::min(y + radius + 1, h - 1) * w + x] - t[std::max(y - radius, 0) * w + x];
            }
        }
    }
    // Puts back the alpha alone; the colour bytes stay as painted.
    for (size_t i = 0; i < a.size(); ++i)
        p.rgba[i * 4 + 3] = static_cast<uint8_t>(std::clamp(a[i], 0.0f, 255.0f));
}

// Draws a rounded card shape grown by spread about its own centre, 2 units right and 3 down from
// the card's place, then softens it. ShadowMargin on every side gives the blur room to fade.
MgPicture shadow(float scale, float spread, float opacity) {
    const float m = MgTableArt::ShadowMargin;
    MgPainter c(MgPicture::Pixels(MgCardArt::Width + 2 * m, scale),
                MgPicture::Pixels(MgCardArt::Height + 2 * m, scale));
    c.Scale(scale, scale);
    c.RoundedRect(m + 2 - spread / 2, m + 3 - spread / 2, MgCardArt::Width + spread,
                  MgCardArt::Height + spread, MgCardArt::CornerRadius);
    c.SetColor({0, 0, 0, opacity});
    c.Fill();
    MgPicture p = MgPicture::Of(c, scale);
    // The blur radius is in pixels, so it follows the scale: at scale 2, spread 0 gives 4 and
    // spread 14 gives 13. The lower bound of 1 keeps some blur at very small scales.
    blurAlpha(p, std::max(1, static_cast<int>(std::lround((2 + spread / 3) * scale))));
    return p;
}

// Builds a glow from four strokes on one outline, widest and faintest first: 8.8 units at alpha
// 0.18 down to 2.2 units at 0.66. They overlap, so the colour is densest along the line and fades
// to both sides. A thin white line goes on top.
void glowFrame(MgPainter& c, C color, float inset) {
    const float m = MgTableArt::PickerMargin;
    const float w = MgCardArt::Width + 2 * m, h = MgCardArt::Height + 2 * m;
    for (int i = 4; i >= 1; --i) {
        c.NewPath();
        c.RoundedRect(inset, inset, w - 2 * inset, h - 2 * inset, MgCardArt::CornerRadius + 4);
        c.SetLineWidth(static_cast<float>(i) * 2.2f);
        c.SetColor(color.WithAlpha(0.18f + 0.16f * (4 - i)));
        c.Stroke();
    }
    c.NewPath();
    c.RoundedRect(inset, inset, w - 2 * inset, h - 2 * inset, MgCardArt::CornerRadius + 4);
    c.SetLineWidth(1.6f);
    c.SetColor(hex(0xffffff, 0.9f));
    c.Stroke();
}

// The shape each kind of hint repeats at the frame's four corners, so that the kinds are told
// apart by their outline as well as by their colour: a dot, a star, a square, a triangle.
void cornerMark(MgPainter& c, int variant, float x, float y, C color) {
    c.NewPath();
    switch (variant) {
        case 0:
            c.Circle(x, y, 6.5f);
            break;
        case 1:
            // Ten points 36 degrees apart, alternating between the outer and inner radius, make a
            // five-pointed star. The angle starts at -Pi / 2, which is straight up because y grows
            // downwards.
            for (int i = 0; i < 10; ++i) {
                const float a = -Pi / 2 + i * Pi / 5, r = i % 2 ? 3.6f : 9.0f;
                if (i == 0)
                    c.MoveTo(x + std::cos(a) * r, y + std::sin(a) * r);
                else
                    c.LineTo(x + std::cos(a) * r, y + std::sin(a) * r);
            }
            c.ClosePath();
            break;
        case 2:
            c.RoundedRect(x - 6.5f, y - 6.5f, 13, 13, 1.5f);
            break;
        case 3:
            c.MoveTo(x, y - 8);
            c.LineTo(x + 8, y + 6);
            c.LineTo(x - 8, y + 6);
            c.ClosePath();
            break;
        default:
            // An unknown variant leaves before the fill and stroke, so no mark is painted.
            return;
    }
    c.SetColor(color);
    // Passing true keeps the path, so the stroke below outlines the same shape.
    c.Fill(true);
    c.SetLineWidth(1.4f);
    c.SetColor(hex(0xffffff));
    c.Stroke();
}

void cornerMarks(MgPainter& c, int variant, C color, float inset) {
    const float m = MgTableArt::PickerMargin;
    const float w = MgCardArt::Width + 2 * m, h = MgCardArt::Height + 2 * m;
    // Puts the marks' centres just inside the frame line: with inset 3 they lie 7 units from the
    // edges.
    const float k = inset + 4;
    // The first element names std::pair so that the list's type can be deduced; the other braces
    // convert to it.
    for (const auto& [x, y] : {std::pair{k, k}, {w - k, k}, {k, h - k}, {w - k, h - k}})
        cornerMark(c, variant, x, y, color);
}

// Draws a pill centred on (cx, cy) with white text. The width follows the text plus 7 units at
// each end, but is at least 28; the corner radius of 10 is half the height, which makes the ends
// round.
void tag(MgPainter& c, float cx, float cy, C color, const char* text) {
    const float w = std::max(28.0f, c.TextWidth(text, 13, {"", true}) + 14);
    c.NewPath();
    c.RoundedRect(cx - w / 2, cy - 10, w, 20, 10);
    c.SetColor(color);
    c.Fill(true);
    c.SetLineWidth(1.4f);
    c.SetColor(hex(0xffffff));
    c.Stroke();
    c.SetColor(hex(0xffffff));
    c.TextCentered(text, cx, cy, 13, {"", true});
}
}  // namespace

MgPicture MgTableArt::Table(float width, float height, float scale) {
    // Everything below uses the capped value, including the scale handed on with the picture.
    // Asked for scale 2, an 800 unit width is painted 400 pixels wide.
    scale = std::min(scale, TableMaxScale);
    MgPainter c(MgPicture::Pixels(width, scale), MgPicture::Pixels(height, scale));
    c.Scale(scale, scale);
    // a green army blanket, lighter where the lamp falls on it
    c.Rect(0, 0, width, height);
    c.SetRadialGradient(width / 2, height * 0.45f, 0, std::max(width, height) * 0.7f,
                        {{0, hex(0x2f7a4a)}, {0.6f, hex(0x215c37)}, {1, hex(0x123a22)}});
    c.Fill();
    // the stitched border of the blanket
    c.RoundedRect(18, 18, width - 36, height - 36, 24);
    c.SetDash({10, 7});
    c.SetLineWidth(2.0f);
    c.SetColor(hex(0xd8e8c0, 0.25f));
    c.Stroke();
    c.SetDash({});
    MgPicture p = MgPicture::Of(c, scale);
    // the weave: fine per-pixel grain, cheaper than drawing threads
    uint32_t s = 12345;
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            // A small generator that relies on unsigned wrap-around. Its fixed seed gives the same
            // weave on every run, and the grain is taken from high bits because the low bits of
            // such a generator repeat quickly.
            s = s * 1664525u + 1013904223u;
            // Noise of -8 to 7, plus 4 on every fourth diagonal one way and minus 3 on every fifth
            // the other way, so the grain stays within -11 to 11. The first pixel gets -3 + 4 - 3
            // = -2.
            const int grain = static_cast<int>((s >> 24) & 15) - 8 + ((x + y) % 4 == 0 ? 4 : 0) -
                              ((x - y) % 5 == 0 ? 3 : 0);
            uint8_t* q = &p.rgba[(static_cast<size_t>(y) * p.width + x) * 4];
            // One grain value for all three colour channels shifts the brightness rather than the
            // tint; alpha is left alone.
            for (int k = 0; k < 3; ++k)
                q[k] = static_cast<uint8_t>(std::clamp(q[k] + grain, 0, 255));
        }
    }
    return p;
}

namespace {
// Paints one pile from its bottom card up, each card a step higher and half a step further left,
// and lays the given back on top. The back must be rendered at the same scale, since its pixels
// are copied one to one.
MgPicture deckPile(int level, float scale, const MgPicture& back) {
    // Levels outside the range take the nearest end, which also keeps the layer count at 2 or
    // more.
    level = std::clamp(level, 0, MgTableArt::DeckLevels - 1);
    constexpr int DeckLevels = MgTableArt::DeckLevels;
    // thickest first: each level drops a few layers of card edges
    const int layers = 2 + (DeckLevels - 1 - level) * 3;
    const float step = 1.6f;
    // The offset room is that of the thickest pile, 14 layers * 1.6 = 22.4 units, whatever the
    // level. All levels thus share one picture size and one place for the bottom card, so swapping
    // them doesn't move the pile's base.
    const float extra = (2 + (DeckLevels - 1) * 3) * step;
    MgPainter c(MgPicture::Pixels(MgCardArt::Width + extra + 4, scale),
                MgPicture::Pixels(MgCardArt::Height + extra + 4, scale));
    c.Scale(scale, scale);
    for (int i = 0; i < layers; ++i) {
        const float off = extra - (i + 1) * step;
        c.Save();
        c.Translate(off * 0.5f + 2, off + 2);
        c.RoundedRect(0, 0, MgCardArt::Width, MgCardArt::Height, MgCardArt::CornerRadius);
        // Alternating two reds keeps neighbouring card edges apart to the eye.
        c.SetColor(i % 2 ? hex(0x5a0c0c) : hex(0x7a1212));
        c.Fill(true);
        c.SetLineWidth(0.8f);
        c.SetColor(hex(0xe8d8b8, 0.6f));
        c.Stroke();
        c.Restore();
    }
    // One step above the last layer. For level 0 this is 22.4 - 15 * 1.6 = -1.6, and the 2 units
    // added below keep the back inside the picture.
    const float top = extra - (layers + 1) * step;
    c.Save();
    c.Translate(top * 0.5f + 2, top + 2);
    // The back is already in pixels, so the unit scale is undone before drawing it. The
    // translation comes first and therefore still counts in units.
    c.Scale(1 / scale, 1 / scale);
    c.DrawRgba(back.rgba.data(), back.width, back.height, 0, 0);
    c.Restore();
    return MgPicture::Of(c, scale);
}
}  // namespace

MgPicture MgTableArt::Deck(int level, float scale) {
    return deckPile(level, scale, MgCardArt::Render(MgCardArt::Back, scale));
}

// Levels are added in rising order, so element k shows the same pile as Deck(k).
std::vector<MgPicture> MgTableArt::Decks(float scale) {
    const MgCardArt::Picture back = MgCardArt::Render(MgCardArt::Back, scale);
    std::vector<MgPicture> piles;
    for (int level = 0; level < DeckLevels; ++level)
        piles.push_back(deckPile(level, scale, back));
    return piles;
}

MgPicture MgTableArt::Shadow(float scale) {
    return shadow(scale, 0, 0.45f);
}
// Reaches 7 units further out on each side than the resting shadow, with a wider blur and less
// opacity.
MgPicture MgTableArt::OverShadow(float scale) {
    return shadow(scale, 14, 0.32f);
}

MgPicture MgTableArt::Picker(int variant, float scale) {
    const float m = PickerMargin;
    const float w = MgCardArt::Width + 2 * m, h = MgCardArt::Height + 2 * m;
    // as much room below as the sign takes above, so the picture centres on its card
    MgPainter c(MgPicture::Pixels(w, scale), MgPicture::Pixels(h + 28, scale));
    c.Scale(scale, scale);
    // Moves the frame down into the middle of the extra 28 units. The signs are centred on y = 0,
    // the frame's top, and reach up into this room; without the shift their upper halves would be
    // cut off.
    c.Translate(0, 14);
    switch (variant) {
        case 0:
            // a plain match: a green frame with a dot that says "this one takes"
            glowFrame(c, hex(0x3ad06a), 3);
            cornerMarks(c, 0, hex(0x2aa850), 3);
            c.NewPath();
            c.Circle(w / 2, 0, 7);
            c.SetColor(hex(0x2aa850));
            c.Fill(true);
            c.SetLineWidth(1.6f);
            c.SetColor(hex(0xffffff));
            c.Stroke();
            break;
        case 1:
            // a better match: gold, with a star
            glowFrame(c, hex(0xf4c430), 3);
            cornerMarks(c, 1, hex(0xf4c430), 3);
            c.NewPath();
            for (int i = 0; i < 10; ++i) {
                const float a = -Pi / 2 + i * Pi / 5, r = i % 2 ? 4.0f : 10.0f;
                if (i == 0)
                    c.MoveTo(w / 2 + std::cos(a) * r, std::sin(a) * r);
                else
                    c.LineTo(w / 2 + std::cos(a) * r, std::sin(a) * r);
            }
            c.ClosePath();
            c.SetColor(hex(0xf4c430));
            c.Fill(true);
            c.SetLineWidth(1.4f);
            c.SetColor(hex(0xffffff));
            c.Stroke();
            break;
        case 2:
            glowFrame(c, hex(0xff4a2a), 3);
            cornerMarks(c, 2, hex(0xd8301a), 3);
            tag(c, w / 2, 0, hex(0xd8301a), "폭탄");
            break;
        case 3:
            glowFrame(c, hex(0x5a8aff), 3);
            cornerMarks(c, 3, hex(0x3a5ad8), 3);
            tag(c, w / 2, 0, hex(0x3a5ad8), "흔들기");
            break;
        // Any other variant gives a picture of the usual size with nothing drawn on it.
        default:
            break;
    }
    return MgPicture::Of(c, scale);
}

MgPicture MgTableArt::Dust(float scale) {
    MgPainter c(MgPicture::Pixels(64, scale), MgPicture::Pixels(64, scale));
    c.Scale(scale, scale);
    // Five soft discs, 72 degrees apart on a flattened ring, overlap into one uneven puff. The
    // farthest reaches 32 + 10 + 14 = 56 units, so none touches the picture's edge at 64.
    for (int i = 0; i < 5; ++i) {
        const float a = i * 2 * Pi / 5;
        const float x = 32 + std::cos(a) * 10, y = 32 + std::sin(a) * 8;
        c.Circle(x, y, 14);
        c.SetRadialGradient(x, y, 0, 14, {{0, hex(0xffffff, 0.35f)}, {1, hex(0xffffff, 0)}});
        c.Fill();
    }
    return MgPicture::Of(c, scale);
}

MgPicture MgTableArt::Trail(float scale) {
    MgPainter c(MgPicture::Pixels(32, scale), MgPicture::Pixels(32, scale));
    c.Scale(scale, scale);
    c.Circle(16, 16, 16);
    c.SetRadialGradient(
        16, 16, 0, 16,
        {{0, hex(0xffffff, 1)}, {0.25f, hex(0xffffff, 0.8f)}, {1, hex(0xffffff, 0)}});
    c.Fill();
    // a four-point glint
    c.MoveTo(16, 2);
    c.LineTo(18, 14);
    c.LineTo(30, 16);
    c.LineTo(18, 18);
    c.LineTo(16, 30);
    c.LineTo(14, 18);
    c.LineTo(2, 16);
    c.LineTo(14, 14);
    c.ClosePath();
    c.SetColor(hex(0xffffff, 0.9f));
    c.Fill();
    return MgPicture::Of(c, scale);
}

MgPicture MgTableArt::BadgeBack(float scale) {
    MgPainter c(MgPicture::Pixels(BadgeWidth, scale), MgPicture::Pixels(BadgeHeight, scale));
    c.Scale(scale, scale);
    // The radius is half the height of the inset rectangle, 14 of 28 units, so the badge has fully
    // round ends.
    c.RoundedRect(1, 1, BadgeWidth - 2, BadgeHeight - 2, BadgeHeight / 2 - 1);
    c.SetColor(hex(0xffffff, 0.92f));
    c.Fill();
    return MgPicture::Of(c, scale);
}

MgPicture MgTableArt::Digit(int digit, float scale) {
    MgPainter c(MgPicture::Pixels(DigitWidth, scale), MgPicture::Pixels(DigitHeight, scale));
    c.Scale(scale, scale);
    c.SetColor(hex(0xffffff));
    // One figure per picture: values outside 0 to 9 are clamped, so 12 would show 9. Longer
    // numbers have to be split by the caller.
    c.TextCentered(std::to_string(std::clamp(digit, 0, 9)), DigitWidth / 2, DigitHeight / 2, 21,
                   {"", true});
    return MgPicture::Of(c, scale);
}

MgPicture MgTableArt::Icon(IconTypes icon, float scale) {
    MgPainter c(MgPicture::Pixels(IconSize, scale), MgPicture::Pixels(IconSize, scale));
    c.Scale(scale, scale);
    const float r = IconSize / 2 - 3;
    const float cx = IconSize / 2, cy = IconSize / 2;
    C face = hex(0xd8301a), rim = hex(0xffd860);
    // The starting colour and word are those for Goes; the other two kinds replace them below.
    const char* word = "고";
    if (icon == IconTypes::Bbucks) {
        face = hex(0x6a3a1a);
        word = "뻑";
    } else if (icon == IconTypes::Shakes) {
        face = hex(0x3a5ad8);
        word = "흔들";
    }
    // A dark disc 2 units lower, drawn first so that the face covers all but its lower edge. Its
    // lowest point is 32 + 2 + 29 = 63, still inside the 64 unit picture.
    c.Circle(cx, cy + 2, r);
    c.SetColor({0, 0, 0, 0.35f});
    c.Fill();
    c.Circle(cx, cy, r);
    // The light's centre is shifted up and left, which makes the disc look domed. Each channel is
    // raised by 0.3 and capped at 1, the top of the colour range.
    c.SetRadialGradient(cx - 8, cy - 10, 2, r * 1.4f,
                        {{0, C{std::min(1.0f, face.r + 0.3f), std::min(1.0f, face.g + 0.3f),
                               std::min(1.0f, face.b + 0.3f), 1}},
                         {1, face}});
    c.Fill(true);
    c.SetLineWidth(3);
    c.SetColor(rim);
    c.Stroke();
    c.SetColor(hex(0xffffff));
    // the word sits high; the count's digit goes below it
    c.TextCentered(word, cx, cy - 8, IconWordSize, {"", true});
    return MgPicture::Of(c, scale);
}

MgPicture MgTableArt::SubGameMarker(float scale) {
    // MgTableBuilder works out the paint scale from this width of 36 and shows the arrow at 48 x
    // 40 units. Both sides grow by 4/3, so a change of size here has to be carried over there to
    // keep the arrow sharp and in proportion.
    MgPainter c(MgPicture::Pixels(36, scale), MgPicture::Pixels(30, scale));
    c.Scale(scale, scale);
    c.MoveTo(4, 4);
    c.LineTo(32, 4);
    c.LineTo(18, 26);
    c.ClosePath();
    c.SetColor(hex(0xf4c430));
    c.Fill(true);
    c.SetLineWidth(2);
    c.SetColor(hex(0xffffff));
    c.Stroke();
    return MgPicture::Of(c, scale);
}
