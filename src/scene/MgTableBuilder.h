#pragma once

class MgCardTextures;
class MgNode;
class MgUiCardManager;

// The table region: the blanket, and in the safe area the card slots, the deck, the cards,
// the hints over the user's hand, the duel's markers over its floor cards and the dust of the
// floor.
class MgTableBuilder {
public:
    // `pixelsPerUnit` is the screen's pixels per canvas unit, so pictures stay sharp.
    static MgUiCardManager& Build(MgNode& parent, MgCardTextures& cards, float pixelsPerUnit);
};
