#pragma once

#include <array>
#include <cstdint>

#include "engine/MgOpponentLevels.h"

class MgGameContext;
class MgRulesKernel;
class MgSeatPolicy;

// The stronger computer opponents. A hand card, and go or stop, are chosen by playing the rest
// of the game many times on the rules kernel, each time with the cards the seat cannot see (the
// other hand and the deck) dealt anew at random, and taking the choice whose games went best
// for the seat on average (points won, paid at once or lost). The strong level plays its
// playouts by the computer's rules; the master plays them as MgPlayout does (both seats taking
// what each card is worth, and going on only while the other seat holds next to nothing), a
// far better model of the game after the choice, for turns that cost more. Of two floor cards the
// better kind is taken; shakes and the double pee stay the computer's rules (always yes).
//
// A decision does a fixed amount of work, counted in kernel turns, never a time: the answer
// depends on the game alone, the table waits no longer at the start of a game than near its
// end, and a seeded game replays exactly. The search draws from a stream of its own, seeded
// from the game's, and leaves the game's stream where it was.
class MgSearchOpponent {
public:
    // A game won counts this many points beyond what it pays: a search that weighs points alone
    // goes on for a bigger win where a stop would have won the game for certain, and wins fewer
    // games for about the same credits.
    static constexpr std::int64_t WinBonus = 10;

    // What a finished game `k` is worth to `seat` in the search's points, `paidToUser` having
    // been paid to seat 0 on the way (negative: by it).
    static std::int64_t Worth(const MgRulesKernel& k, int seat, std::int64_t paidToUser);

    // What the playouts of one choice came to, in the search's points (paid on the way, won or
    // lost at the end, WinBonus for a game won): the sum, the sum of squares and the count.
    struct Estimate {
        std::int64_t total = 0;
        std::int64_t squares = 0;
        std::int64_t playouts = 0;
        void Add(std::int64_t worth) {
            total += worth;
            squares += worth * worth;
            ++playouts;
        }
        double Mean() const;
        // The standard error of the mean.
        double Error() const;
    };
    // Each card of `seat`'s hand, in hand order, on the same deals of the hidden cards: what a
    // hand-card decision weighs. Returns how many cards were tried (0 when none was searched).
    static int EstimateHandCards(const MgRulesKernel& now, int seat, MgOpponentLevels level,
                                 std::array<Estimate, 16>& out);
    // Going on, weighed by playouts, and stopping, whose worth is known.
    struct GoEstimate {
        Estimate go;
        std::int64_t stop = 0;
    };
    static GoEstimate EstimateGo(const MgRulesKernel& now, int seat, MgOpponentLevels level);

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
    // The search as the policy a computer seat asks (through MgAutoPlayer) above Normal.
    static MgSeatPolicy& Policy();
};
