#pragma once

#include <string>

struct SDL_Renderer;

// Writes what the renderer has drawn so far to a PNG file: its render target when one is set,
// else the window's back buffer, which is only sure to hold the frame until it is presented.
class MgSdlScreenshot {
public:
    // False, with the reason in error, when the pixels cannot be read or the file written.
    static bool Write(SDL_Renderer* renderer, const std::string& path, std::string& error);
};
