#pragma once

#include "engine/MgOpponentLevels.h"

class MgGameContext;
class MgSeatPolicy;

// The computer's hand card: whenever a turn of its seat starts, it plays the first card of its
// hand that has a pile of its month on the floor, else simply the first card. Every other
// decision of the computer is taken by the engine where it would ask the user. It listens from
// its creation to its destruction. Above the Normal level the hand card, and go or stop, come
// from the policy it was given (the search, which stands above the rules), and the engine is
// told the level for the decisions it takes.
class MgAutoPlayer {
public:
    // Plays for seat `index` through `context` (the table's own, never another's), asking `policy`
    // (the search: MgSearchOpponent::Policy()) above the Normal level.
    MgAutoPlayer(int index, MgGameContext* context, MgSeatPolicy& policy);
    ~MgAutoPlayer();
    MgAutoPlayer(const MgAutoPlayer&) = delete;
    MgAutoPlayer& operator=(const MgAutoPlayer&) = delete;

    int Index() const { return _index; }
    MgOpponentLevels Level() const { return _level; }
    // From the next decision on.
    void SetLevel(MgOpponentLevels level);

private:
    void _onTurnStarted(const void* sender, int playerIndex, int turn);

    int _index;
    MgGameContext* _context;
    MgSeatPolicy& _policy;
    MgOpponentLevels _level = MgOpponentLevels::Normal;
};
