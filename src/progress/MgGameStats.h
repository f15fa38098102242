#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/MgOpponentLevels.h"

class MgGameHistory;
struct MgGameRecord;

// The player's figures over every finished game of the journal, counted in one pass when the
// statistics screen opens (never per frame, and never from the meter: the journal is what was
// played). Seat 0 is the user. A drawn game (after the last turn) and a void deal both count
// as draws; a draw ends a streak of either kind.
struct MgGameStats {
    // The most points the credit chart keeps: a long journal is thinned to one point a stretch
    // of games (the credits after the last game of the stretch), the last game always kept.
    static constexpr int MaxCreditPoints = 400;
    // The other lines over the games (the win rates, the level) are thinned the same way.
    static constexpr int MaxPoints = MaxCreditPoints;
    // The bar chart's blocks: 10 games a block while the journal is short, 100 after; the
    // newest MaxBlocks blocks, oldest first, the newest one possibly not full.
    static constexpr int MaxBlocks = 12;
    static constexpr int ShortJournal = 100;

    struct Results {
        std::int64_t games = 0;
        std::int64_t wins = 0;
        std::int64_t losses = 0;
        std::int64_t draws = 0;
        // Wins over all games, in percent; 0 with no games.
        double WinRate() const;
    };
    // What a seat did in the games, added up.
    struct Plays {
        std::int64_t jjocks = 0;
        std::int64_t ddadaks = 0;
        std::int64_t sweeps = 0;
        std::int64_t bombs = 0;
        std::int64_t shakes = 0;
        std::int64_t steals = 0;
        std::int64_t bbucks = 0;
        // Every special play but the stuck piles (which count against the seat that made them).
        std::int64_t Special() const { return jjocks + ddadaks + sweeps + bombs + shakes + steals; }
    };

    Results all;
    std::array<Results, MgOpponentLevel::Count> byLevel{};
    std::int64_t biggestWin = 0;   // the most one game paid the user, 0 when none won
    std::int64_t biggestLoss = 0;  // the most one game cost the user, as a positive figure
    int longestWinStreak = 0;
    int longestLossStreak = 0;
    // Games in which the user called go at least once, and of those the ones the user won.
    std::int64_t goGames = 0;
    std::int64_t goPaid = 0;
    Plays made;      // the user's
    Plays suffered;  // the computer's
    // Games won with the loser under at least one bak, and lost so.
    std::int64_t baksInflicted = 0;
    std::int64_t baksSuffered = 0;
    std::int64_t duelsWon = 0;
    std::int64_t duelsLost = 0;
    std::int64_t duelsDrawn = 0;
    // Hints asked in the games.
    std::int64_t hints = 0;
    // The credits after the games (thinned), oldest first; the first point is the credits
    // before the first game.
    std::vector<std::int64_t> credits;
    // The win rate in percent after each game (thinned as the credits are, one point a game
    // and no point before the first): over the last `rateWindow` games (fewer at the start),
    // and over every game so far.
    int rateWindow = 10;
    std::vector<float> recentRate;
    std::vector<float> overallRate;
    // The player's level as each game began (thinned the same way).
    std::vector<int> levels;
    int blockSize = 10;
    std::vector<Results> blocks;
    // Rows of the journal that could not be read and were left out.
    std::int64_t damaged = 0;

    // Counts every readable game of the history.
    static MgGameStats FromHistory(MgGameHistory& history);
    // Hints asked per game, 0 with no games.
    double HintsPerGame() const;
    // The same from games in hand, oldest first (what FromHistory feeds).
    static MgGameStats FromRecords(const std::vector<MgGameRecord>& games);
};
