#pragma once

#include <array>
#include <memory>
#include <vector>

#include "events/MgGameEvent.h"
#include "platform/MgColor.h"
#include "platform/MgVec3.h"
#include "platform/MgView.h"

class MgImage;
class MgNode;
class MgTexture;

// The three badges beside a seat's animal, ribbon and pee piles: the count of a pile until it
// scores, its points from then on, in other colours. Each badge follows the last card of its
// pile.
class MgUiScores : public MgView {
public:
    int index = 0;
    MgNode* mung = nullptr;
    MgNode* tee = nullptr;
    MgNode* pee = nullptr;
    MgImage* mungBack = nullptr;
    MgImage* teeBack = nullptr;
    MgImage* peeBack = nullptr;
    // The tens and the units digit of each badge.
    std::array<MgImage*, 2> mungSprites{};
    std::array<MgImage*, 2> teeSprites{};
    std::array<MgImage*, 2> peeSprites{};
    // Where a badge sits from the last card of its pile.
    MgVec3 relativePosition;
    MgColor normalBackColor = MgColor::Black();
    MgColor normalLabelColor = MgColor::White();
    MgColor scoredBackColor = MgColor::White();
    MgColor scoredLabelColor = MgColor::Black();
    // The digits 0 to 9.
    std::vector<std::shared_ptr<MgTexture>> numberSprites;

    // A badge slides this long to a new last card.
    static constexpr float MoveSeconds = 0.08f;
    // The two digits of a number from 10 up sit this far either side of the badge's centre.
    static constexpr float DigitOffset = 8.0f;

protected:
    // Each shown badge beside the last card of its pile in the new layout.
    void OnRelay(const MgView* built) override;

private:
    struct Badge {
        MgNode* node;
        MgImage* back;
        std::array<MgImage*, 2>& sprites;
    };
    void _onScoreChanged(const void* sender, int playerIndex, int turn, int numGwangs, int numMungs,
                         int numTees, int numPees, int scorePee, int basicScore, int score);
    void _onSubGameNewGame(const void* sender, MgGameEvent::Cards, MgGameEvent::Cards,
                           MgGameEvent::Cards);
    // Shows `count` cards of pile `kind` (the last at `lastCard`) as `value` on the badge, in
    // scored colours from `scoresAbove` on.
    void _setBadge(const Badge& badge, int kind, int lastCard, int value, int scoresAbove);
    void _setNumber(std::array<MgImage*, 2>& images, int number, const MgColor& color);

    // The last card of each pile a badge is shown for (by pile number); -1 for none.
    std::array<int, 4> _lastCards{-1, -1, -1, -1};
    MgSubscription _scoreChanged =
        WhileActive<&MgUiScores::_onScoreChanged>(MgGameEvent::ScoreChanged);
    MgSubscription _subGameNewGame =
        WhileActive<&MgUiScores::_onSubGameNewGame>(MgGameEvent::SubGameNewGame);
};
