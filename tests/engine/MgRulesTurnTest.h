#pragma once

// What the rule tests of a whole turn share: a plain deal in which every card of the floor finds
// its pair in a hand, and turns whose mover's pee value is set once the cards are taken.
#include "MgGameContextRig.h"

const Cards kFloor = {0, 8, 12, 16, 20, 24, 28, 36};
const Cards kHand1 = {1, 9, 13, 17, 21, 25, 29, 33, 37, 40};
const Cards kHand2 = {5, 10, 14, 18, 22, 26, 30, 38, 41, 45};

class MgRulesTurnTest : public MgGameContextTest {
protected:
    // Single pees worth n (up to 21). A seat's piles are sets: the first sixteen leave out 6,
    // which the turns below capture.
    static Cards PeesWorth(int n) {
        const Cards singles = {7,  11, 15, 19, 23, 27, 31, 34, 35, 39, 43,
                               42, 2,  3,  14, 10, 6,  18, 22, 26, 30};
        return Cards(singles.begin(), singles.begin() + n);
    }
    void SetPees(int seat, int value) {
        _game.Player(seat).Hand().Pees = PeesWorth(value);
        Access::Rescore(_game);
    }
    // A turn whose mover's pees are set to `peeValue` once the cards are taken.
    void PlayTurnWithPees(int card, int peeValue) {
        const int seat = _game.CurrentPlayerIndex();
        _game.PickCard(card);
        Flip();
        _game.TakeCards();
        SetPees(seat, peeValue);
        _game.CheckBisang();
        _game.CheckSseul();
        _game.CurrentPaytable();
        _game.TurnFinished();
    }
};
