#pragma once

#include <cstdint>
#include <vector>

#include "progress/MgGameStats.h"
#include "scene/MgPicture.h"

// The statistics screen's two charts, painted once when the screen opens, in the panel's
// colours: the credits after each game as a line over a soft fill, and the results of blocks
// of games as bars of wins, draws and losses stacked to the full height. Sizes are in canvas
// units; `scale` is pixels per unit.
class MgStatsChartArt {
public:
    static MgPicture Credits(const std::vector<std::int64_t>& credits, float width, float height,
                             float scale);
    static MgPicture Results(const std::vector<MgGameStats::Results>& blocks, float width,
                             float height, float scale);
};
