#pragma once

#include <array>
#include <cstdint>

#include "engine/MgConst.h"

// How often each special play and each way of ending happened in a run of games, at whichever
// table played them (the headless table, the rules kernel alone, the views of `--autoplay`).
struct MgTableCounters {
    std::int64_t games = 0;       // games that reached their result
    std::int64_t wins = 0;        // won by seat 0
    std::int64_t losses = 0;      // won by seat 1
    std::int64_t draws = 0;       // drawn after the last turn (nagari)
    std::int64_t voids = 0;       // four cards of a month on the floor after the deal
    std::int64_t pointsWon = 0;   // FinalScore() summed over seat 0's wins
    std::int64_t pointsLost = 0;  // FinalScore() summed over seat 1's wins
    std::int64_t turns = 0;       // turns started, bonus replays included

    std::int64_t shakes = 0;
    std::int64_t bombs = 0;
    std::int64_t bbucks = 0;
    std::int64_t getBbucks = 0;    // stuck piles captured (own ones included)
    std::int64_t getMyBbucks = 0;  // own stuck piles captured
    std::int64_t jjocks = 0;
    std::int64_t ddadaks = 0;
    std::int64_t sweeps = 0;
    std::int64_t bonusPlays = 0;
    std::int64_t choices = 0;  // choices between two floor cards asked of seat 0
    // First-turn payments, by MgConst::WindowInfoTypes (index 0 unused).
    std::array<std::int64_t, 5> firstTurnPayments{};
    std::int64_t goes = 0;
    std::int64_t stops = 0;
    std::int64_t mung2Pees = 0;  // month-9 animals turned into a double pee (either seat)

    std::int64_t chongtongFinishes = 0;  // the user ended with four of a month in hand
    std::int64_t chongtongOffers = 0;
    std::int64_t threeBbucks = 0;
    std::int64_t lastTurnStops = 0;
    std::int64_t gobaks = 0;
    std::int64_t pibaks = 0;
    std::int64_t mungbaks = 0;
    std::int64_t gwangbaks = 0;

    std::int64_t levelUps = 0;
    std::int64_t bankruptcies = 0;
    std::int64_t bigGames = 0;
    std::int64_t reviewRequests = 0;
    std::int64_t ads = 0;
    std::int64_t doubleUps = 0;
    // Duel results, by MgSubGameResultTypes.
    std::array<std::int64_t, 9> duelResults{};

    std::int64_t engineCalls = 0;
    // Answers of the policy that the game could not take (a card not in the hand, not one of
    // the two floor cards); the computer's rule answered instead.
    std::int64_t policyFaults = 0;
    // Times the table found nothing left to do before a game had ended: a rule that did not
    // answer a report it should have answered.
    std::int64_t stalls = 0;
    // Games during which a save of the records was not kept by the store.
    std::int64_t unsavedGames = 0;

    bool operator==(const MgTableCounters&) const = default;

    // Adds another table's counts, member by member (the runs of matgo-sim's workers).
    void Add(const MgTableCounters& other);

    // Counts what a flip of the deck made (a bbuck, a jjock, a ddadak, a stuck pile taken) and
    // the first-turn payment it opened, whichever table turned the card.
    void CountFlip(MgConst::DisplayInfoTypes display, MgConst::WindowInfoTypes window);
};
