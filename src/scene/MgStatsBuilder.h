#pragma once

class MgNode;
class MgUiStatistics;

// The statistics screen: one wide dialog of the player's figures (two columns of them, the
// results against each level of the computer, the special plays made and suffered) and four
// charts painted with the card art's painter (credits, win rate, results in blocks, level), or
// a plain sentence while no game has ended. A landscape screen shows the figures and the charts
// side by side; a portrait one has a tab for each. The menu's "통계" row opens it.
class MgStatsBuilder {
public:
    // `parent` spans the canvas; `scale` is pixels per canvas unit.
    static MgUiStatistics& Build(MgNode& parent, float scale);
};
