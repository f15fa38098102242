#pragma once

#include <cstdint>

#include "engine/MgRulesKernel.h"

// Complete games on the rules kernel alone, both seats on the computer's rules, played in the
// order in which the headless table reports to the game context and drawing from MgRandom in the
// same order. A simulation or a search runs games this way without events, lists or meter.
class MgKernelGame {
public:
    // Told at the start of every turn (and of a bonus card's replay), before the seat plays,
    // and once more when the game is over.
    class Observer {
    public:
        virtual ~Observer() = default;
        virtual void TurnStarted(const MgRulesKernel& kernel) = 0;
        virtual void GameOver(const MgRulesKernel& kernel) = 0;
    };

    // Plays the deal that `kernel` holds (Deal() has run) to its end. Returns the stakes the
    // immediate payments moved to seat 0 (negative when seat 0 paid).
    static std::int64_t PlayDealt(MgRulesKernel& kernel, Observer* observer = nullptr);
    // The current seat, whose turn has started, plays `card` from its hand; then both seats play
    // by the computer's rules to the end. Returns as PlayDealt does.
    static std::int64_t PlayFrom(MgRulesKernel& kernel, int card);
    // A turn has just started (GoOrStopFinished answered TurnStarted): its seat plays, then
    // both seats by the computer's rules to the end. Returns as PlayDealt does.
    static std::int64_t PlayOn(MgRulesKernel& kernel);
    // Shuffles, deals and plays one game; `first` and the drawn-game count carry over in the
    // kernel from the last game.
    static std::int64_t PlayOne(MgRulesKernel& kernel, Observer* observer = nullptr) {
        kernel.Shuffle();
        kernel.Deal();
        return PlayDealt(kernel, observer);
    }

    // The computer's choice of hand card for `seat` (whose hand is not empty): the first, in
    // hand order, with a pile of its month on the floor, else the first card.
    static int ComputerHandCard(const MgRulesKernel& kernel, int seat);

    // The steps of a turn that every player on the kernel takes alike; a player differs only in
    // its hand card, its floor choice and its go.

    // The current seat plays `card` from its hand; a shake is always taken (played with a second
    // call).
    static MgRulesKernel::Pick PlayCard(MgRulesKernel& kernel, int card);
    // The flip after `pick`: a bonus card played from the hand takes the top card as a
    // replacement; otherwise the deck is flipped past the bonus cards on top of it, each paying
    // as it comes. Returns what the flips paid seat 0.
    static std::int64_t FlipAfter(MgRulesKernel& kernel, const MgRulesKernel::Pick& pick);
    // The end of a turn whose cards are taken: the payments, the double pee (always taken) and
    // the user's go or stop, asked of `goes(kernel)` (the computer's seat answers its own inside
    // the kernel). Adds the payments to seat 0 to `paid`; returns GameOver or the next turn's
    // start.
    template <class Goes>
    static MgRulesKernel::Next FinishTurn(MgRulesKernel& kernel, std::int64_t& paid, Goes goes) {
        using Next = MgRulesKernel::Next;
        kernel.CheckSseul();
        Next next = kernel.TurnFinished();
        for (;;) {
            paid += kernel.TakePay();
            if (next == Next::AskMung2Pee) {
                next = kernel.Mung2Pee(true);
            } else if (next == Next::AskGoStop) {
                if (goes(kernel))
                    kernel.Go();
                else
                    kernel.Stop();
                next = kernel.GoOrStopFinished();
            } else if (next == Next::GoStopShown) {
                next = kernel.GoOrStopFinished();
            } else {
                return next;
            }
        }
    }
};
