#pragma once

#include <string>

class MgTexture;
struct SDL_Window;
struct SDL_Renderer;

// The game's window and its renderer: portrait, resizable, 540 x 960 points unless asked
// otherwise, drawn at the drawable's full pixel density so that a high-density screen is sharp.
// The renderer is hardware accelerated with vsync where the system offers it, else software.
class MgSdlWindow {
public:
    MgSdlWindow() = default;
    ~MgSdlWindow();
    MgSdlWindow(const MgSdlWindow&) = delete;
    MgSdlWindow& operator=(const MgSdlWindow&) = delete;

    // False, with the reason in error, when no display or renderer is available. With
    // `fitDisplay` a window larger than the display's usable area (the screen less its panels)
    // shrinks to fit it, keeping its shape.
    bool Open(const std::string& title, int width, int height, std::string& error,
              bool fitDisplay = false);
    // The size of a width x height window shrunk, keeping its shape, to fit a usable area of
    // usableWidth x usableHeight that must also hold the window's title bar.
    static void FitInto(int usableWidth, int usableHeight, int& width, int& height);
    void Close();
    // Shows the picture as the window's icon (task bar, window list, title bar).
    void SetIcon(const MgTexture& icon);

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
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    bool _videoStarted = false;
    bool _vsync = false;
};
