#pragma once

class MgNode;
class MgUiDisplayInfo;
class MgUiDust;
class MgUiGetParticle;
class MgUiGoStop;
class MgUiLevelUp;
class MgUiPaytable;

// The table's overlays: the banners of special plays and of combinations, shown
// where the cards are; the go and stop announcement and the level-up over the
// middle of the table; the dust where a card lands and the sparks behind a pee
// taken from the other seat.
class MgOverlaysBuilder {
public:
    struct Views {
        MgUiDisplayInfo* displayInfo = nullptr;
        MgUiPaytable* paytable = nullptr;
        MgUiGoStop* goStop = nullptr;
        MgUiLevelUp* levelUp = nullptr;
        MgUiDust* dust = nullptr;
        MgUiGetParticle* particles = nullptr;
    };

    // `cardSpace` has the card container's coordinates (the cards' slots are
    // positions in it), `canvas` spans the canvas; `scale` is pixels per canvas
    // unit.
    static Views Build(MgNode& cardSpace, MgNode& canvas, float scale);
};
