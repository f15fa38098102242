#pragma once

#include <array>
#include <cstdint>
#include <vector>

// The figures a player reads in the rules guide, each taken from the rules themselves: the
// scoring thresholds and points by asking the score function what a pile is worth, the
// penalties by asking the bak rule about two seats, the payments and stakes from the engine's
// own constants and tables. The guide cannot then disagree with the game: change a threshold
// in the rules and the guide says the new one.
struct MgRulesFigures {
    // The cards: month cards, bonus cards, and each kind in card order.
    int numMonthCards = 0;
    int numBonusCards = 0;
    int numDeckCards = 0;
    // What a deal gives each seat and the floor.
    int numHandCards = 0, numFloorCards = 0;
    // A whole month in hand, the chongtong.
    std::vector<int> chongtongExample;
    std::vector<int> gwangs, mungs, tees, doublePees, pees, bonuses;
    std::vector<int> godori, hongdan, chungdan, chodan;
    int rainBright = -1;  // the bright that lowers three brights
    int sakeCup = -1;     // the animal that may count as a double pee
    int doublePeeValue = 0;
    int bonusPeeValue = 0, bigBonusPeeValue = 0;

    // Scoring: the pile size from which a kind scores, one point more for each card after it.
    int peeFrom = 0, teeFrom = 0, mungFrom = 0;
    // Points of three, four and five brights, and of three with the rain bright.
    int gwang3 = 0, gwang4 = 0, gwang5 = 0, rainGwang3 = 0;
    int godoriPoints = 0, ribbonSetPoints = 0, chongtongPoints = 0, threeBbuckPoints = 0;
    // Animals from this many double the score.
    int mungDoubleFrom = 0;

    // Go and stop.
    int stopScore = 0;
    int goPoints = 0;      // added per go
    int goDoubleFrom = 0;  // the go from which each go doubles the score
    int waveFactor = 0;    // a shake
    int bombFactor = 0;    // a bomb
    int bakFactor = 0;     // each bak
    int nagariFactor = 0;  // the next game after a drawn one

    // The baks: what the winner scored on, what the loser held.
    int gwangBakFrom = 0;    // the winner's brights
    int mungBakFrom = 0;     // the winner's animals
    int peeBakFrom = 0;      // the winner's pees
    int peeBakLoserMax = 0;  // the loser's pees at most (a loser without pees is spared)
    bool peeBakSparesNone = false;

    // Payments at once, in stakes.
    int firstTurnPay = 0;
    int secondBbuckPay = 0;
    int stealPees = 0;     // taken from the other seat by a jjock, a ddadak, a sweep
    int ownBbuckPees = 0;  // taken for eating one's own bbuck

    // The economy.
    struct Stake {
        int level = 0;
        std::int64_t amount = 0;
    };
    std::vector<Stake> stakes;
    int bankruptcyStakes = 0;
    int jackpotEvery = 0;
    int jackpotNTimes = 0, jackpotRewardedNTimes = 0;

    // The levels whose stake the guide shows.
    static constexpr std::array<int, 7> StakeLevels = {1, 10, 20, 30, 90, 150, 500};

    static MgRulesFigures FromEngine();
};
