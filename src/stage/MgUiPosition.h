#pragma once

#include "platform/MgVec3.h"

// One card slot: where a card rests and the scale it takes there, in the coordinates of the
// card container (origin at the centre of the safe area, y up).
struct MgUiPosition {
    MgVec3 Position;
    MgVec3 Scale = MgVec3::One();
};
