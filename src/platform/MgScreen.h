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
};

class MgScreen {
public:
    // The canvas is always this many units wide; its height follows the screen's aspect.
    static constexpr float CanvasWidth = 1080.0f;

    static int Width() { return _info.width; }
    static int Height() { return _info.height; }
    static float Dpi() { return _info.dpi; }
    static MgRect SafeArea() { return _info.safeArea; }
    static int RefreshRate() { return _info.refreshRate; }
    // Canvas height in canvas units: 1080 * height / width (1920 for a 9:16 screen).
    static float CanvasHeight() {
        return _info.width > 0 ? CanvasWidth * static_cast<float>(_info.height) / _info.width
                               : 1920.0f;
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
};
