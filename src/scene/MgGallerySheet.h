#pragma once

#include <string>

#include "scene/MgPicture.h"

// One picture of the whole deck for review: the twelve months in columns (bright or animal
// first, as the cards are numbered), then the bonus cards, a skip placeholder and the back.
class MgGallerySheet {
public:
    static MgPicture Render(float scale);
    // Writes the sheet as a PNG; false (with nothing half-written left behind) when it cannot.
    static bool Write(const std::string& path, float scale);
};
