#pragma once

#include "scene/MgPicture.h"

// The score board's own pictures: a white pill that the tag's colour tints (bak warnings,
// alarms, the first-mover mark) with a dark edge that keeps it apart from any card under it.
// Sizes are canvas units; `scale` is pixels per unit.
class MgHudArt {
public:
    static MgPicture Tag(float width, float height, float scale);
};
