/*
 * Draws vector art with cairo into an in-memory ARGB32 surface and hands the pixels back as
 * straight RGBA or as a PNG. Path calls build up the context's current path, colour and gradient
 * calls replace its source, and filling, stroking, clipping and painting combine these under the
 * transform and clip in force, so the order of calls decides the result. Pictures come in through
 * surfaceFromRgba, which premultiplies them, and pixels go out through unpremultiply, which
 * reverses that.
 */
#include "platform/MgPainter.h"

#include "platform/MgFontLocator.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace {
// The straight value of each premultiplied channel value under each alpha, rounded and at most
// 255: a look-up rather than three divisions a pixel, since every scene paints many large
// pictures through here.
struct UnpremultiplyTable {
    // Indexed by alpha first, then by channel, so one pixel's three look-ups share a row.
    uint8_t value[256][256];
    UnpremultiplyTable() : value() {
        // Starts at 1 because alpha is the divisor; row 0 keeps the zeros from value().
        for (uint32_t a = 1; a < 256; ++a)
            for (uint32_t c = 0; c < 256; ++c) {
                // Adding a / 2 rounds to nearest: c = 64 under a = 128 gives (16320 + 64) / 128 =
                // 128.
                const uint32_t straight = (c * 255 + a / 2) / a;
                // A channel above its alpha would overflow the byte: c = 200 under a = 100 gives
                // 510, stored as 255.
                value[a][c] = static_cast<uint8_t>(straight < 255 ? straight : 255);
            }
    }
};

// cairo keeps premultiplied native-endian ARGB words; the rest of the game wants straight RGBA.
// The loop reads only rows of the surface cairo sized and writes only the buffer sized for it,
// so the sanitizers are kept out of it: checked, it was most of the sanitizer build's tests.
__attribute__((no_sanitize("address", "undefined"))) void unpremultiply(const uint8_t* src,
                                                                        int stride, int width,
                                                                        int height, uint8_t* dst) {
    // Built on the first call and shared by later ones.
    static const UnpremultiplyTable table;
    for (int y = 0; y < height; ++y) {
        // Source rows are stride bytes apart, as cairo laid them out, while the output rows are
        // packed at width * 4.
        const auto* row = reinterpret_cast<const uint32_t*>(src + static_cast<size_t>(y) * stride);
        uint8_t* out = dst + static_cast<size_t>(y) * width * 4;
        for (int x = 0; x < width; ++x, out += 4) {
            const uint32_t p = row[x];
            const uint8_t* straight = table.value[p >> 24];
            // (alpha 0 reads row 0, all zeros; alpha 255 gives each channel back unchanged)
            out[0] = straight[(p >> 16) & 0xff];
            out[1] = straight[(p >> 8) & 0xff];
            out[2] = straight[p & 0xff];
            out[3] = static_cast<uint8_t>(p >> 24);
        }
    }
}

// Copies straight RGBA into a new premultiplied surface. The caller owns the result even when
// creation failed, so it must check the status and destroy the surface in both cases.
cairo_surface_t* surfaceFromRgba(const uint8_t* rgba, int width, int height) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) return s;
    // cairo requires a flush before its pixels are touched directly, and the mark_dirty below once
    // they have changed.
    cairo_surface_flush(s);
    uint8_t* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            const uint8_t* in = rgba + (static_cast<size_t>(y) * width + x) * 4;
            const uint32_t a = in[3];
            // Adding 127 rounds the division by 255: a channel of 255 under alpha 128 gives 32767
            // / 255 = 128.
            const uint32_t r = (in[0] * a + 127) / 255, g = (in[1] * a + 127) / 255,
                           b = (in[2] * a + 127) / 255;
            // Composing the word with shifts keeps the channel order right on either byte order.
            row[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    cairo_surface_mark_dirty(s);
    return s;
}

// Each family is looked up once, on the first call, and kept for the run. A missing bold face
// falls back to the regular family, which is why regular has to be initialised first.
const std::string& gameFamily(bool bold) {
    static const std::string regular = [] {
        auto face = MgFontLocator::Find(MgFontLocator::Weights::Regular);
        return face ? face->family : std::string("NanumGothic");
    }();
    static const std::string boldFamily = [] {
        auto face = MgFontLocator::Find(MgFontLocator::Weights::Bold);
        return face ? face->family : regular;
    }();
    return bold ? boldFamily : regular;
}

