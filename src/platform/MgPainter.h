#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// A colour with straight (not premultiplied) alpha, each channel in 0..1.
struct MgPainterColor {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    static MgPainterColor Rgb(int hex, float alpha = 1.0f) {
        return {((hex >> 16) & 0xff) / 255.0f, ((hex >> 8) & 0xff) / 255.0f, (hex & 0xff) / 255.0f,
                alpha};
    }
    MgPainterColor WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

struct MgPainterStop {
    float offset;
    MgPainterColor color;
};

// A face by family name as fontconfig knows it ("Noto Serif CJK KR"); an empty family is the
// game's own face (NanumGothic, found through MgFontLocator).
struct MgPainterFont {
    std::string family;
    bool bold = false;
};

// A small vector-drawing surface for the procedural art: paths, fills, strokes, gradients,
// transforms and text, rendered anti-aliased into an RGBA pixel buffer. The views draw through
// this so that the drawing library stays inside the platform layer.
class MgPainter {
public:
    enum class LineCap { Butt, Round, Square };
    enum class LineJoin { Miter, Round, Bevel };
    enum class TextAlign { Left, Center, Right };

    // width and height in pixels; both are clamped to at least 1. A size the drawing library
    // cannot hold gives a 1 x 1 painter (check Width() and Height()).
    MgPainter(int width, int height);
    ~MgPainter();
    MgPainter(const MgPainter&) = delete;
    MgPainter& operator=(const MgPainter&) = delete;

    int Width() const;
    int Height() const;

    // Fills every pixel with the colour, ignoring the transform and the clip.
    void Clear(MgPainterColor color = {0, 0, 0, 0});

    void Save();
    void Restore();
    void Translate(float x, float y);
    void Scale(float sx, float sy);
    void Rotate(float radians);

    void NewPath();
    void MoveTo(float x, float y);
    void LineTo(float x, float y);
    void CurveTo(float x1, float y1, float x2, float y2, float x3, float y3);
    void ClosePath();
    // Angles in radians, clockwise on screen from the positive x axis.
    void Arc(float cx, float cy, float radius, float from, float to);
    void ArcNegative(float cx, float cy, float radius, float from, float to);
    void Ellipse(float cx, float cy, float rx, float ry);
    void Circle(float cx, float cy, float radius) { Ellipse(cx, cy, radius, radius); }
    void Rect(float x, float y, float w, float h);
    void RoundedRect(float x, float y, float w, float h, float radius);

    void SetColor(MgPainterColor color);
    void SetLinearGradient(float x0, float y0, float x1, float y1,
                           std::initializer_list<MgPainterStop> stops);
    void SetRadialGradient(float cx, float cy, float r0, float r1,
                           std::initializer_list<MgPainterStop> stops);
    void SetLineWidth(float width);
    void SetLineCap(LineCap cap);
    void SetLineJoin(LineJoin join);
    // An empty list draws solid lines.
    void SetDash(std::initializer_list<float> dashes);

    void Fill(bool preserve = false);
    void Stroke(bool preserve = false);
    // Intersects the clip with the current path (and consumes it).
    void Clip();
    // Paints the current source over the whole clip area with the given opacity.
    void Paint(float alpha = 1.0f);

    // Draws one line of UTF-8 text in the current colour; y is the baseline.
    void Text(std::string_view utf8, float x, float y, float size, const MgPainterFont& font,
              TextAlign align = TextAlign::Left);
    // Draws text centred on (x, y) by its ink box, which suits single glyphs in badges.
    void TextCentered(std::string_view utf8, float x, float y, float size,
                      const MgPainterFont& font);
    float TextWidth(std::string_view utf8, float size, const MgPainterFont& font);

    // Draws a straight-alpha RGBA8 image with its top-left corner at (x, y) in the current
    // transform, scaled by the transform.
    void DrawRgba(const uint8_t* rgba, int width, int height, float x, float y, float alpha = 1.0f);

    // The pixels as straight-alpha RGBA8, row by row from the top.
    std::vector<uint8_t> Rgba() const;
    MgPainterColor PixelAt(int x, int y) const;
    bool WritePng(const std::string& path) const;

    static bool WritePng(const std::string& path, const uint8_t* rgba, int width, int height);

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};
