#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// One game as the journal keeps it: what it started from, every decision of both seats in the
// order they were taken, and how it ended. The start (the shuffle's random state, who began, the
// drawn games and the big game carried in, the level and both credit stocks) and the user's
// decisions are enough to play the game again on the rules; the computer's decisions are kept
// so that a replay can tell a game of another build from its own, and so that the history reads
// whole.
//
// Stored compactly: a version byte, variable-length integers, one or two bytes a decision, so
// that a whole game takes about 150 bytes.
struct MgGameRecord {
    // The layout this build writes. A record of the one before (no hints) is read with none
    // asked; any other number is no record of ours.
    static constexpr std::uint8_t Version = 2;
    static constexpr std::uint8_t FirstVersion = 1;
    // A game has twenty turns; a few hundred decisions cannot happen, more is damage.
    static constexpr std::size_t MaxDecisions = 400;

    enum class DecisionTypes : std::uint8_t {
        HandCard = 0,   // the card played from the hand
        FloorCard = 1,  // the one of two floor cards of a month taken
        ShakeYes = 2,   // the month of the card shaken
        ShakeNo = 3,
        Go = 4,
        Stop = 5,
        DoublePeeYes = 6,  // the month-9 animal counted as a double pee
        DoublePeeNo = 7,
        ChongtongYes = 8,  // the game ended at once with four cards of a month in hand
        ChongtongNo = 9,
        Level = 10,  // the computer's level changed, from the next decision on (in `card`)
    };
    static constexpr int NumDecisionTypes = 11;

    struct Decision {
        int seat = 0;
        DecisionTypes type = DecisionTypes::HandCard;
        int card = -1;  // for the kinds that name a card (or a level), else -1

        bool operator==(const Decision&) const = default;
        static bool HasCard(DecisionTypes type) {
            return static_cast<int>(type) <= 3 || type == DecisionTypes::Level;
        }
    };

    // What each seat did and suffered, counted as the game went.
    struct Plays {
        int goes = 0;
        int shakes = 0;
        int bombs = 0;
        int bbucks = 0;   // piles this seat left stuck
        int jjocks = 0;   // kisses
        int ddadaks = 0;  // double captures
        int sweeps = 0;   // floors taken empty
        int steals = 0;   // pees taken from the other seat

        bool operator==(const Plays&) const = default;
    };

    // The double-up duel taken after a won game.
    struct Duel {
        std::int64_t stake = 0;
        std::array<int, 2> myCards{-1, -1};
        std::array<int, 2> comCards{-1, -1};
        int result = -1;  // MgSubGameResultTypes by value
        std::int64_t paid = 0;

        bool operator==(const Duel&) const = default;
    };

    // The start.
    std::int64_t started = 0;  // Unix time, seconds
    int opponentLevel = 0;     // MgOpponentLevels by value
    int level = 1;
    std::int64_t stake = 0;  // credits a point
    int first = 0;
    int numNagaries = 0;  // drawn games in a row before this one
    int numPlays = 0;     // games since the last big game, which the big game counts
    int eventNTimes = 0;  // the big game's multiplier, 0 when none
    std::int64_t creditsBefore = 0;
    std::int64_t comCreditsBefore = 0;
    std::array<std::uint64_t, 4> shuffle{};  // the rules' random stream as the deck was shuffled

    std::vector<Decision> decisions;
    // Hints the user asked for in the game (the master's answer shown, which changes nothing
    // of the game).
    int hints = 0;

    // The end; a game in progress has none yet.
    bool finished = false;
    std::int64_t ended = 0;
    int winner = -1;          // -1 for a drawn or void game
    int endType = 0;          // MgRulesKernel::EndTypes by value
    int score = 0;            // the winner's final score
    int factor = 1;           // every multiplier of the stake together
    int baks = 0;             // bits: 1 go, 2 pee, 4 mung, 8 gwang (the loser's)
    std::int64_t amount = 0;  // what the game paid the user in the end (negative: paid out)
    std::int64_t creditsAfter = 0;
    std::int64_t comCreditsAfter = 0;
    std::array<Plays, 2> plays{};

    std::optional<Duel> duel;

    bool operator==(const MgGameRecord&) const = default;

    void Encode(std::vector<std::uint8_t>& out) const;
    std::vector<std::uint8_t> Encode() const;
    // No record when the bytes are not one this build wrote whole.
    static std::optional<MgGameRecord> Decode(std::span<const std::uint8_t> bytes);
    // The same into a record kept between reads (a long journal read in one pass), whose
    // decisions' room it reuses; false, with `into` left in no useful state, when Decode would
    // give none.
    static bool DecodeInto(std::span<const std::uint8_t> bytes, MgGameRecord& into);

    // The duel on its own, kept beside the game's row once it is over.
    static void EncodeDuel(const Duel& duel, std::vector<std::uint8_t>& out);
    static std::optional<Duel> DecodeDuel(std::span<const std::uint8_t> bytes);

    // Seat 0's decisions only, in order: what a replay feeds the rules.
    int NumUserDecisions() const;
};