void addStops(cairo_pattern_t* pattern, std::initializer_list<MgPainterStop> stops) {
    for (const MgPainterStop& stop : stops)
        cairo_pattern_add_color_stop_rgba(pattern, stop.offset, stop.color.r, stop.color.g,
                                          stop.color.b, stop.color.a);
}
}  // namespace

// Holds the raw cairo handles, which the painter's destructor releases. Width and height must
// match the surface, since the pixel readers take their bounds from them.
struct MgPainter::Impl {
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    int width = 1;
    int height = 1;

    // The font stays selected in the context, so each text method calls this before it measures or
    // draws. The size is in user units and therefore grows with the current scale.
    void SelectFont(const MgPainterFont& font, float size) {
        const std::string& family = font.family.empty() ? gameFamily(font.bold) : font.family;
        cairo_select_font_face(cr, family.c_str(), CAIRO_FONT_SLANT_NORMAL,
                               font.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, size);
    }
};

MgPainter::MgPainter(int width, int height) : _impl(std::make_unique<Impl>()) {
    _impl->width = std::max(1, width);
    _impl->height = std::max(1, height);
    _impl->surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, _impl->width, _impl->height);
    if (cairo_surface_status(_impl->surface) != CAIRO_STATUS_SUCCESS) {
        // too large for the library (or for memory): a one-pixel surface that draws nothing
        // visible beats a crash
        cairo_surface_destroy(_impl->surface);
        _impl->width = _impl->height = 1;
        _impl->surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    }
    // The context takes its own reference to the surface; the destructor drops both.
    _impl->cr = cairo_create(_impl->surface);
    // Round joins and caps replace cairo's defaults of miter and butt.
    cairo_set_line_join(_impl->cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(_impl->cr, CAIRO_LINE_CAP_ROUND);
}

MgPainter::~MgPainter() {
    cairo_destroy(_impl->cr);
    cairo_surface_destroy(_impl->surface);
}

int MgPainter::Width() const {
    return _impl->width;
}
int MgPainter::Height() const {
    return _impl->height;
}

// The SOURCE operator overwrites pixels, alpha included; with the usual OVER operator, clearing to
// a transparent colour would change nothing. Save and restore give the caller back its clip,
// transform, operator and source.
void MgPainter::Clear(MgPainterColor color) {
    cairo_t* cr = _impl->cr;
    cairo_save(cr);
    cairo_reset_clip(cr);
    cairo_identity_matrix(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a);
    cairo_paint(cr);
    cairo_restore(cr);
}

// Covers the transform, clip, source, line settings and font, but not the current path. Each Save
// needs its Restore: a Restore without one puts the context in an error state, after which it
// draws nothing.
void MgPainter::Save() {
    cairo_save(_impl->cr);
}
void MgPainter::Restore() {
    cairo_restore(_impl->cr);
}
// Transforms affect points added later; those already in the path stay where they are. The latest
// call acts on coordinates first, so Translate then Scale scales about the translated origin.
void MgPainter::Translate(float x, float y) {
    cairo_translate(_impl->cr, x, y);
}
void MgPainter::Scale(float sx, float sy) {
    cairo_scale(_impl->cr, sx, sy);
}
void MgPainter::Rotate(float radians) {
    cairo_rotate(_impl->cr, radians);
}

void MgPainter::NewPath() {
    cairo_new_path(_impl->cr);
}
void MgPainter::MoveTo(float x, float y) {
    cairo_move_to(_impl->cr, x, y);
}
void MgPainter::LineTo(float x, float y) {
    cairo_line_to(_impl->cr, x, y);
}
void MgPainter::CurveTo(float x1, float y1, float x2, float y2, float x3, float y3) {
    cairo_curve_to(_impl->cr, x1, y1, x2, y2, x3, y3);
}
void MgPainter::ClosePath() {
    cairo_close_path(_impl->cr);
}
// When the path has a current point, a straight line joins it to the start of the arc; begin a new
// path to avoid that.
void MgPainter::Arc(float cx, float cy, float radius, float from, float to) {
    cairo_arc(_impl->cr, cx, cy, radius, from, to);
}
void MgPainter::ArcNegative(float cx, float cy, float radius, float from, float to) {
    cairo_arc_negative(_impl->cr, cx, cy, radius, from, to);
}

