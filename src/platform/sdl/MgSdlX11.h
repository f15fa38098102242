#pragma once

#include <string>

struct SDL_Window;

// What the game's window needs from X11 beyond what SDL does. SDL writes the legacy window name
// (WM_NAME) in the locale's bytes under the Latin-1 type, so a Korean title reads as mojibake in
// tools and window lists that look there; it is rewritten here as compound text. And when another
// client destroys the window (xdotool windowclose, xkill on a window), Xlib's default answer to
// the errors that follow is to end the process with status 1; the errors about the vanished
// window are taken instead as the player's request to quit. Nothing happens on other displays.
class MgSdlX11 {
public:
    // Called once the window exists, and again whenever its title changes.
    static void Adopt(SDL_Window* window, const std::string& title);
    // Whether a window manager runs on the window's X display (one that names itself on the
    // root window, as the EWMH asks); true on other displays, where SDL's own way serves.
    static bool HasWindowManager(SDL_Window* window);
    // Whether the window was destroyed from outside (the game should end its loop).
    static bool WindowGone();
    // Called once SDL has destroyed the window, before the display closes: from then on errors
    // go to SDL again.
    static void Release();
};
