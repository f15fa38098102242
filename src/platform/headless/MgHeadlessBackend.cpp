/*
 * Stands in for a window by recording what the game asks of it: queued input, sounds, redraw
 * requests and the last draw list. Render only stores a pointer to the list, so that list must
 * still be alive when Paint or Screenshot is called. Both first run the draw-on-demand callback,
 * if one is set, and then have paintItems draw the stored list with cairo. Measuring and painting
 * choose fonts through the same helper and split lines the same way, so text sizes and pictures
 * agree.
 */
#include "platform/headless/MgHeadlessBackend.h"

#include "platform/MgScreen.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <unordered_map>

#include "platform/MgAudioClip.h"
#include "platform/MgDrawList.h"
#include "platform/MgFontLocator.h"
#include "platform/MgText.h"
#include "platform/MgTexture.h"

namespace {

// The game's face per weight, looked up once.
const std::string& gameFamily(bool bold) {
    // Both weights are looked up on the first call, whichever is asked for, and the names then
    // stay for the whole run, so the returned reference remains valid.
    static const std::string families[2] = {
        [] {
            const auto face = MgFontLocator::Find(MgFontLocator::Weights::Regular);
            return face ? face->family : std::string("sans-serif");
        }(),
        [] {
            const auto face = MgFontLocator::Find(MgFontLocator::Weights::Bold);
            return face ? face->family : std::string("sans-serif");
        }(),
    };
    return families[bold ? 1 : 0];
}

bool haveGameFont() {
    // Only the regular weight decides; a missing bold face falls back to sans-serif in gameFamily.
    static const bool found = MgFontLocator::Find(MgFontLocator::Weights::Regular).has_value();
    return found;
}

void selectFont(cairo_t* cr, const MgFont& font, float size) {
    const bool bold = font.weight == MgFont::Weights::Bold;
    // A family named by the font itself wins over the game's.
    const std::string& family = font.family.empty() ? gameFamily(bold) : font.family;
    cairo_select_font_face(cr, family.c_str(), CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
}

// A cairo surface (premultiplied ARGB) of a texture's straight-alpha RGBA pixels.
cairo_surface_t* surfaceOf(const MgTexture& texture) {
    const int w = texture.Width(), h = texture.Height();
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    // Cairo wants a flush before its pixels are touched directly and a mark_dirty afterwards, or
    // it may work from stale contents.
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    // Rows are stepped by cairo's stride, which may be wider than w * 4 bytes.
    const int stride = cairo_image_surface_get_stride(s);
    const auto& px = texture.Pixels();
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            const uint8_t* p = &px[(static_cast<std::size_t>(y) * w + x) * 4];
            const uint32_t a = p[3];
            // Premultiplying rounds down: a channel of 200 at alpha 128 becomes 25600 / 255 = 100.
            const uint32_t r = p[0] * a / 255, g = p[1] * a / 255, b = p[2] * a / 255;
            row[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    cairo_surface_mark_dirty(s);
    // The caller owns the surface; paintItems destroys the ones it collects.
    return s;
}

}  // namespace

// Measuring needs a cairo context; one small surface serves every measurement.
struct MgHeadlessBackend::Fonts {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    // Declared after the surface because members are initialised in order and the context is
    // created on it.
    cairo_t* cr = cairo_create(surface);
    // Kept, so that measuring reuses its storage.
    std::string text;
    ~Fonts() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
};

MgHeadlessBackend::MgHeadlessBackend(int width, int height) : _fonts(std::make_unique<Fonts>()) {
    // A zero or negative size falls back to the default for that side alone.
    _screen.width = width > 0 ? width : 540;
    _screen.height = height > 0 ? height : 960;
    _screen.dpi = 160.0f;
    _screen.safeArea = {0, 0, static_cast<float>(_screen.width),
                        static_cast<float>(_screen.height)};
    _screen.refreshRate = 60;
}

MgHeadlessBackend::~MgHeadlessBackend() = default;

// In jump mode a wait of 2.5 s returns 2.5, and an overdue, negative one returns 0. An infinite or
// NaN wait gives no moment to jump to, so the fixed step is used instead.
double MgHeadlessBackend::NextFrameDelta(double secondsToNextWakeUp) {
    if (_clock == ClockTypes::Jump && std::isfinite(secondsToNextWakeUp))
        return std::max(0.0, secondsToNextWakeUp);
    return _step;
}

void MgHeadlessBackend::PollInput(std::vector<MgInputEvent>& events) {
    // Appends after whatever the caller's list already holds; clearing the queue then makes sure
    // each event is handed over once.
    events.insert(events.end(), _queued.begin(), _queued.end());
    _queued.clear();
}

void MgHeadlessBackend::Render(const MgDrawList& list) {
    _lastFrame = &list;
    ++_renderCount;
}

// Only the change from hidden to shown raises a request. Hiding the window leaves an earlier
// request standing.
void MgHeadlessBackend::SetShowing(bool showing) {
    // Shown again, a window's picture must be drawn anew.
    if (showing && !_showing) _redrawRequested = true;
    _showing = showing;
}

// Reading the request also clears it, so one request leads to one redraw.
bool MgHeadlessBackend::TakeRedrawRequest() {
    const bool requested = _redrawRequested;
    _redrawRequested = false;
    return requested;
}

MgTextMetrics MgHeadlessBackend::MeasureText(std::string_view utf8, const MgFont& font,
                                             float size) {
    // The estimate is used only when the font names no family and the game's own face is missing.
    if (!haveGameFont() && font.family.empty()) return EstimateText(utf8, size);
    selectFont(_fonts->cr, font, size);
    cairo_font_extents_t fe;
    cairo_font_extents(_fonts->cr, &fe);
    double widest = 0.0;
    int lines = 0;
    // The <= lets an empty text count as one line and a trailing line break add an empty one:
    // "a\n" has two lines. Without a further break, start ends up past the size and the loop
    // stops.
    for (std::size_t start = 0; start <= utf8.size(); ++lines) {
        std::size_t end = utf8.find('\n', start);
        if (end == std::string_view::npos) end = utf8.size();
        // Cairo needs a null-terminated string, which a piece of a string_view is not.
        _fonts->text.assign(utf8.substr(start, end - start));
        cairo_text_extents_t extents;
        cairo_text_extents(_fonts->cr, _fonts->text.c_str(), &extents);
        // The advance, unlike the ink's width, includes spaces at the ends of a line.
        widest = std::max(widest, extents.x_advance);
        start = end + 1;
    }
    // The first line takes ascent plus descent and each further one a full line height: with 15, 5
    // and 24, three lines are 20 + 48 = 68 high.
    return {static_cast<float>(widest),
            static_cast<float>(fe.ascent + fe.descent + fe.height * (lines - 1))};
}

void MgHeadlessBackend::PlayAudio(const MgAudioPlay& play) {
    if (!_keepPlayed) return;
    // The clip's name is copied, so the record stays readable after the clip is gone. A play
    // without a clip is recorded with an empty name.
    _played.push_back(
        {play.sourceId, play.clip ? play.clip->Name() : std::string(), play.volume, play.oneShot});
}

namespace {

// Paints the items into a new surface of w x h pixels.
cairo_surface_t* paintItems(const MgDrawList* frame, int w, int h) {
    // The caller must destroy the returned surface. A null frame, before anything was rendered,
    // gives a plain black picture.
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(target);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    // Canvas units (y up, as wide as the screen's canvas) to pixels (y down).
    const double k = w / static_cast<double>(MgScreen::CanvasWidthFor(w, h));
    cairo_matrix_t toPixels;
    // Maps y to h - k * y: with k = 2 and h = 960, canvas y 0 lands on pixel row 960 and y 480 on
    // row 0.
    cairo_matrix_init(&toPixels, k, 0, 0, -k, 0, h);
    // Each texture is converted once per painting, however many items show it.
    std::unordered_map<const MgTexture*, cairo_surface_t*> surfaces;
    if (frame != nullptr) {
        for (const MgDrawItem& item : frame->Items()) {
            // A collapsed item (a card turned edge-on) shows nothing, and its matrix would put
            // cairo into an error state that ends all drawing.
            if (std::fabs(item.world.Determinant()) < 1e-9f) continue;
            // Keeps this item's matrix, clip and source from leaking into the next; the restore at
            // the loop's end undoes them.
            cairo_save(cr);
            cairo_matrix_t world;
            cairo_matrix_init(&world, item.world.a, item.world.b, item.world.c, item.world.d,
                              item.world.tx, item.world.ty);
            cairo_matrix_t m;
            // Cairo applies the first matrix first: item to canvas, then canvas to pixels.
            cairo_matrix_multiply(&m, &world, &toPixels);
            cairo_set_matrix(cr, &m);
            const MgColor& c = item.color;
            if (item.type == MgDrawItem::Types::Image) {
                const MgRect& r = item.rect;
                if (item.texture == nullptr) {
                    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
                    cairo_rectangle(cr, r.x, r.y, r.width, r.height);
                    cairo_fill(cr);
                } else {
                    // A reference into the map, so the surface created on first use is stored for
                    // later items and for the clean-up.
                    cairo_surface_t*& s = surfaces[item.texture];
                    if (s == nullptr) s = surfaceOf(*item.texture);
                    // Texture pixels have y down: flip the rectangle so its top row is on top.
                    const MgRect& g = item.region;
                    // An empty region would divide by zero in the scale below; such an item draws
                    // nothing.
                    if (g.width > 0 && g.height > 0) {
                        // The clip is set while coordinates are still the item's own. It hides the
                        // rest of the texture, which would otherwise show around the region.
                        cairo_rectangle(cr, r.x, r.y, r.width, r.height);
                        cairo_clip(cr);
                        cairo_translate(cr, r.x, r.y + r.height);
                        // For a 100 x 50 rectangle at 0, 0 and a 50 x 25 region at 20, 10 the
                        // scale is 2, -2: texture point 20, 10 lands on 0, 50 and 70, 35 on 100,
                        // 0.
                        cairo_scale(cr, r.width / g.width, -r.height / g.height);
                        cairo_translate(cr, -g.x, -g.y);
                        // Set after the transforms, because cairo ties a source to the matrix in
                        // force when it is set.
                        cairo_set_source_surface(cr, s, 0, 0);
                        const bool plain = c.r == 1.0f && c.g == 1.0f && c.b == 1.0f;
                        if (plain) {
                            cairo_paint_with_alpha(cr, c.a);
                        } else {
                            // A tint multiplies the picture: paint it, then multiply in the
                            // colour where the picture is.
                            cairo_push_group(cr);
                            cairo_set_source_surface(cr, s, 0, 0);
                            cairo_paint(cr);
                            cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
                            cairo_set_source_rgb(cr, c.r, c.g, c.b);
                            cairo_mask_surface(cr, s, 0, 0);
                            cairo_pop_group_to_source(cr);
                            cairo_paint_with_alpha(cr, c.a);
                        }
                    }
                }
            } else if (item.text != nullptr) {
                const MgText& t = *item.text;
                selectFont(cr, t.ShownFont(), t.ShownSize());
                cairo_font_extents_t fe;
                cairo_font_extents(cr, &fe);
                // Glyphs are drawn y down: flip back, baselines so that the block is centred,
                // each line placed by the alignment within the widest.
                cairo_scale(cr, 1, -1);
                cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
                const std::string& shown = t.ShownText();
                const auto lines =
                    static_cast<double>(std::count(shown.begin(), shown.end(), '\n') + 1);
                // The first baseline, with y down from the item's origin. For ascent 15, descent
                // 5, height 24 and three lines it is 5 - 24 = -19; the next are 5 and 29, so the
                // block reaches from -34 to 34.
                double baseline = (fe.ascent - fe.descent) * 0.5 - fe.height * (lines - 1) * 0.5;
                std::string line;
                for (std::size_t start = 0; start <= shown.size(); baseline += fe.height) {
                    std::size_t end = shown.find('\n', start);
                    if (end == std::string::npos) end = shown.size();
                    line.assign(shown, start, end - start);
                    start = end + 1;
                    cairo_text_extents_t extents;
                    cairo_text_extents(cr, line.c_str(), &extents);
                    const double w = extents.x_advance;
                    const double x = t.Alignment() == MgText::AlignTypes::Left ? item.rect.x
                                     : t.Alignment() == MgText::AlignTypes::Right
                                         ? item.rect.x + item.rect.width - w
                                         : item.rect.x + (item.rect.width - w) * 0.5;
                    cairo_move_to(cr, x, baseline);
                    cairo_show_text(cr, line.c_str());
                }
            }
            cairo_restore(cr);
        }
    }
    for (auto& [texture, s] : surfaces)
        cairo_surface_destroy(s);
    cairo_destroy(cr);
    // Finishes pending drawing, so that Paint can read the pixels directly.
    cairo_surface_flush(target);
    return target;
}

}  // namespace

std::vector<uint8_t> MgHeadlessBackend::Paint() const {
    // Runs before _lastFrame is read, so that a frame rendered by the callback is the one painted.
    if (_drawOnDemand) _drawOnDemand();
    const int w = _screen.width, h = _screen.height;
    cairo_surface_t* target = paintItems(_lastFrame, w, h);
    const unsigned char* data = cairo_image_surface_get_data(target);
    const int stride = cairo_image_surface_get_stride(target);
    std::vector<uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            const uint32_t p = row[x];
            const uint32_t a = p >> 24;
            auto unpremultiply = [a](uint32_t c) {
                // Undoes the premultiplying, rounding down: 100 at alpha 128 becomes 199. Alpha 0
                // would divide by zero, and the cap at 255 stops the narrowing cast from wrapping
                // round.
                return static_cast<uint8_t>(a == 0 ? 0 : std::min<uint32_t>(255, c * 255 / a));
            };
            uint8_t* out = &rgba[(static_cast<std::size_t>(y) * w + x) * 4];
            out[0] = unpremultiply((p >> 16) & 0xff);
            out[1] = unpremultiply((p >> 8) & 0xff);
            out[2] = unpremultiply(p & 0xff);
            out[3] = static_cast<uint8_t>(a);
        }
    }
    cairo_surface_destroy(target);
    return rgba;
}

bool MgHeadlessBackend::Screenshot(const std::string& pngPath) {
    if (_drawOnDemand) _drawOnDemand();
    cairo_surface_t* target = paintItems(_lastFrame, _screen.width, _screen.height);
    // The status is kept apart from the surface, so the surface can be destroyed before the result
    // is checked and is released on both paths.
    const cairo_status_t status = cairo_surface_write_to_png(target, pngPath.c_str());
    cairo_surface_destroy(target);
    if (status != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "matgo: cannot write the screenshot %s: %s\n", pngPath.c_str(),
                     cairo_status_to_string(status));
        return false;
    }
    return true;
}
