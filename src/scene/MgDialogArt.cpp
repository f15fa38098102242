/*
 * Paints the panel, buttons, focus ring, pill and banner words with MgPainter and returns them as
 * pixel pictures. Each drawing function sizes a painter in pixels, scales it so that the rest is
 * written in canvas units, lays its shapes from back to front and hands the result over through
 * MgPicture::Of. Nothing is kept between calls: a picture depends on the arguments and on the
 * constants of MgSceneStyle.
 */
#include "scene/MgDialogArt.h"

#include <algorithm>
#include <cmath>

#include "platform/MgPainter.h"
#include "scene/MgSceneStyle.h"

namespace {
using C = MgPainterColor;
namespace S = MgSceneStyle;

C canvasColor(const MgColor& c) {
    return {c.r, c.g, c.b, c.a};
}

// Blends every channel, alpha included, in a straight line from a at t = 0 to b at t = 1; t is not
// clamped. A channel of 0.5 mixed with white at t = 0.22 becomes 0.5 + 0.5 * 0.22 = 0.61.
C mix(const MgColor& a, const MgColor& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

}  // namespace

MgPicture MgDialogArt::Panel(float width, float height, float scale) {
    MgPainter c(MgPicture::Pixels(width, scale), MgPicture::Pixels(height, scale));
    c.Scale(scale, scale);
    // The lacquer: a dark body, a little warmer at the top, with a soft sheen along its upper
    // edge.
    c.RoundedRect(1, 1, width - 2, height - 2, S::PanelRadius);
    c.SetLinearGradient(0, 0, 0, height,
                        {{0.0f, canvasColor(S::PanelTop)}, {1.0f, canvasColor(S::PanelBottom)}});
    // The argument keeps the outline, because the stroke below is drawn without setting a new
    // path.
    c.Fill(true);
    c.SetLineWidth(2);
    c.SetColor({0, 0, 0, 0.8f});
    c.Stroke();
    c.RoundedRect(S::PanelRimInset, S::PanelRimInset, width - 2 * S::PanelRimInset, height * 0.35f,
                  S::PanelRadius - S::PanelRimInset / 2);
    // The white runs out to alpha 0 at the foot, so the sheen's lower edge leaves no line across
    // the panel.
    c.SetLinearGradient(0, S::PanelRimInset, 0, height * 0.35f,
                        {{0.0f, {1, 1, 1, 0.07f}}, {1.0f, {1, 1, 1, 0.0f}}});
    c.Fill();
    // The gold rim, with a darker line just inside it for depth.
    const float inset = S::PanelRimInset;
    c.RoundedRect(inset, inset, width - 2 * inset, height - 2 * inset, S::PanelRadius - inset / 2);
    c.SetLineWidth(S::PanelRimWidth);
    c.SetLinearGradient(0, 0, 0, height,
                        {{0.0f, mix(S::PanelRim, MgColor::White(), 0.35f)},
                         {0.5f, canvasColor(S::PanelRim)},
                         {1.0f, canvasColor(S::PanelRimShade)}});
    c.Stroke();
    // Clears the rim's full width and 3 units more. Corner radii lose half of their inset, so
    // S::PanelRadius has to stay above inner / 2.
    const float inner = inset + S::PanelRimWidth + 3;
    c.RoundedRect(inner, inner, width - 2 * inner, height - 2 * inner, S::PanelRadius - inner / 2);
    c.SetLineWidth(1.5f);
    c.SetColor(canvasColor(S::PanelRimShade.WithAlpha(0.6f)));
    c.Stroke();
    return MgPicture::Of(c, scale);
}

MgPicture MgDialogArt::Button(float width, float height, bool affirmative, float scale) {
    MgPainter c(MgPicture::Pixels(width, scale), MgPicture::Pixels(height, scale));
    c.Scale(scale, scale);
    const MgColor body = affirmative ? S::ButtonYes : S::ButtonNo;
    const MgColor rim = affirmative ? S::ButtonYesRim : S::ButtonNoRim;
    const float r = S::ButtonRadius;
    // A drop shadow under the body, then the body lit from above.
    c.RoundedRect(2, 5, width - 4, height - 6, r);
    c.SetColor({0, 0, 0, 0.45f});
    c.Fill();
    // The body ends at height - 5 and the shadow at height - 1, so 4 units of shadow show under
    // the button. The gradient below uses the same top and foot as the body.
    c.RoundedRect(2, 2, width - 4, height - 7, r);
    c.SetLinearGradient(0, 2, 0, height - 5,
                        {{0.0f, mix(body, MgColor::White(), 0.22f)},
                         {0.55f, canvasColor(body)},
                         {1.0f, mix(body, MgColor::Black(), 0.3f)}});
    c.Fill(true);
    c.SetLineWidth(S::ButtonRimWidth);
    c.SetColor(canvasColor(rim));
    c.Stroke();
    return MgPicture::Of(c, scale);
}

MgPicture MgDialogArt::FocusRing(float width, float height, float scale) {
    const float m = FocusMargin;
    MgPainter c(MgPicture::Pixels(width + 2 * m, scale), MgPicture::Pixels(height + 2 * m, scale));
    c.Scale(scale, scale);
    // The glow goes from the outside in, fainter further out: k = 3 lies 7.5 units outside the
    // button at alpha 0.25, k = 1 lies 2.5 outside at 0.75. With half its line width the outermost
    // stroke reaches 9 units, inside the 12 of FocusMargin; a wider glow needs a wider margin or
    // it is cut off.
    for (int k = 3; k >= 1; --k) {
        c.RoundedRect(m - k * 2.5f, m - k * 2.5f, width + k * 5.0f, height + k * 5.0f,
                      S::ButtonRadius + k * 2.5f);
        c.SetLineWidth(3.0f);
        c.SetColor(canvasColor(S::PanelRim.WithAlpha(0.25f * (4 - k))));
        c.Stroke();
    }
    c.RoundedRect(m - 1, m - 1, width + 2, height + 2, S::ButtonRadius + 1);
    c.SetLineWidth(3.0f);
    c.SetColor(mix(S::PanelRim, MgColor::White(), 0.4f));
    c.Stroke();
    return MgPicture::Of(c, scale);
}

MgPicture MgDialogArt::Pill(float width, float height, float scale) {
    MgPainter c(MgPicture::Pixels(width, scale), MgPicture::Pixels(height, scale));
    c.Scale(scale, scale);
    // The outline is height - 2 tall, so height / 2 - 1 is the radius at which the ends become
    // half circles; ToastRadius is capped there.
    c.RoundedRect(1, 1, width - 2, height - 2, std::min(S::ToastRadius, height / 2 - 1));
    c.SetColor(canvasColor(S::ToastBack));
    c.Fill(true);
    c.SetLineWidth(2);
    c.SetColor(canvasColor(S::PanelRim.WithAlpha(0.7f)));
    c.Stroke();
    return MgPicture::Of(c, scale);
}

MgPicture MgDialogArt::Banner(std::string_view word, const MgColor& color, float size,
                              float scale) {
    const MgPainterFont font{"", true};
    // BannerOutlineWidth is meant for a word of BannerSize and grows or shrinks with the size
    // asked for.
    const float outline = S::BannerOutlineWidth * size / S::BannerSize;
    float textWidth = 0;
    {
        // The word has to be measured before the real painter can be sized, so a painter of one
        // pixel serves for the measuring alone.
        MgPainter probe(1, 1);
        textWidth = probe.TextWidth(word, size, font);
    }
    // Room on each side for the outline and the shifted shadow, which reaches 1.2 outlines down.
    const float margin = outline * 2 + 8;
    const float width = textWidth + 2 * margin;
    const float height = size * 1.3f + 2 * margin;
    MgPainter c(MgPicture::Pixels(width, scale), MgPicture::Pixels(height, scale));
    c.Scale(scale, scale);
    const float x = width / 2;
    const float baseline = margin + size * 1.02f;
    // A soft shadow, the dark outline as the word drawn around a circle, then the face with a
    // light top and a deeper foot.
    c.SetColor({0, 0, 0, 0.35f});
    c.Text(word, x + outline * 0.6f, baseline + outline * 1.2f, size, font,
           MgPainter::TextAlign::Center);
    c.SetColor(canvasColor(S::BannerOutline));
    constexpr int Steps = 16;
    // Sixteen copies, one every 22.5 degrees, merge into an even border around the face drawn
    // last.
    for (int k = 0; k < Steps; ++k) {
        const float a = 6.2831853f * k / Steps;
        c.Text(word, x + outline * std::cos(a), baseline + outline * std::sin(a), size, font,
               MgPainter::TextAlign::Center);
    }
    c.SetLinearGradient(0, baseline - size * 0.85f, 0, baseline,
                        {{0.0f, mix(color, MgColor::White(), 0.55f)},
                         {0.45f, canvasColor(color)},
                         {1.0f, mix(color, MgColor::Black(), 0.25f)}});
    c.Text(word, x, baseline, size, font, MgPainter::TextAlign::Center);
    return MgPicture::Of(c, scale);
}
