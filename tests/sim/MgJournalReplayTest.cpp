/*
 * Plays seeded games with the journal listening, then plays each kept record again and demands the
 * same events, decisions and money. PlayWithJournal yields decoded records and event logs, paired
 * by position. A replay gets a fresh context, a meter set to the credits before the game and a
 * computer player for seat 1, and its event log is compared line by line with the first. Further
 * tests stop a replay after a given number of user decisions, and feed it a record whose shuffle
 * was changed.
 */
#include "sim/MgJournalReplay.h"

#include <gtest/gtest.h>

#include <map>

#include "core/MgMemoryJournalStore.h"
#include "core/MgMemoryKeyValueStore.h"
#include "core/MgRandom.h"
#include "engine/MgAutoPlayer.h"
#include "engine/MgGameContextRig.h"
#include "progress/MgGameJournal.h"
#include "progress/MgJsonObject.h"
#include "progress/MgMeter.h"
#include "search/MgSearchOpponent.h"
#include "sim/MgHeadlessTable.h"
#include "sim/MgJournalTestPolicy.h"

namespace {

using Types = MgGameRecord::DecisionTypes;

// The pinned number in the first test rests on this exact arithmetic. Reading bytes as unsigned
// char keeps Korean or other non-ASCII text from being sign-extended, and the product simply wraps
// at 64 bits.
std::uint64_t Fnv(const std::string& text) {
    std::uint64_t hash = 1469598103934665603ull;
    for (unsigned char ch : text)
        hash = (hash ^ ch) * 1099511628211ull;
    return hash;
}

// The event lines of one game: from its deal up to its result.
std::vector<std::string> OneGame(const std::vector<std::string>& lines, std::size_t& from) {
    std::vector<std::string> game;
    while (from < lines.size() && lines[from].rfind("NewGame ", 0) != 0)
        ++from;
    for (; from < lines.size(); ++from) {
        game.push_back(lines[from]);
        if (lines[from].rfind("Result ", 0) == 0) {
            ++from;
            break;
        }
    }
    return game;
}

// The meter is filled through its own loader from a small JSON text. Money before the game must
// match the record, or the credits compared at the end of a replay would differ.
void SetMeter(MgMeter& meter, const MgGameRecord& r) {
    const std::string text = "{\"level\":" + std::to_string(r.level) +
                             ",\"credits\":" + std::to_string(r.creditsBefore) +
                             ",\"comCredits\":" + std::to_string(r.comCreditsBefore) + "}";
    ASSERT_TRUE(meter.Load(*MgJsonObject::Parse(text)));
}

// Entry i of both lists belongs to the same game. Callers that pair them first assert equal sizes.
struct Played {
    std::vector<MgGameRecord> records;
    std::vector<std::vector<std::string>> logs;
};

// Seeded games at the headless table with the journal listening, seat 0 by chance; as the
// simulator's --journal plays them (`simulator`), the context keeps no lists for the views and
// the game in progress is not written.
Played PlayWithJournal(std::uint64_t seed, int games, MgOpponentLevels level,
                       bool simulator = false) {
    // The table draws from the global generator while the policy gets a seed of its own, so one
    // seed fixes the whole run.
    MgRandom::Seed(seed);
    MgMemoryKeyValueStore records;
    // The journal store is laid over the same key-value store the table saves its records to.
    MgMemoryJournalStore store(records);
    Played played;
    {
        MgJournalTestPolicy policy(seed + 1);
        MgHeadlessTable::Options options;
        options.store = &records;
        MgHeadlessTable table(options, &policy);
        table.SetOpponentLevel(level);
        if (simulator) table.Context().SetMirror(MgGameContext::MirrorTypes::Off);
        MgGameJournal journal(store);
        journal.SetQuiet(simulator);
        MgEventLog log;
        EXPECT_EQ(table.PlayGames(games), games);
        std::size_t at = 0;
        // Ends for any log, since OneGame always moves the position past a Result or to the end.
        // Lines after the last game give an empty result, which is dropped.
        while (at < log.lines.size()) {
            auto game = OneGame(log.lines, at);
            if (!game.empty()) played.logs.push_back(std::move(game));
        }
    }
    store.ForEach(1, store.LastId() + 1, [&](std::int64_t, std::span<const std::uint8_t> bytes) {
        auto record = MgGameRecord::Decode(bytes);
        EXPECT_TRUE(record.has_value());
        // A record that fails to decode is left out, so the two lists then differ in length and
        // the caller's size check fails as well.
        if (record) played.records.push_back(std::move(*record));
        return true;
    });
    return played;
}

TEST(MgJournalReplayTest, TheJournalChangesNoGame) {
    // The pinned games of the headless table, with the journal listening to every call.
    MgRandom::Seed(2024);
    MgMemoryKeyValueStore records;
    MgMemoryJournalStore store(records);
    std::string first;
    {
        MgHeadlessTable::Options options;
        options.store = &records;
        MgHeadlessTable table(options);
        MgGameJournal journal(store);
        MgEventLog log;
        table.PlayGames(3);
        first = log.Joined();
    }
    // The journal may only listen: one extra random draw or event on its part would change the
    // joined log and so this number.
    EXPECT_EQ(Fnv(first), 11688630828293532884ull);
    EXPECT_EQ(store.NumGames(), 3);
}

TEST(MgJournalReplayTest, EveryKeptGamePlaysAgainToTheSameEnd) {
    struct Case {
        std::uint64_t seed;
        int games;
        MgOpponentLevels level;
        bool simulator = false;
    };
    const Case cases[] = {
        {7, 120, MgOpponentLevels::Normal},
        {8, 120, MgOpponentLevels::Normal},
        {9, 12, MgOpponentLevels::Strong},
        {10, 120, MgOpponentLevels::Normal, true},
    };
    // Counted over all cases together, because no single seed has to produce every kind of
    // decision.
    std::map<Types, int> kinds;
    for (const Case& c : cases) {
        const Played played = PlayWithJournal(c.seed, c.games, c.level, c.simulator);
        ASSERT_EQ(played.records.size(), played.logs.size()) << "seed " << c.seed;
        for (std::size_t g = 0; g < played.records.size(); ++g) {
            const MgGameRecord& kept = played.records[g];
            SCOPED_TRACE("seed " + std::to_string(c.seed) + ", game " + std::to_string(g + 1));
            EXPECT_LE(kept.Encode().size(), 200u);
            for (const auto& d : kept.decisions)
                ++kinds[d.type];

            // Everything is built anew for each game, so nothing carries over from the previous
            // one. No seed is set either: the shuffle comes from the record.
            MgCardAttribs attribs;
            MgGameContext context;
            MgMeter meter;
            SetMeter(meter, kept);
            MgAutoPlayer computer(1, &context, MgSearchOpponent::Policy());
            MgMemoryKeyValueStore records;
            MgMemoryJournalStore store(records);
            MgGameJournal journal(store);
            MgEventLog log;
            MgJournalReplay replay(context, computer);
            const auto outcome = replay.Play(kept);
            EXPECT_EQ(outcome.stop, MgJournalReplay::StopTypes::Finished) << outcome.why;
            EXPECT_EQ(outcome.userDecisions, kept.NumUserDecisions());
            std::size_t at = 0;
            EXPECT_EQ(OneGame(log.lines, at), played.logs[g]);
            EXPECT_EQ(context.NumIgnoredCalls(), 0);
            // The game heard again is the game kept, decision for decision.
            ASSERT_TRUE(journal.HasPending());
            std::string error;
            ASSERT_TRUE(journal.Commit("Meter", "x", error));
            ASSERT_TRUE(journal.Last().has_value());
            const MgGameRecord& again = *journal.Last();
            EXPECT_EQ(again.decisions, kept.decisions);
            EXPECT_EQ(again.winner, kept.winner);
            EXPECT_EQ(again.score, kept.score);
            EXPECT_EQ(again.amount, kept.amount);
            EXPECT_EQ(again.plays, kept.plays);
            // The meter began at the credits before the game, so reaching the credits after it
            // shows that the replay settled the same amount.
            EXPECT_EQ(meter.Credits(), kept.creditsAfter);
            EXPECT_EQ(meter.ComCredits(), kept.comCreditsAfter);
        }
    }
    // Without this the replays could pass while never having met, say, a shake or a double pee
    // question.
    for (Types kind : {Types::HandCard, Types::FloorCard, Types::ShakeYes, Types::ShakeNo,
                       Types::Go, Types::Stop, Types::DoublePeeYes, Types::DoublePeeNo})
        EXPECT_GT(kinds[kind], 0) << "no decision of kind " << static_cast<int>(kind);
}

TEST(MgJournalReplayTest, AGameInProgressStopsWhereItsAnswersRunOut) {
    const Played played = PlayWithJournal(21, 40, MgOpponentLevels::Normal);
    int checked = 0;
    for (const MgGameRecord& kept : played.records) {
        const int user = kept.NumUserDecisions();
        if (user < 4) continue;
        // Three cuts: before any answer, halfway, and at the start of the last turn. With 9 user
        // decisions the second cut falls after 9 / 2 = 4.
        for (const int upTo : {0, user / 2, MgJournalReplay::UserDecisionsBeforeLastTurn(kept)}) {
            MgCardAttribs attribs;
            MgGameContext context;
            MgMeter meter;
            SetMeter(meter, kept);
            MgAutoPlayer computer(1, &context, MgSearchOpponent::Policy());
            MgJournalReplay replay(context, computer);
            const auto outcome = replay.Play(kept, upTo);
            EXPECT_EQ(outcome.userDecisions, upTo);
            EXPECT_TRUE(context.GameStarted());
            // Only this cut is sure to fall on a turn. The others may stop at a question in the
            // middle of one, so their stop type is left unchecked.
            if (upTo == MgJournalReplay::UserDecisionsBeforeLastTurn(kept)) {
                // The start of the user's latest turn is where a table can be laid.
                EXPECT_EQ(outcome.stop, MgJournalReplay::StopTypes::MyTurn);
                EXPECT_EQ(context.State(), MgGameContext::StateTypes::MyTurn);
            }
            EXPECT_EQ(context.NumIgnoredCalls(), 0);
            ++checked;
        }
    }
    // Guards against the filter above skipping nearly everything: at three cuts a game, more than
    // 30 checks need at least 11 games with four or more user decisions.
    EXPECT_GT(checked, 30);
}

TEST(MgJournalReplayTest, ARecordOfAnotherGameIsToldApart) {
    const Played played = PlayWithJournal(31, 5, MgOpponentLevels::Normal);
    ASSERT_FALSE(played.records.empty());
    MgGameRecord other = played.records.front();
    // Another shuffle deals other cards: the kept hand cards are not in the hand.
    other.shuffle[0] ^= 0x9e3779b97f4a7c15ull;
    MgCardAttribs attribs;
    MgGameContext context;
    MgMeter meter;
    SetMeter(meter, other);
    MgAutoPlayer computer(1, &context, MgSearchOpponent::Policy());
    MgJournalReplay replay(context, computer);
    const auto outcome = replay.Play(other);
    // The replay must report the mismatch with a reason instead of playing some other game to its
    // end.
    EXPECT_EQ(outcome.stop, MgJournalReplay::StopTypes::Mismatch);
    EXPECT_FALSE(outcome.why.empty());
}

}  // namespace
