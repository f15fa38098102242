/*
 * Works out one scale factor from the environment, the X resources and SDL's display density. Read
 * gathers the three inputs and Choose takes the first usable one in that order, so the choice
 * itself needs no display. Text that is not a positive number counts as absent and leaves the
 * decision to the next source.
 */
#include "platform/sdl/MgSdlDesktopScale.h"

#include <SDL.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// The whole trimmed text must be one number: from_chars stops at the first character it cannot
// use, so "192dpi" fails the end check instead of giving 192. It also ignores the locale, and it
// accepts "inf" and "nan", hence the finite check.
std::optional<float> positiveNumber(std::string_view text) {
    text = trimmed(text);
    float value = 0.0f;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) ||
        !(value > 0.0f))
        return std::nullopt;
    return value;
}

float clampScale(float scale) {
    return std::clamp(scale, MgSdlDesktopScale::Smallest, MgSdlDesktopScale::Largest);
}

// The X server's resource manager text; empty where there is no X display to ask.
std::string xResources() {
    const char* name = std::getenv("DISPLAY");
    if (name == nullptr || *name == '\0') return {};
    Display* display = XOpenDisplay(name);
    if (display == nullptr) return {};
    std::string text;
    // The string belongs to the display connection and may be null, so it is copied before the
    // connection closes.
    if (const char* resources = XResourceManagerString(display)) text = resources;
    XCloseDisplay(display);
    return text;
}

}  // namespace

std::optional<float> MgSdlDesktopScale::XftDpi(std::string_view resources) {
    // One resource a line: "Xft.dpi:\t192".
    while (!resources.empty()) {
        const std::size_t end = std::min(resources.find('\n'), resources.size());
        const std::string_view line = trimmed(resources.substr(0, end));
        // Without a final newline, end is the size and end + 1 would run past the text; the min
        // empties the view and so ends the loop.
        resources.remove_prefix(std::min(end + 1, resources.size()));
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos || trimmed(line.substr(0, colon)) != "Xft.dpi")
            continue;
        // The first Xft.dpi line decides, even when its value is unusable.
        return positiveNumber(line.substr(colon + 1));
    }
    return std::nullopt;
}

float MgSdlDesktopScale::Choose(const char* gdkScale, std::string_view resources,
                                float displayDpi) {
    // Floored before clamping: 2.5 gives 2, while 0.5 gives 0 and is raised to 1.
    if (gdkScale != nullptr && *gdkScale != '\0')
        if (const auto scale = positiveNumber(gdkScale)) return clampScale(std::floor(*scale));
    // Not rounded: 144 dpi gives 1.5.
    if (const auto dpi = XftDpi(resources)) return clampScale(*dpi / BaseDpi);
    // A monitor's own density is measured, not chosen: taken to the nearest quarter, as the
    // desktops offer their scales.
    if (std::isfinite(displayDpi) && displayDpi > 0.0f)
        return clampScale(std::round(displayDpi / BaseDpi * 4.0f) / 4.0f);
    return 1.0f;
}

float MgSdlDesktopScale::Read(int display) {
    const char* driver = SDL_GetCurrentVideoDriver();
    // Wayland hands SDL the scale itself: windows are sized in points there.
    if (driver != nullptr && std::string_view(driver) == "wayland") return 1.0f;
    float ddpi = 0.0f, hdpi = 0.0f, vdpi = 0.0f;
    if (SDL_GetDisplayDPI(display, &ddpi, &hdpi, &vdpi) != 0) hdpi = 0.0f;
    const bool x11 = driver != nullptr && std::string_view(driver) == "x11";
    // The temporary string lives until Choose returns, so the view of it stays valid throughout
    // the call.
    return Choose(std::getenv("GDK_SCALE"), x11 ? xResources() : std::string(), hdpi);
}
