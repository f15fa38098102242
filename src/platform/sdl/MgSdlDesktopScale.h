#pragma once

#include <optional>
#include <string_view>

// How much larger than a 96-dpi desktop's the desktop draws: the factor a window in points is
// opened at on X11, where SDL's window units are the screen's pixels (on Wayland SDL scales by
// itself). Read in this order: GDK_SCALE (a whole factor, as GTK reads it), the X resource
// Xft.dpi over 96 (what GNOME, KDE and Xfce set with their scale and font settings), SDL's
// display density over 96, else 1. Kept within 1 to 4, so that a wild setting still opens a
// window that fits.
class MgSdlDesktopScale {
public:
    static constexpr float BaseDpi = 96.0f;
    static constexpr float Smallest = 1.0f;
    static constexpr float Largest = 4.0f;

    // The factor of the display SDL numbers `display`; needs SDL's video started.
    static float Read(int display);

    // The parts, for tests: GDK_SCALE's text, the resource manager's text (the X server's
    // RESOURCE_MANAGER property) and SDL's horizontal density (0: not told).
    static float Choose(const char* gdkScale, std::string_view resources, float displayDpi);
    // Xft.dpi in the resource manager's text, when it names a positive number.
    static std::optional<float> XftDpi(std::string_view resources);
};
