#pragma once

#include <string>

#include "scene/MgPicture.h"

// The game's icon, painted from the deck's own art: January's crane bright fanned over a card's
// red back on a clear square. At the smallest sizes, where two cards would blur together, the
// bright stands alone and fills the square's height.
class MgAppIcon {
public:
    // The icon `size` pixels square (clamped to 8..1024).
    static MgPicture Render(int size);
    // Writes it as a PNG; false (with nothing half-written left behind) when it cannot.
    static bool Write(const std::string& path, int size);
};
