#include "platform/sdl/MgSdlWindow.h"

#include <algorithm>

#include <SDL.h>

#include <cstdint>

#include "platform/MgTexture.h"
#include "platform/sdl/MgSdlX11.h"

MgSdlWindow::~MgSdlWindow() {
    Close();
}

namespace {

// Room left for the window manager's title bar and frame.
constexpr int kDecoration = 48;

}  // namespace

void MgSdlWindow::FitInto(int usableWidth, int usableHeight, int& width, int& height) {
    if (width <= 0 || height <= 0 || usableWidth <= 0 || usableHeight <= kDecoration) return;
    const double k = std::min({1.0, static_cast<double>(usableWidth) / width,
                               static_cast<double>(usableHeight - kDecoration) / height});
    width = std::max(1, static_cast<int>(width * k));
    height = std::max(1, static_cast<int>(height * k));
}

bool MgSdlWindow::Open(const std::string& title, int width, int height, std::string& error,
                       bool fitDisplay) {
    Close();
    // Touch and mouse each report once: no mouse events made up from touches and no touches
    // made up from the mouse (the backend also drops any that come anyway).
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The first click on an unfocused window is a click in the game, not only a focus change.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // The platform back button arrives as SDL_SCANCODE_AC_BACK; keep it from quitting the app.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");

    // The display to use is the one the environment names; SDL's own search would try the
    // others too, printing their libraries' complaints, and end on drivers that draw nowhere.
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    const char* x11 = SDL_getenv("DISPLAY");
    const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
    const bool hasX11 = x11 && *x11;
    const bool hasWayland = wayland && *wayland;
    const bool askedByName = asked && *asked;
    if (!askedByName) {
        if (!hasX11 && !hasWayland) {
            error = "no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)";
            return false;
        }
        if (!hasWayland) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        if (!askedByName && !hasWayland)
            error = std::string("the display \"") + x11 +
                    "\" cannot be reached (no X server answers there, or it does not let this "
                    "user in)";
        else
            error = SDL_GetError();
        return false;
    }
    _videoStarted = true;
    // Without a display SDL falls back to drivers that draw nowhere; a player would get a game
    // that runs without showing itself. They serve only when asked for by name (the tests do).
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string current = driver ? driver : "";
    if ((current == "offscreen" || current == "dummy") && (!askedByName || current != asked)) {
        error = "no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        Close();
        return false;
    }
    if (width <= 0 || height <= 0) {
        width = 540;
        height = 960;
    }
    SDL_Rect usable{};
    if (fitDisplay && SDL_GetDisplayUsableBounds(0, &usable) == 0)
        FitInto(usable.w, usable.h, width, height);
    // Hidden until the renderer exists: an accelerated renderer may make the window anew, and a
    // window shown before that would appear, vanish and appear again under another id.
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!_window) {
        error = SDL_GetError();
        Close();
        return false;
    }
    SDL_SetWindowMinimumSize(_window, 135, 240);
    _renderer =
        SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!_renderer) {
        // Acceleration failed already; the software renderer's framebuffer would otherwise try
        // it once more (loading and unloading the GL drivers for nothing).
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!_renderer) {
        error = SDL_GetError();
        Close();
        return false;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(_renderer, &info) == 0)
        _vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    // After the renderer: an accelerated one may have made the window anew.
    MgSdlX11::Adopt(_window, title);
    SDL_ShowWindow(_window);
    return true;
}

void MgSdlWindow::Close() {
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_window) {
        SDL_DestroyWindow(_window);
        MgSdlX11::Release();
    }
    _renderer = nullptr;
    _window = nullptr;
    if (_videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    _videoStarted = false;
    _vsync = false;
}

void MgSdlWindow::SetIcon(const MgTexture& icon) {
    if (!_window) return;
    // SDL copies the pixels into the window's property; the surface only lends them.
    auto* pixels = const_cast<std::uint8_t*>(icon.Pixels().data());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        pixels, icon.Width(), icon.Height(), 32, icon.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(_window, surface);
    SDL_FreeSurface(surface);
}

void MgSdlWindow::Sizes(int& windowWidth, int& windowHeight, int& pixelWidth,
                        int& pixelHeight) const {
    windowWidth = windowHeight = pixelWidth = pixelHeight = 0;
    if (!_window) return;
    SDL_GetWindowSize(_window, &windowWidth, &windowHeight);
    if (!_renderer || SDL_GetRendererOutputSize(_renderer, &pixelWidth, &pixelHeight) != 0) {
        pixelWidth = windowWidth;
        pixelHeight = windowHeight;
    }
}

float MgSdlWindow::RefreshRate() const {
    if (!_window) return 0.0f;
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(_window);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0.0f;
    return static_cast<float>(mode.refresh_rate);
}

float MgSdlWindow::Dpi() const {
    if (!_window) return 0.0f;
    int ww = 0, wh = 0, pw = 0, ph = 0;
    Sizes(ww, wh, pw, ph);
    const float density = ww > 0 && pw > 0 ? static_cast<float>(pw) / static_cast<float>(ww) : 1.0f;
    const int display = SDL_GetWindowDisplayIndex(_window);
    float ddpi = 0.0f, hdpi = 0.0f, vdpi = 0.0f;
    // A display that does not say is taken for a desktop monitor's 96 dots per inch.
    if (display < 0 || SDL_GetDisplayDPI(display, &ddpi, &hdpi, &vdpi) != 0 || !(hdpi > 0.0f))
        hdpi = 96.0f;
    return hdpi * density;
}
