#pragma once

#include "engine/MgOpponentLevels.h"

class MgGameContext;

// The stronger computer opponents: the hand card is chosen by playing the rest of the game many
// times on the rules kernel, each time with the cards the seat cannot see (the other hand and
// the deck) dealt anew at random, and taking the card whose games went best for the seat on
// average (points won, paid at once or lost). Every other decision follows the computer's rules.
// The search draws from a stream of its own, seeded from the game's, and leaves the game's
// stream where it was: a seeded game replays exactly.
class MgSearchOpponent {
public:
    // Games played per decision at a level (Normal searches not at all).
    static int Rollouts(MgOpponentLevels level);
    // The hand card `seat` should play now; its turn has started. With Normal, the computer's
    // rule: the first card of the hand with a pile of its month on the floor, else the first.
    static int ChooseHandCard(const MgGameContext& game, int seat, MgOpponentLevels level);
};
