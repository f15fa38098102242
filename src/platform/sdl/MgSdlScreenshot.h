#pragma once

#include <string>

struct SDL_Renderer;

// Writes what the renderer has drawn so far to a PNG file. Called after a frame is drawn and
// before it is presented: once presented, the back buffer's contents are undefined.
class MgSdlScreenshot {
public:
    // False, with the reason in error, when the pixels cannot be read or the file written.
    static bool Write(SDL_Renderer* renderer, const std::string& path, std::string& error);
};