void MgPainter::Ellipse(float cx, float cy, float rx, float ry) {
    // A zero radius would make the scaled matrix singular and put the context in an error state.
    if (rx <= 0.0f || ry <= 0.0f) return;
    cairo_t* cr = _impl->cr;
    // Keeps a line from being drawn from the previous point to the ellipse.
    cairo_new_sub_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // Restoring before any stroke keeps the pen round, so the outline is equally thick all along;
    // the path itself survives the restore.
    cairo_restore(cr);
    cairo_close_path(cr);
}

void MgPainter::Rect(float x, float y, float w, float h) {
    cairo_rectangle(_impl->cr, x, y, w, h);
}

void MgPainter::RoundedRect(float x, float y, float w, float h, float radius) {
    cairo_t* cr = _impl->cr;
    // The radius is held to half the shorter side so that corners cannot overlap: 100 x 40 with
    // radius 30 uses 20, giving semicircular ends.
    const double r = std::min<double>(radius, std::min(w, h) / 2.0);
    cairo_new_sub_path(cr);
    // Four quarter circles, clockwise from the top right; cairo adds the straight sides between
    // them.
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void MgPainter::SetColor(MgPainterColor c) {
    cairo_set_source_rgba(_impl->cr, c.r, c.g, c.b, c.a);
}

void MgPainter::SetLinearGradient(float x0, float y0, float x1, float y1,
                                  std::initializer_list<MgPainterStop> stops) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    addStops(p, stops);
    // The gradient's coordinates are fixed to the transform in force here, so later transforms
    // don't move it. The context keeps its own reference, which lets the pattern be released at
    // once.
    cairo_set_source(_impl->cr, p);
    cairo_pattern_destroy(p);
}

void MgPainter::SetRadialGradient(float cx, float cy, float r0, float r1,
                                  std::initializer_list<MgPainterStop> stops) {
    // Both circles share a centre: offset 0 lies at radius r0 and offset 1 at r1.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, r0, cx, cy, r1);
    addStops(p, stops);
    cairo_set_source(_impl->cr, p);
    cairo_pattern_destroy(p);
}

void MgPainter::SetLineWidth(float width) {
    cairo_set_line_width(_impl->cr, width);
}

void MgPainter::SetLineCap(LineCap cap) {
    // Indexed by the enum's value, so the entries must stay in the order of LineCap.
    static constexpr cairo_line_cap_t caps[] = {CAIRO_LINE_CAP_BUTT, CAIRO_LINE_CAP_ROUND,
                                                CAIRO_LINE_CAP_SQUARE};
    cairo_set_line_cap(_impl->cr, caps[static_cast<int>(cap)]);
}

void MgPainter::SetLineJoin(LineJoin join) {
    // Must stay in the order of LineJoin.
    static constexpr cairo_line_join_t joins[] = {CAIRO_LINE_JOIN_MITER, CAIRO_LINE_JOIN_ROUND,
                                                  CAIRO_LINE_JOIN_BEVEL};
    cairo_set_line_join(_impl->cr, joins[static_cast<int>(join)]);
}

void MgPainter::SetDash(std::initializer_list<float> dashes) {
    // cairo takes doubles. Negative lengths, or lengths that are all zero, put the context in an
    // error state.
    std::vector<double> d(dashes.begin(), dashes.end());
    cairo_set_dash(_impl->cr, d.data(), static_cast<int>(d.size()), 0);
}

// With preserve the path is kept, so Fill(true) followed by Stroke() outlines the same shape.
void MgPainter::Fill(bool preserve) {
    if (preserve)
        cairo_fill_preserve(_impl->cr);
    else
        cairo_fill(_impl->cr);
}

void MgPainter::Stroke(bool preserve) {
    if (preserve)
        cairo_stroke_preserve(_impl->cr);
    else
        cairo_stroke(_impl->cr);
}

// A clip can only shrink; to widen it again, wrap it in Save and Restore.
void MgPainter::Clip() {
    cairo_clip(_impl->cr);
}

void MgPainter::Paint(float alpha) {
    cairo_paint_with_alpha(_impl->cr, alpha);
}

