#pragma once

#include <cstdint>

#include "engine/MgRulesKernel.h"

// The rest of a game played out on the rules kernel alone for the master's search, both seats
// playing as a player who looks at what each card takes: a bonus card at once, the richest
// capture (a bright before an animal before a ribbon before a pee, more for the card that
// completes or spoils a set of three, or scores at once for either seat: a third bright, a fifth
// animal or ribbon), and with nothing to capture the card that gives least away. The computer's own
// rules (the first card that pairs, in hand order) make a poor model of a searching player: they
// keep seat 0's bonus cards back and take any pair before a bright, so a search over playouts of
// those rules weighs its choices against games nobody plays.
//
// Go or stop in a playout is a rule without a coin for either seat: go only while the other
// seat has not gone, holds a point at most and five turns or fewer of the seat are past; else
// the win in hand is taken. The computer's rule (go against a seat with nothing, a coin against
// one to three points, at any turn) makes a playout gamble where the searching seat, at its own
// go or stop, would not, and every later go is one more chance for the other seat: over the same
// seeded games against the strong level the master won 55% of its games with it, about 60%
// with this, and more points too. Of two floor cards the better kind is taken; shakes and the
// double pee are always yes. Random draws come from MgRandom.
class MgPlayout {
public:
    // The card `seat`, whose turn has started and whose hand is not empty, plays in a playout;
    // it reads only what the seat sees (its hand, the floor and the captured piles).
    static int HandCard(const MgRulesKernel& kernel, int seat);
    // The current seat, whose turn has started, plays `card`; then both seats play out the rest.
    // Returns the stakes the immediate payments moved to seat 0 (negative when seat 0 paid).
    static std::int64_t PlayFrom(MgRulesKernel& kernel, int card);
    // A turn has just started (GoOrStopFinished answered TurnStarted): both seats play out the
    // rest. Returns as PlayFrom does.
    static std::int64_t PlayOn(MgRulesKernel& kernel);
    // `kernel` made ready for playouts: the computer's seat takes the better floor card and goes
    // or stops by the playouts' rule, as seat 0 does.
    static void Prepare(MgRulesKernel& kernel);
};
