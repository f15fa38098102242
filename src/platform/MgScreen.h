#pragma once

#include "platform/MgRect.h"

// The physical screen as the backend reports it, and the canvas the scene is laid out on.
struct MgScreenInfo {
    int width = 1080;   // pixels
    int height = 1920;  // pixels
    float dpi = 160.0f;
    // In pixels, origin at the lower-left corner of the screen.
    MgRect safeArea{0, 0, 1080, 1920};
    // Hz; 0 when the display does not say.
    int refreshRate = 60;
    // The window fills its screen.
    bool fullScreen = false;
    // The window is maximised (the window manager's, or the desktop's state of it).
    bool maximized = false;
};

class MgScreen {
public:
    // A portrait canvas is this many units wide, its height following the screen's aspect.
    static constexpr float PortraitCanvasWidth = 1080.0f;
    // A landscape one is at least this wide and this high: 16:9 exactly, a squarer screen adds
    // height and a wider one width, so that nothing is ever stretched.
    static constexpr float LandscapeCanvasWidth = 1920.0f;
    static constexpr float LandscapeCanvasHeight = 1080.0f;

    // Whether a screen of width x height pixels gets the landscape table (wider than tall).
    static constexpr bool IsLandscape(int width, int height) { return width > height; }
    // The canvas width for a screen of width x height pixels.
    static float CanvasWidthFor(int width, int height) {
        if (width <= 0 || height <= 0 || !IsLandscape(width, height)) return PortraitCanvasWidth;
        const float wide = LandscapeCanvasHeight * static_cast<float>(width) / height;
        return wide > LandscapeCanvasWidth ? wide : LandscapeCanvasWidth;
    }
    static float CanvasWidth() { return CanvasWidthFor(_info.width, _info.height); }
    static bool Landscape() { return IsLandscape(_info.width, _info.height); }

    static int Width() { return _info.width; }
    static int Height() { return _info.height; }
    static float Dpi() { return _info.dpi; }
    static MgRect SafeArea() { return _info.safeArea; }
    static int RefreshRate() { return _info.refreshRate; }
    // Canvas height in canvas units: CanvasWidth() * height / width (1920 for a 9:16 screen,
    // 1080 for a 16:9 one).
    static float CanvasHeight() {
        return _info.width > 0 ? CanvasWidth() * static_cast<float>(_info.height) / _info.width
                               : 1920.0f;
    }

    // Whether the window fills its screen (the backend says, each frame).
    static bool FullScreen() { return _info.fullScreen; }
    // Asks the backend to enter or leave full screen at the next frame (a menu row does).
    static void RequestFullScreen(bool fullScreen) { _fullScreenRequest = fullScreen ? 1 : 0; }
    // The request not yet taken: 1 enter, 0 leave, -1 none. Taking it clears it.
    static int TakeFullScreenRequest() {
        const int request = _fullScreenRequest;
        _fullScreenRequest = -1;
        return request;
    }

    // The screen never dims or locks by itself while the game runs.
    static void KeepAwake(bool keepAwake) { _keepAwake = keepAwake; }
    static bool KeepsAwake() { return _keepAwake; }

    // Set by the runtime from the backend, each frame.
    static void Set(const MgScreenInfo& info) { _info = info; }
    static const MgScreenInfo& Info() { return _info; }

private:
    static inline MgScreenInfo _info;
    static inline bool _keepAwake = false;
    static inline int _fullScreenRequest = -1;
};
