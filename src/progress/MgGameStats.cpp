/*
 * Folds finished games, one at a time, into running totals, then shapes the chart series once the
 * number of games is known. Both entry points feed a local Tally in journal order and call Finish
 * once at the end. Streaks, credits, blocks and win rates all depend on that order, so the records
 * must come oldest first. Memory grows with the journal during the pass, since credits, levels and
 * win counts hold a point for each game until Finish thins them.
 */
#include "progress/MgGameStats.h"

#include <algorithm>

#include "progress/MgGameHistory.h"
#include "progress/MgGameRecord.h"
#include "subgame/MgSubGameContextTypes.h"

namespace {

void addPlays(MgGameStats::Plays& to, const MgGameRecord::Plays& p) {
    to.jjocks += p.jjocks;
    to.ddadaks += p.ddadaks;
    to.sweeps += p.sweeps;
    to.bombs += p.bombs;
    to.shakes += p.shakes;
    to.steals += p.steals;
    to.bbucks += p.bbucks;
}

void addResult(MgGameStats::Results& to, int winner) {
    ++to.games;
    if (winner == 0)
        ++to.wins;
    else if (winner == 1)
        ++to.losses;
    else
        ++to.draws;
}

// One pass over the games; the charts are shaped once the count is known.
class Tally {
public:
    // An unfinished game leaves no trace in any figure. The total in `all` is raised early because
    // the block split below reads it.
    void Add(const MgGameRecord& r) {
        if (!r.finished) return;
        MgGameStats& s = _stats;
        // The opening balance makes credits one point longer than levels and the rates. At 400
        // games, credits holds 401 points and is thinned while levels is kept whole.
        if (s.credits.empty()) s.credits.push_back(r.creditsBefore);
        s.credits.push_back(r.creditsAfter);
        s.levels.push_back(r.level);
        addResult(s.all, r.winner);
        _winsSoFar.push_back(static_cast<std::int32_t>(s.all.wins));
        s.hints += r.hints;
        // The level the game began at: a change in the middle counts from the next game.
        if (r.opponentLevel >= 0 && r.opponentLevel < MgOpponentLevel::Count)
            addResult(s.byLevel[static_cast<std::size_t>(r.opponentLevel)], r.winner);
        // The total already includes this game, so a block opens at games 1, 11, 21 and so on. The
        // first game therefore creates the block that back() needs.
        if ((s.all.games - 1) % 10 == 0) _tens.emplace_back();
        addResult(_tens.back(), r.winner);

        s.biggestWin = std::max(s.biggestWin, r.amount);
        s.biggestLoss = std::max(s.biggestLoss, -r.amount);
        // Each result resets the streak it does not extend, so a draw clears both.
        _wins = r.winner == 0 ? _wins + 1 : 0;
        _losses = r.winner == 1 ? _losses + 1 : 0;
        s.longestWinStreak = std::max(s.longestWinStreak, _wins);
        s.longestLossStreak = std::max(s.longestLossStreak, _losses);

        if (r.plays[0].goes > 0) {
            ++s.goGames;
            if (r.winner == 0) ++s.goPaid;
        }
        addPlays(s.made, r.plays[0]);
        addPlays(s.suffered, r.plays[1]);
        // The bak bits belong to the loser, so the winner decides which side is credited; a drawn
        // game counts for neither.
        if (r.baks != 0 && r.winner == 0) ++s.baksInflicted;
        if (r.baks != 0 && r.winner == 1) ++s.baksSuffered;

        if (r.duel && r.duel->result >= 0) {
            using D = MgSubGameResultTypes;
            switch (static_cast<D>(r.duel->result)) {
                case D::Win:
                case D::WinAmhaeng:
                case D::WinThangJab:
                    ++s.duelsWon;
                    break;
                case D::Lose:
                case D::LoseAmhaeng:
                case D::LoseThangJab:
                    ++s.duelsLost;
                    break;
                default:
                    ++s.duelsDrawn;
                    break;
            }
        }
    }

