#pragma once

#include <string>

class MgCardTextures;
class MgNode;
class MgUiReview;

// The post-game review ("복기"): a tall dialog of rows, one per decision of the game just played,
// each with its sentence and the card played beside the master's, then the biggest mistake in
// words and a note on what the figures are, in the look of MgSceneStyle. The result dialog's
// "복기" button opens it over the result.
class MgReviewBuilder {
public:
    // `parent` spans the canvas; `scale` is pixels per canvas unit.
    static MgUiReview& Build(MgNode& parent, MgCardTextures& cards, float scale);
    // A card's name in the review's sentences: "3월 광", "보너스 패".
    static std::string CardName(int card);
};
