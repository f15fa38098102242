#pragma once

#include "engine/MgOpponentLevels.h"

class MgGameContext;
class MgRulesKernel;

// The stronger computer opponents. A hand card, and go or stop, are chosen by playing the rest
// of the game many times on the rules kernel, each time with the cards the seat cannot see (the
// other hand and the deck) dealt anew at random, and taking the choice whose games went best
// for the seat on average (points won, paid at once or lost). Of two floor cards the better
// kind is taken; shakes and the double pee stay the computer's rules (always yes).
//
// A decision does a fixed amount of work, counted in kernel turns, never a time: the answer
// depends on the game alone, the table waits no longer at the start of a game than near its
// end, and a seeded game replays exactly. The search draws from a stream of its own, seeded
// from the game's, and leaves the game's stream where it was.
class MgSearchOpponent {
public:
    // The turns a decision may play on the kernel at a level, summed over its playouts; none
    // at Normal, which does not search.
    static int TurnBudget(MgOpponentLevels level);
    // The hand card `seat` should play now; its turn has started. With Normal, the computer's
    // rule: the first card of the hand with a pile of its month on the floor, else the first.
    static int ChooseHandCard(const MgGameContext& game, int seat, MgOpponentLevels level);
    // Whether `seat`, whose new score asks go or stop at the end of its turn, goes on; the
    // kernel as the rules stand when they ask.
    static bool ChooseGo(const MgGameContext& game, int seat, MgOpponentLevels level);
    static bool ChooseGo(const MgRulesKernel& now, int seat, MgOpponentLevels level);
    // Of two floor cards of one month, the one to take: a bright before an animal before a
    // ribbon before a pee, a double pee before a single one.
    static int ChooseFloorCard(int l, int r);
};