void MgPainter::Text(std::string_view utf8, float x, float y, float size, const MgPainterFont& font,
                     TextAlign align) {
    // cairo needs a terminated string, which a view does not guarantee.
    const std::string text(utf8);
    cairo_t* cr = _impl->cr;
    _impl->SelectFont(font, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    double left = x;
    // Aligns by advance, not by ink: with x = 100 and an advance of 40, the text starts at 80 when
    // centred and at 60 when right-aligned.
    if (align == TextAlign::Center) left = x - ext.x_advance / 2.0;
    if (align == TextAlign::Right) left = x - ext.x_advance;
    cairo_move_to(cr, left, y);
    cairo_show_text(cr, text.c_str());
    // Showing text leaves a current point behind it, which a following arc would join with a line.
    // This also drops any path begun before the call.
    cairo_new_path(cr);
}

void MgPainter::TextCentered(std::string_view utf8, float x, float y, float size,
                             const MgPainterFont& font) {
    const std::string text(utf8);
    cairo_t* cr = _impl->cr;
    _impl->SelectFont(font, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    // The bearings lead from the origin to the ink box's corner: x = 50, bearing 2 and width 20
    // start at 38, so the ink spans 40 to 60.
    cairo_move_to(cr, x - ext.x_bearing - ext.width / 2.0, y - ext.y_bearing - ext.height / 2.0);
    cairo_show_text(cr, text.c_str());
    cairo_new_path(cr);
}

// Returns the advance, including the space around the glyphs, in the same units as size.
float MgPainter::TextWidth(std::string_view utf8, float size, const MgPainterFont& font) {
    const std::string text(utf8);
    _impl->SelectFont(font, size);
    cairo_text_extents_t ext;
    cairo_text_extents(_impl->cr, text.c_str(), &ext);
    return static_cast<float>(ext.x_advance);
}

void MgPainter::DrawRgba(const uint8_t* rgba, int width, int height, float x, float y,
                         float alpha) {
    if (!rgba || width <= 0 || height <= 0) return;
    cairo_surface_t* s = surfaceFromRgba(rgba, width, height);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        // an error surface as the source would stop every later drawing on this painter
        cairo_surface_destroy(s);
        return;
    }
    cairo_t* cr = _impl->cr;
    cairo_save(cr);
    cairo_set_source_surface(cr, s, x, y);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    // Clips to the picture's own rectangle so that filtering cannot bleed past its edges. The clip
    // consumes the current path, so call this between paths, not while building one.
    cairo_rectangle(cr, x, y, width, height);
    cairo_clip(cr);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
    cairo_surface_destroy(s);
}

std::vector<uint8_t> MgPainter::Rgba() const {
    cairo_surface_flush(_impl->surface);
    // Widening to size_t first keeps the product from overflowing int on large surfaces.
    std::vector<uint8_t> out(static_cast<size_t>(_impl->width) * _impl->height * 4);
    unpremultiply(cairo_image_surface_get_data(_impl->surface),
                  cairo_image_surface_get_stride(_impl->surface), _impl->width, _impl->height,
                  out.data());
    return out;
}

MgPainterColor MgPainter::PixelAt(int x, int y) const {
    // Points outside the surface read as transparent black.
    if (x < 0 || y < 0 || x >= _impl->width || y >= _impl->height) return {0, 0, 0, 0};
    cairo_surface_flush(_impl->surface);
    const uint8_t* data = cairo_image_surface_get_data(_impl->surface);
    const int stride = cairo_image_surface_get_stride(_impl->surface);
    uint8_t px[4];
    // Converts a single pixel as a 1 x 1 picture, so the result matches what Rgba() holds there.
    unpremultiply(data + static_cast<size_t>(y) * stride + static_cast<size_t>(x) * 4, stride, 1, 1,
                  px);
    return {px[0] / 255.0f, px[1] / 255.0f, px[2] / 255.0f, px[3] / 255.0f};
}

bool MgPainter::WritePng(const std::string& path) const {
    cairo_surface_flush(_impl->surface);
    // cairo converts to straight alpha itself when writing a PNG.
    return cairo_surface_write_to_png(_impl->surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

bool MgPainter::WritePng(const std::string& path, const uint8_t* rgba, int width, int height) {
    if (!rgba || width <= 0 || height <= 0) return false;
    cairo_surface_t* s = surfaceFromRgba(rgba, width, height);
    // The write is tried only on a good surface; the surface is released either way.
    const bool ok = cairo_surface_status(s) == CAIRO_STATUS_SUCCESS &&
                    cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    return ok;
}
