#pragma once

class MgNode;
class MgUiStatistics;

// The statistics screen: one wide dialog of the player's figures (two columns of them, then the
// results against each level of the computer) over two charts painted with the card art's
// painter, or a plain sentence while no game has ended. The menu's "통계" row opens it.
class MgStatsBuilder {
public:
    // `parent` spans the canvas; `scale` is pixels per canvas unit.
    static MgUiStatistics& Build(MgNode& parent, float scale);
};
