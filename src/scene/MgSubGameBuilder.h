#pragma once

#include <array>

#include "scene/MgHudBuilder.h"

class MgCardTextures;
class MgNode;
class MgUiCredit;
class MgUiDialogSubGameInfo;
class MgUiDialogSubGamePaytable;
class MgUiDialogSubGameResult;
class MgUiSubGameButtons;
class MgUiSubGameOverCard;
class MgUiSubGamePaytable;
class MgUiSubGamePaytableItem;
class MgUiSubGamePot;

// The double-up duel's own views: the cover over the picked card (over the cards, in their
// coordinates); on the HUD, shown while the duel plays, each side's hand name, the board of
// hands with each side's marker, the stake, the credits and the button of the table of hands;
// over the table, the hint naming the computer's hand, the table of hands and the duel's result.
class MgSubGameBuilder {
public:
    struct Views {
        MgUiSubGameOverCard* overCard = nullptr;
        // By side: 0 the user's, 1 the computer's.
        std::array<MgUiSubGamePaytable*, 2> handNames{};
        std::array<MgUiSubGamePaytableItem*, 2> markers{};
        MgUiSubGamePot* pot = nullptr;
        MgUiSubGameButtons* buttons = nullptr;
        // Each side's credits, in the duel's own places.
        std::array<MgUiCredit*, 2> credits{};
        MgUiDialogSubGameInfo* info = nullptr;
        MgUiDialogSubGamePaytable* paytable = nullptr;
        MgUiDialogSubGameResult* result = nullptr;
    };

    // `cards` is the node the card views are children of; `canvas` spans the canvas; the
    // duel's HUD joins the main game's `hud`, which switches between the two.
    static Views Build(MgNode& cards, MgNode& canvas, MgCardTextures& textures, float scale,
                       MgHudBuilder::Views& hud);
};
