#pragma once

class MgCardTextures;
class MgNode;
class MgUiDialogSubGameInfo;
class MgUiDialogSubGameResult;
class MgUiSubGameOverCard;

// The double-up duel's own views: the cover over the picked card (over the cards, in their
// coordinates), the hint naming the computer's hand, and the duel's result.
class MgSubGameBuilder {
public:
    struct Views {
        MgUiSubGameOverCard* overCard = nullptr;
        MgUiDialogSubGameInfo* info = nullptr;
        MgUiDialogSubGameResult* result = nullptr;
    };

    // `cards` is the node the card views are children of; `canvas` spans the canvas.
    static Views Build(MgNode& cards, MgNode& canvas, MgCardTextures& textures, float scale);
};
