#include "platform/sdl/MgSdlWindow.h"

#include <algorithm>

#include <SDL.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/MgTexture.h"
#include "platform/MgWindowPlacement.h"
#include "platform/sdl/MgSdlDesktopScale.h"
#include "platform/sdl/MgSdlX11.h"

MgSdlWindow::~MgSdlWindow() {
    Close();
}

std::string MgSdlWindow::_unreachable(const char* wayland, const char* x11) {
    const std::string xText = x11 != nullptr ? std::string("the X display \"") + x11 + "\"" : "";
    if (wayland == nullptr)
        return xText +
               " cannot be reached (no X server answers there, or it does not let this "
               "user in)";
    bool sdlHasWayland = false;
    for (int i = 0, n = SDL_GetNumVideoDrivers(); i < n; ++i)
        sdlHasWayland = sdlHasWayland || std::string_view(SDL_GetVideoDriver(i)) == "wayland";
    // Where the compositor's socket would be: the name itself when it is a path.
    const char* runtime = SDL_getenv("XDG_RUNTIME_DIR");
    std::string socket;
    if (*wayland == '/')
        socket = wayland;
    else if (runtime != nullptr && *runtime != '\0')
        socket = std::string(runtime) + "/" + wayland;
    const std::string wText = std::string("the Wayland display \"") + wayland + "\"";
    std::string why;
    if (!sdlHasWayland)
        why = "this SDL is built without Wayland";
    else if (socket.empty())
        why = "XDG_RUNTIME_DIR, where its socket would be, is not set";
    else
        why = "no compositor answers at " + socket;
    if (x11 == nullptr) return wText + " cannot be reached (" + why + ")";
    return "neither " + wText + " nor " + xText + " can be reached (" + why +
           "; no X server answers at the other, or it does not let this user in)";
}

bool MgSdlWindow::_start(std::string& error) {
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
        // A Wayland desktop is drawn natively (at its own scale, sharp), with X11 behind it for
        // an SDL built without Wayland.
        SDL_SetHint(SDL_HINT_VIDEODRIVER,
                    hasWayland ? (hasX11 ? "wayland,x11" : "wayland") : "x11");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = askedByName ? std::string(SDL_GetError())
                            : _unreachable(hasWayland ? wayland : nullptr, hasX11 ? x11 : nullptr);
        return false;
    }
    _videoStarted = true;
    // Without a display SDL falls back to drivers that draw nowhere; a player would get a game
    // that runs without showing itself. They serve only when asked for by name (the tests do).
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string current = driver ? driver : "";
    if ((current == "offscreen" || current == "dummy") && (!askedByName || current != asked)) {
        error = "no display to open a window on (SDL could start only its \"" + current +
                "\" driver, which shows nothing)";
        Close();
        return false;
    }
    return true;
}

bool MgSdlWindow::Open(const std::string& title, int width, int height, std::string& error) {
    if (!_start(error)) return false;
    MgWindowState place;
    place.width = width > 0 && height > 0 ? width : MgWindowPlacement::PortraitWidth;
    place.height = width > 0 && height > 0 ? height : MgWindowPlacement::PortraitHeight;
    return _create(title, place, true, error);
}

bool MgSdlWindow::OpenPlaced(const std::string& title, int askedWidth, int askedHeight,
                             std::optional<MgWindowState> kept, std::string& error) {
    if (!_start(error)) return false;
    std::vector<MgWindowPlacement::Area> screens;
    for (int i = 0, n = SDL_GetNumVideoDisplays(); i < n; ++i) {
        SDL_Rect usable{};
        if (SDL_GetDisplayUsableBounds(i, &usable) == 0 && usable.w > 0 && usable.h > 0)
            screens.push_back({usable.x, usable.y, usable.w, usable.h});
    }
    _scale = MgSdlDesktopScale::Read(0);
    const MgWindowState place =
        MgWindowPlacement::Choose(screens, kept, askedWidth, askedHeight, _scale);
    return _create(title, place, screens.empty(), error);
}

bool MgSdlWindow::_create(const std::string& title, const MgWindowState& place, bool centred,
                          std::string& error) {
    const int width = place.width, height = place.height;
    // Hidden until the renderer exists: an accelerated renderer may make the window anew, and a
    // window shown before that would appear, vanish and appear again under another id.
    const int x = centred ? static_cast<int>(SDL_WINDOWPOS_CENTERED) : place.x;
    const int y = centred ? static_cast<int>(SDL_WINDOWPOS_CENTERED) : place.y;
    _window = SDL_CreateWindow(title.c_str(), x, y, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN |
                                   (place.maximized ? SDL_WINDOW_MAXIMIZED : 0));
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
    _normal = place;
    _normal.maximized = _normal.fullScreen = false;
    SDL_ShowWindow(_window);
    if (place.fullScreen) SetFullScreen(true);
    NoteGeometry();
    return true;
}

void MgSdlWindow::NoteGeometry() {
    if (!_window) return;
    const Uint32 flags = SDL_GetWindowFlags(_window);
    // Only the window's own rectangle is kept: a maximised or full-screen one is the screen's.
    if (_screenFilled ||
        (flags & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED)) != 0)
        return;
    SDL_GetWindowPosition(_window, &_normal.x, &_normal.y);
    SDL_GetWindowSize(_window, &_normal.width, &_normal.height);
}

MgWindowState MgSdlWindow::State() const {
    MgWindowState state = _normal;
    if (_window) {
        const Uint32 flags = SDL_GetWindowFlags(_window);
        state.maximized = (flags & SDL_WINDOW_MAXIMIZED) != 0;
        state.fullScreen = FullScreen();
    }
    return state;
}

bool MgSdlWindow::FullScreen() const {
    return _window && (_screenFilled || (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN) != 0);
}

void MgSdlWindow::SetFullScreen(bool fullScreen) {
    if (!_window || fullScreen == FullScreen()) return;
    if (fullScreen) NoteGeometry();
    if (_screenFilled || (fullScreen && !MgSdlX11::HasWindowManager(_window))) {
        // No window manager to ask (a kiosk session, a bare X server): the window itself
        // becomes a borderless one over its whole screen, and leaving gives its frame back.
        SDL_Rect bounds{};
        if (fullScreen &&
            SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(_window)), &bounds) != 0)
            return;
        _screenFilled = fullScreen;
        SDL_SetWindowBordered(_window, fullScreen ? SDL_FALSE : SDL_TRUE);
        const MgWindowState to =
            fullScreen ? MgWindowState{bounds.x, bounds.y, bounds.w, bounds.h} : _normal;
        SDL_SetWindowPosition(_window, to.x, to.y);
        SDL_SetWindowSize(_window, to.width, to.height);
        return;
    }
    // The desktop's own mode: no mode switch, and leaving gives the window back as it was.
    SDL_SetWindowFullscreen(_window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!fullScreen && !(SDL_GetWindowFlags(_window) & SDL_WINDOW_MAXIMIZED)) {
        SDL_SetWindowSize(_window, _normal.width, _normal.height);
        SDL_SetWindowPosition(_window, _normal.x, _normal.y);
    }
}

void MgSdlWindow::Close() {
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_window) {
        SDL_DestroyWindow(_window);
        MgSdlX11::Release();
    }
    _renderer = nullptr;
    _window = nullptr;
    _screenFilled = false;
    if (_videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    _videoStarted = false;
    _vsync = false;
}

void MgSdlWindow::SetTitle(const std::string& title) {
    if (_window) SDL_SetWindowTitle(_window, title.c_str());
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
