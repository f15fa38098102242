#pragma once

#include <cstdint>
#include <vector>

#include "progress/MgGameStats.h"
#include "scene/MgPicture.h"

// The statistics screen's charts, painted once when the screen opens, in the panel's colours:
// the credits after each game as a line over a soft fill; the win rate over time as two lines
// on a scale of 0 to 100% (over the last games, and over every game so far); the results of
// blocks of games as bars of wins, draws and losses stacked to the full height; and the
// player's level game by game as steps. Sizes are in canvas units; `scale` is pixels per unit.
class MgStatsChartArt {
public:
    static MgPicture Credits(const std::vector<std::int64_t>& credits, float width, float height,
                             float scale);
    static MgPicture WinRate(const std::vector<float>& recent, const std::vector<float>& overall,
                             int window, float width, float height, float scale);
    static MgPicture Levels(const std::vector<int>& levels, float width, float height, float scale);
    static MgPicture Results(const std::vector<MgGameStats::Results>& blocks, float width,
                             float height, float scale);
};
