/*
 * Declares a view tied to one seat, whose label is rewritten by the score event it subscribes to.
 */
#pragma once

#include "events/MgGameEvent.h"
#include "platform/MgView.h"

class MgText;

// A seat's current score as a number.
class MgUiScoreText : public MgView {
public:
    // Compared with the event's playerIndex; scores of other seats are ignored.
    int index = 0;
    // May be null; score events then change nothing.
    MgText* label = nullptr;

private:
    void _onScoreChanged(const void* sender, int playerIndex, int turn, int numGwangs, int numMungs,
                         int numTees, int numPees, int scorePee, int basicScore, int score);

    MgSubscription _scoreChanged =
        WhileExists<&MgUiScoreText::_onScoreChanged>(MgGameEvent::ScoreChanged);
};
