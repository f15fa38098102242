/*
 * Keeps the arithmetic of the run counters: one function merges the counts of two runs, the other
 * sorts the outcome of a deck flip into its counters. Both only add, so runs can be merged in
 * whatever order.
 */
#include "sim/MgTableCounters.h"

// The 53 is made up of 39 single counters, 5 first-turn payments and 9 duel results.
void MgTableCounters::Add(const MgTableCounters& c) {
    // Every member by name; a member added to the counters must be added here as well.
    static_assert(sizeof(MgTableCounters) == 53 * sizeof(std::int64_t),
                  "a counter was added or removed: add it up here too");
    games += c.games;
    wins += c.wins;
    losses += c.losses;
    draws += c.draws;
    voids += c.voids;
    pointsWon += c.pointsWon;
    pointsLost += c.pointsLost;
    turns += c.turns;
    shakes += c.shakes;
    bombs += c.bombs;
    bbucks += c.bbucks;
    getBbucks += c.getBbucks;
    getMyBbucks += c.getMyBbucks;
    jjocks += c.jjocks;
    ddadaks += c.ddadaks;
    sweeps += c.sweeps;
    bonusPlays += c.bonusPlays;
    choices += c.choices;
    for (std::size_t i = 0; i < firstTurnPayments.size(); ++i)
        firstTurnPayments[i] += c.firstTurnPayments[i];
    goes += c.goes;
    stops += c.stops;
    mung2Pees += c.mung2Pees;
    chongtongFinishes += c.chongtongFinishes;
    chongtongOffers += c.chongtongOffers;
    threeBbucks += c.threeBbucks;
    lastTurnStops += c.lastTurnStops;
    gobaks += c.gobaks;
    pibaks += c.pibaks;
    mungbaks += c.mungbaks;
    gwangbaks += c.gwangbaks;
    levelUps += c.levelUps;
    bankruptcies += c.bankruptcies;
    bigGames += c.bigGames;
    reviewRequests += c.reviewRequests;
    ads += c.ads;
    doubleUps += c.doubleUps;
    for (std::size_t i = 0; i < duelResults.size(); ++i)
        duelResults[i] += c.duelResults[i];
    engineCalls += c.engineCalls;
    policyFaults += c.policyFaults;
    stalls += c.stalls;
    unsavedGames += c.unsavedGames;
}

// The label and the payment are counted independently, so one flip can raise both; labels without
// a case count nothing.
void MgTableCounters::CountFlip(MgConst::DisplayInfoTypes display,
                                MgConst::WindowInfoTypes window) {
    using D = MgConst::DisplayInfoTypes;
    switch (display) {
        case D::Bbuck:
            ++bbucks;
            break;
        case D::Jjock:
            ++jjocks;
            break;
        case D::Ddadak:
            ++ddadaks;
            break;
        // One's own stuck pile counts in both: after 3 GetBbuck and 2 GetMyBbuck flips, getBbucks
        // is 5 and getMyBbucks 2.
        case D::GetMyBbuck:
            ++getMyBbucks;
            ++getBbucks;
            break;
        case D::GetBbuck:
            ++getBbucks;
            break;
        default:
            break;
    }
    // The enum value is the index and must stay below the array's size of 5.
    if (window != MgConst::WindowInfoTypes::None) ++firstTurnPayments[static_cast<int>(window)];
}
