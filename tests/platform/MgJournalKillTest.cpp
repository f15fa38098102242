#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>

#include "core/MgMemoryJournalStore.h"
#include "core/MgMemoryKeyValueStore.h"
#include "core/MgRandom.h"
#include "engine/MgAutoPlayer.h"
#include "platform/MgSqliteJournalStore.h"
#include "platform/MgSqliteKeyValueStore.h"
#include "progress/MgGameHistory.h"
#include "progress/MgGameJournal.h"
#include "progress/MgJsonObject.h"
#include "progress/MgMeter.h"
#include "progress/MgOption.h"
#include "progress/MgRecovery.h"
#include "search/MgSearchOpponent.h"
#include "sim/MgHeadlessTable.h"
#include "sim/MgJournalTestPolicy.h"
#include "sim/MgResume.h"

// A session of seeded games killed with SIGKILL at random moments: each time the next start
// takes the game in progress up again at the start of the user's latest turn, in the same state
// as the session that was not killed, and played on with the same decisions it ends as that
// game ended, counted once. MATGO_KILLS sets how many moments (200 by default).

namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t kSeed = 77;
constexpr int kGames = 6;

// Plays the session; `onCall` hears every engine call the table makes.
void PlaySession(MgKeyValueStore& records, MgJournalStore& store, int games = kGames,
                 const std::function<void()>& onCall = {}) {
    MgRandom::Seed(kSeed);
    MgJournalTestPolicy policy(kSeed + 1);
    MgHeadlessTable::Options options;
    options.store = &records;
    MgHeadlessTable table(options, &policy);
    MgGameJournal journal(store);
    if (onCall) table.SetCallHook([&](const char*) { onCall(); });
    table.PlayGames(games);
}

// The child: plays the session on the file and tells the parent when it passes engine call
// number `mark`; the parent's SIGKILL then falls wherever the child has got to.
[[noreturn]] void playUntilKilled(const fs::path& file, int told, std::int64_t mark) {
    MgSqliteKeyValueStore records(file);
    MgSqliteJournalStore store(records);
    std::int64_t calls = 0;
    PlaySession(records, store, kGames, [&] {
        if (++calls != mark) return;
        const char byte = 1;
        if (::write(told, &byte, 1) != 1) ::_exit(3);
    });
    const char byte = 2;
    if (calls < mark && ::write(told, &byte, 1) != 1) ::_exit(3);
    ::_exit(0);
}

// What a game's state is, in words enough to tell two apart.
std::string StateOf(const MgGameContext& game) {
    const auto& k = game.Kernel();
    std::string text = "turn " + std::to_string(k.turn) + " deck " + std::to_string(k.deckTop) +
                       " floor " + std::to_string(k.floorMask);
    for (const auto& s : k.seats)
        text += " | " + std::to_string(s.handMask) + " " + std::to_string(s.gwangs) + " " +
                std::to_string(s.mungs) + " " + std::to_string(s.tees) + " " +
                std::to_string(s.pees) + " goes " + std::to_string(s.numGoes) + " score " +
                std::to_string(s.score.score);
    return text;
}

