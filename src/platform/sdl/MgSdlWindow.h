#pragma once

#include <optional>
#include <string>

#include "platform/MgWindowState.h"

class MgTexture;
struct SDL_Window;
struct SDL_Renderer;

// The game's window and its renderer: resizable, placed by MgWindowPlacement (an asked size,
// else the state kept from the last run, else a first start's), drawn at the drawable's full
// pixel density so that a high-density screen is sharp. The renderer is hardware accelerated
// with vsync where the system offers it, else software.
class MgSdlWindow {
public:
    MgSdlWindow() = default;
    ~MgSdlWindow();
    MgSdlWindow(const MgSdlWindow&) = delete;
    MgSdlWindow& operator=(const MgSdlWindow&) = delete;

    // False, with the reason in error, when no display or renderer is available. A window of
    // exactly width x height window units, centred (0 x 0: 540 x 960).
    bool Open(const std::string& title, int width, int height, std::string& error);
    // The game's window: `askedWidth` x `askedHeight` points (0 x 0: none asked) at the
    // desktop's scale, fitted to the primary screen's usable area keeping its shape; else the
    // kept state on the screens present; else a first start's.
    bool OpenPlaced(const std::string& title, int askedWidth, int askedHeight,
                    std::optional<MgWindowState> kept, std::string& error);
    void Close();

    // Where the window lies and how it shows, for the next start: the rectangle it had when
    // last neither maximised nor full screen.
    MgWindowState State() const;
    // Follows the window's moves and sizes (called for every window event).
    void NoteGeometry();
    bool FullScreen() const;
    // Full screen on the window's display, or back to the window as it was.
    void SetFullScreen(bool fullScreen);
    // The desktop's scale the window was opened at (1 on Wayland, where SDL scales).
    float DesktopScale() const { return _scale; }
    // Shows the picture as the window's icon (task bar, window list, title bar).
    void SetIcon(const MgTexture& icon);
    void SetTitle(const std::string& title);

    SDL_Window* Window() const { return _window; }
    SDL_Renderer* Renderer() const { return _renderer; }
    bool HasVsync() const { return _vsync; }

    // Window size in points and drawable size in pixels.
    void Sizes(int& windowWidth, int& windowHeight, int& pixelWidth, int& pixelHeight) const;
    // The refresh rate of the window's display in Hz; 0 when not reported.
    float RefreshRate() const;
    // Dots per inch of the drawable: the display's reported density (96 when it reports none)
    // times the window's pixels per point; 0 without a window.
    float Dpi() const;

private:
    bool _start(std::string& error);
    // Why the displays the environment names (either may be null) could not be opened.
    static std::string _unreachable(const char* wayland, const char* x11);
    bool _create(const std::string& title, const MgWindowState& place, bool centred,
                 std::string& error);

    SDL_Window* _window = nullptr;
    MgWindowState _normal;
    // Full screen made by hand, where no window manager does it.
    bool _screenFilled = false;
    float _scale = 1.0f;
    SDL_Renderer* _renderer = nullptr;
    bool _videoStarted = false;
    bool _vsync = false;
};