    // Moves the collected state out, so a Tally can be finished only once.
    MgGameStats Finish() {
        MgGameStats s = std::move(_stats);
        _thin(s.credits);
        _thin(s.levels);
        _rates(s);
        // Blocks of ten while the journal is short, of a hundred after.
        std::vector<MgGameStats::Results> blocks;
        // 100 games give ten blocks of ten; 101 give two blocks, of 100 and 1.
        if (s.all.games <= MgGameStats::ShortJournal) {
            s.blockSize = 10;
            blocks = std::move(_tens);
        } else {
            s.blockSize = 100;
            for (std::size_t i = 0; i < _tens.size(); ++i) {
                if (i % 10 == 0) blocks.emplace_back();
                MgGameStats::Results& b = blocks.back();
                b.games += _tens[i].games;
                b.wins += _tens[i].wins;
                b.losses += _tens[i].losses;
                b.draws += _tens[i].draws;
            }
        }
        const std::size_t keep = std::min<std::size_t>(blocks.size(), MgGameStats::MaxBlocks);
        // Drops the oldest blocks: 1250 games make 13 blocks, and the first is left out.
        s.blocks.assign(blocks.end() - static_cast<std::ptrdiff_t>(keep), blocks.end());
        return s;
    }

private:
    // Evenly spaced samples of a run of `count` points, the first and the last kept.
    static std::size_t _samples(std::size_t count) {
        return std::min<std::size_t>(count, MgGameStats::MaxPoints);
    }
    static std::size_t _sample(std::size_t k, std::size_t count) {
        const std::size_t n = _samples(count);
        // With 1000 points, n is 400: k = 1 gives 999 / 399 = 2, and k = 399 gives 999, the last
        // point. The divisor cannot be zero, as this branch runs only above MaxPoints.
        return n == count ? k : k * (count - 1) / (n - 1);
    }

    template <typename V>
    static void _thin(std::vector<V>& points) {
        if (points.size() <= MgGameStats::MaxPoints) return;
        std::vector<V> thin(_samples(points.size()));
        for (std::size_t k = 0; k < thin.size(); ++k)
            thin[k] = points[_sample(k, points.size())];
        points = std::move(thin);
    }

    // The win rates from the wins counted after each game: over a window as wide as the bars'
    // blocks, so that the line and the bars tell the same story, and over every game so far.
    void _rates(MgGameStats& s) const {
        const std::size_t n = _winsSoFar.size();
        s.rateWindow = s.all.games <= MgGameStats::ShortJournal ? 10 : 100;
        const std::size_t window = static_cast<std::size_t>(s.rateWindow);
        s.recentRate.resize(_samples(n));
        s.overallRate.resize(_samples(n));
        for (std::size_t k = 0; k < s.recentRate.size(); ++k) {
            const std::size_t i = _sample(k, n);
            const double played = static_cast<double>(i + 1);
            const double wins = _winsSoFar[i];
            // Subtracting two running counts gives the wins in the window without a rescan. For i
            // = 149 and a window of 100, from is 50, so the count after game 50 is taken off and
            // 100 games remain.
            const std::size_t from = i + 1 > window ? i + 1 - window : 0;
            const double before = from == 0 ? 0.0 : _winsSoFar[from - 1];
            const double recent = static_cast<double>(i + 1 - from);
            s.overallRate[k] = static_cast<float>(100.0 * wins / played);
            s.recentRate[k] = static_cast<float>(100.0 * (wins - before) / recent);
        }
    }

    MgGameStats _stats;
    std::vector<MgGameStats::Results> _tens;
    // The user's wins after each game, for the win rate over any stretch.
    std::vector<std::int32_t> _winsSoFar;
    // Current streaks, not totals; the longest ones are kept in _stats.
    int _wins = 0;
    int _losses = 0;
};

}  // namespace

double MgGameStats::Results::WinRate() const {
    return games == 0 ? 0.0 : 100.0 * static_cast<double>(wins) / static_cast<double>(games);
}

double MgGameStats::HintsPerGame() const {
    return all.games == 0 ? 0.0 : static_cast<double>(hints) / static_cast<double>(all.games);
}

MgGameStats MgGameStats::FromHistory(MgGameHistory& history) {
    Tally tally;
    history.ForEach([&](const MgGameHistory::Game& g) {
        tally.Add(g.record);
        return true;
    });
    MgGameStats s = tally.Finish();
    s.damaged = history.Damaged();
    return s;
}

// No journal is read here, so damaged stays 0.
MgGameStats MgGameStats::FromRecords(const std::vector<MgGameRecord>& games) {
    Tally tally;
    for (const MgGameRecord& r : games)
        tally.Add(r);
    return tally.Finish();
}
