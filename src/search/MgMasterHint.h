#pragma once

class MgGameContext;

// What the master level (MgSearchOpponent at Master) would do in the user's place at this
// moment: the hand card to play in the user's turn, or the answer to the question the user is
// asked (go or stop, a shake, one of two floor cards, the month-9 animal as a double pee). The
// search draws from its own stream and puts the game's back, so asking changes nothing of the
// game: a seeded game plays the same whether or not a hint was asked.
struct MgMasterHint {
    enum class Types { None, HandCard, GoStop, Shake, FloorCard, DoublePee };

    Types type = Types::None;
    // The hand card, or the floor card to take.
    int card = -1;
    // Go, shake, the double pee.
    bool yes = false;

    // The user's turn has started (state MyTurn); None otherwise.
    static MgMasterHint HandCard(const MgGameContext& game);
    // The user is asked go or stop.
    static MgMasterHint GoStop(const MgGameContext& game);
    // The user is asked whether to shake three cards of a month.
    static MgMasterHint Shake();
    // The user takes one of the floor cards `l` and `r`.
    static MgMasterHint FloorCard(int l, int r);
    // The user is asked whether the month-9 animal counts as a double pee.
    static MgMasterHint DoublePee();
};