TEST(MgJournalKill, AGameKilledAnywhereResumesAndEndsAsTheGameNotKilled) {
    // The session as it goes when nothing stops it.
    std::vector<MgGameRecord> reference;
    {
        MgMemoryKeyValueStore records;
        MgMemoryJournalStore store(records);
        // One game more: the session's last start deals the next game before it ends.
        PlaySession(records, store, kGames + 1);
        MgGameHistory(store).ForEach([&](const MgGameHistory::Game& g) {
            reference.push_back(g.record);
            return true;
        });
    }
    ASSERT_GE(reference.size(), static_cast<std::size_t>(kGames));

    std::string dir = (fs::temp_directory_path() / "mgkill-XXXXXX").string();
    ASSERT_NE(::mkdtemp(dir.data()), nullptr);
    const fs::path file = fs::path(dir) / "matgo.db";

    // The engine calls of the whole session, so that the kills fall all over it.
    std::int64_t calls = 0;
    {
        MgMemoryKeyValueStore records;
        MgMemoryJournalStore store(records);
        PlaySession(records, store, kGames, [&] { ++calls; });
    }
    const char* given = std::getenv("MATGO_KILLS");
    const int kills = given != nullptr ? std::max(1, std::atoi(given)) : 200;
    MgRandomStream when{};
    when.Seed(2027);
    int resumed = 0, between = 0;
    for (int kill = 0; kill < kills; ++kill) {
        fs::remove_all(dir);
        fs::create_directory(dir);
        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        const std::int64_t mark = when.Range(1, static_cast<int>(calls) + 1);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipe[0]);
            playUntilKilled(file, pipe[1], mark);
        }
        ::close(pipe[1]);
        char byte = 0;
        ASSERT_EQ(::read(pipe[0], &byte, 1), 1);
        ::close(pipe[0]);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);

        // The next start, as the game makes it.
        SCOPED_TRACE("kill " + std::to_string(kill));
        MgSqliteKeyValueStore records(file);
        MgSqliteJournalStore store(records);
        auto inProgress = MgGameRecord::Decode(store.InProgress());
        // Hints asked before the kill count for the game taken up (the session asks none, so
        // the record says some were).
        if (inProgress) {
            inProgress->hints = 3;
            ASSERT_TRUE(store.SetInProgress(inProgress->Encode()));
        }
        MgGameJournal journal(store);
        MgResume resume(journal);
        MgCardAttribs attribs;
        MgGameContext context;
        MgMeter meter;
        MgOption option;
        MgRecovery recovery(&context, records);
        recovery.LoadAll();
        const std::int64_t kept = store.NumGames();
        // Every game kept so far is the game of the session, with the meter it left.
        if (kept > 0) {
            EXPECT_EQ(meter.Credits(), reference[static_cast<std::size_t>(kept - 1)].creditsAfter);
        }
        if (!resume.Resumable()) {
            EXPECT_NE(resume.Result().type, MgResume::Types::SetAside) << resume.Result().why;
            ++between;
            continue;
        }
        ASSERT_TRUE(inProgress.has_value());
        const MgGameRecord& original = reference[static_cast<std::size_t>(kept)];
        const int user = MgJournalReplay::UserDecisionsBeforeLastTurn(*inProgress);
        // The state the session not killed passed through at the start of that turn, on
        // engines of their own, before the live computer listens.
        std::string referenceState;
        {
            MgGameContext other;
            MgMeter otherMeter;
            ASSERT_TRUE(otherMeter.Load(*MgJsonObject::Parse(
                "{\"level\":" + std::to_string(original.level) +
                ",\"credits\":" + std::to_string(original.creditsBefore) +
                ",\"comCredits\":" + std::to_string(original.comCreditsBefore) + "}")));
            MgAutoPlayer otherComputer(1, &other, MgSearchOpponent::Policy());
            MgJournalReplay replay(other, otherComputer);
            journal.SetRehearsal(true);
            const auto alone = replay.Play(original, user);
            journal.SetRehearsal(false);
            if (alone.stop != MgJournalReplay::StopTypes::Finished) {
                EXPECT_EQ(alone.stop, MgJournalReplay::StopTypes::MyTurn);
            }
            referenceState = StateOf(other);
        }
        MgGameContext::Instance = &context;
        MgMeter::Instance = &meter;

        MgAutoPlayer computer(1, &context, MgSearchOpponent::Policy());
        const auto outcome = resume.Play(context, meter, computer, true);
        ASSERT_EQ(outcome.type, MgResume::Types::Resumed) << outcome.why;
        EXPECT_EQ(outcome.userDecisions, user);
        if (outcome.stop != MgJournalReplay::StopTypes::Finished) {
            ASSERT_EQ(outcome.stop, MgJournalReplay::StopTypes::MyTurn);
            ASSERT_EQ(journal.Current()->shuffle, original.shuffle);
            EXPECT_EQ(StateOf(context), referenceState);
            MgJournalReplay replay(context, computer);
            const auto end = replay.PlayOn(original, user);
            EXPECT_EQ(end.stop, MgJournalReplay::StopTypes::Finished) << end.why;
        }
        ++resumed;
        // Kept once, as it ended the first time.
        ASSERT_EQ(store.NumGames(), kept + 1);
        MgGameHistory::Game last;
        ASSERT_TRUE(MgGameHistory(store).Find(kept + 1, last));
        EXPECT_EQ(last.record.decisions, original.decisions);
        EXPECT_EQ(last.record.hints, 3);
        EXPECT_EQ(last.record.amount, original.amount);
        EXPECT_EQ(last.record.creditsAfter, original.creditsAfter);
        EXPECT_EQ(meter.Credits(), original.creditsAfter);
        EXPECT_EQ(meter.GamesPlayed(), kept + 1);
        EXPECT_TRUE(store.InProgress().empty());
        EXPECT_EQ(context.NumIgnoredCalls(), 0);
    }
    std::printf("%d kills: %d games taken up, %d between games\n", kills, resumed, between);
    EXPECT_GT(resumed, kills / 2);
    fs::remove_all(dir);
}

}  // namespace
