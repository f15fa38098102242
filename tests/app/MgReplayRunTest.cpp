#include "app/MgReplayRun.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "core/MgRandom.h"
#include "engine/MgGameContext.h"
#include "events/MgEngineCalls.h"
#include "events/MgGameEvent.h"
#include "platform/MgAffine.h"
#include "platform/MgImage.h"
#include "platform/MgNode.h"
#include "platform/MgRuntime.h"
#include "platform/MgSqliteJournalStore.h"
#include "platform/MgSqliteKeyValueStore.h"
#include "platform/MgTime.h"
#include "platform/headless/MgHeadlessBackend.h"
#include "progress/MgGameJournal.h"
#include "scene/MgTableScene.h"
#include "sim/MgEngines.h"
#include "sim/MgHeadlessTable.h"
#include "sim/MgJournalTestPolicy.h"
#include "subgame/MgSubGameContext.h"
#include "table/MgUiCard.h"
#include "table/MgUiCardManager.h"
#include "ui/MgUiDialogBase.h"
#include "ui/MgUiDialogResult.h"
#include "ui/MgUiReplayBar.h"
#include "ui/MgUiReview.h"

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    std::stringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

// Every file of the data directory, name and bytes.
std::string everything(const fs::path& dir) {
    std::string all;
    for (const auto& entry : fs::directory_iterator(dir))
        all += entry.path().filename().string() + "\n" + readFile(entry.path()) + "\n";
    return all;
}

class Calls {
public:
    Calls() { MgEngineCalls::Called += Called::Delegator::Bind<&Calls::_on>(this); }
    ~Calls() { MgEngineCalls::Called -= Called::Delegator::Bind<&Calls::_on>(this); }
    int count = 0;

private:
    using Called = decltype(MgEngineCalls::Called);
    void _on(const void*, const char*, MgEngineCalls::Args) { ++count; }
};

class Turns {
public:
    Turns() { MgGameEvent::TurnStarted += Started::Delegator::Bind<&Turns::_on>(this); }
    ~Turns() { MgGameEvent::TurnStarted -= Started::Delegator::Bind<&Turns::_on>(this); }
    int count = 0;

private:
    using Started = decltype(MgGameEvent::TurnStarted);
    void _on(const void*, int, int) { ++count; }
};

// A data directory with games kept as the game keeps them: seeded games at the headless table,
// seat 0 answering every kind of question by chance, the journal in matgo.db beside the meter.
class MgReplayRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string dir = (fs::temp_directory_path() / "mgreplay-XXXXXX").string();
        ASSERT_NE(::mkdtemp(dir.data()), nullptr);
        _dir = dir;
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(_dir, ignored);
    }

    // The journal listens before the engines exist, as in the game.
    void keep(std::uint64_t seed, int games, MgOpponentLevels level) {
        MgRandom::Seed(seed);
        MgSqliteKeyValueStore records(_dir / "matgo.db");
        MgSqliteJournalStore store(records);
        MgGameJournal journal(store);
        MgJournalTestPolicy policy(seed + 1);
        MgHeadlessTable::Options options;
        options.store = &records;
        MgHeadlessTable table(options, &policy);
        table.SetOpponentLevel(level);
        ASSERT_EQ(table.PlayGames(games), games);
    }

    // The records opened as the game opens them, for as long as the test needs them.
    struct Opened {
        explicit Opened(const fs::path& dir) : records(dir / "matgo.db"), store(records) {}
        MgSqliteKeyValueStore records;
        MgSqliteJournalStore store;
        MgGameJournal journal{store};
    };

    // Kept game `id` on a table of its own, as `matgo --replay` builds it.
    struct Replay {
        Replay(MgGameRecord record, MgKeyValueStore& live, int width = 540, int height = 960)
            : backend(width, height), run(std::move(record), &live) {
            backend.KeepPlayedSounds(false);
            runtime = std::make_unique<MgRuntime>(backend);
            runtime->SetDrawing(false);
            MgTableScene::Options options;
            options.store = &run.Store();
            options.engines = &run.Engines();
            options.replay = true;
            options.warmUp = false;
            views = MgTableScene::Build(runtime->Root(), options);
            bar = views.replay;
            runtime->SetInputFilter(
                [this](const MgInputEvent& e) { return run.Filter(e, runtime->Root(), *bar); });
        }
        ~Replay() {
            // The scene goes before the replay's engines, as in the game.
            runtime.reset();
        }
        void Frame() {
            run.BeforeFrame(*runtime, *bar);
            runtime->Frame();
        }
        void RunFor(double seconds) {
            const double end = MgTime::TimeExact() + seconds;
            for (int guard = 0; MgTime::TimeExact() < end && guard < 100000; ++guard)
                Frame();
        }
        // Frames (at most `frames`) until `done` holds.
        template <typename Done>
        bool RunUntil(Done done, int frames = 60 * 600) {
            for (int i = 0; i < frames; ++i) {
                if (done()) return true;
                Frame();
            }
            return done();
        }
        bool Over() { return bar->Finished() && MgUiDialogBase::FrontMost() != nullptr; }
        // A press and a release of the pointer in the middle of `node`, as the window gives it.
        void Tap(const MgNode& node) {
            if (!node.HitRect()) return ADD_FAILURE() << node.Name() << " takes no taps";
            const MgRect& r = *node.HitRect();
            float x = 0.0f, y = 0.0f;
            node.WorldTransform().Apply(r.x + r.width * 0.5f, r.y + r.height * 0.5f, x, y);
            MgInputEvent e;
            e.type = MgInputEvent::Types::PointerDown;
            e.x = x;
            e.y = y;
            backend.Queue(e);
            e.type = MgInputEvent::Types::PointerUp;
            backend.Queue(e);
        }
        void Key(MgKeyTypes key) {
            MgInputEvent e;
            e.type = MgInputEvent::Types::Key;
            e.key = key;
            backend.Queue(e);
            Frame();
        }
        MgNode& Control(const char* name) { return *bar->container->Find(name); }

        MgHeadlessBackend backend;
        MgReplayRun run;
        std::unique_ptr<MgRuntime> runtime;
        MgTableScene::Views views;
        MgUiReplayBar* bar = nullptr;
    };

    MgGameRecord find(Opened& opened, std::int64_t id) {
        std::string why;
        auto record = MgReplayRun::Find(opened.store, id, &why);
        EXPECT_TRUE(record.has_value()) << why;
        return record.value_or(MgGameRecord{});
    }

    fs::path _dir;
};

// Each kept game, played again through the real table with its animations, is the game that
// was played: the replay's own journal hears the same decisions of both seats in the same order
// (the user's from the record, the computer's taken again at the record's levels) and the same
// end, and the table makes no call the engine ignores.
TEST_F(MgReplayRunTest, EveryKeptGamePlaysAgainOnTheTableAsItWasPlayed) {
    keep(31, 3, MgOpponentLevels::Normal);
    keep(32, 2, MgOpponentLevels::Strong);
    Opened opened(_dir);
    ASSERT_EQ(opened.store.LastId(), 5);
    for (std::int64_t id = 1; id <= 5; ++id) {
        SCOPED_TRACE("game " + std::to_string(id));
        const MgGameRecord kept = find(opened, id);
        Replay replay(kept, opened.records);
        ASSERT_TRUE(replay.RunUntil([&] { return replay.Over(); })) << "the replay never ended";
        const auto& heard = replay.run.Heard().Last();
        ASSERT_TRUE(heard.has_value());
        EXPECT_EQ(heard->decisions, kept.decisions);
        EXPECT_EQ(heard->winner, kept.winner);
        EXPECT_EQ(heard->score, kept.score);
        EXPECT_EQ(heard->amount, kept.amount);
        EXPECT_EQ(heard->creditsAfter, kept.creditsAfter);
        EXPECT_TRUE(replay.run.Faithful());
        EXPECT_EQ(replay.run.Engines().game.NumIgnoredCalls(), 0);
        EXPECT_EQ(replay.run.Engines().subGame.NumIgnoredCalls(), 0);
    }
}

// A replay writes nothing: the data directory is the same, byte for byte, after a replay played
// to its end, its review opened and closed, and left from its result; the player's journal
// listens again as it did.
TEST_F(MgReplayRunTest, AReplayChangesNoRecord) {
    keep(33, 2, MgOpponentLevels::Normal);
    const std::string before = everything(_dir);
    {
        Opened opened(_dir);
        const MgGameRecord kept = find(opened, 2);
        {
            Replay replay(kept, opened.records);
            EXPECT_NE(MgGameJournal::Instance, &opened.journal);
            EXPECT_FALSE(opened.journal.Listening());
            ASSERT_TRUE(replay.RunUntil([&] { return replay.Over(); }));
            // The result is the player's: its review opens over it and closes again, and its
            // "다음 판" leaves the replay instead of dealing a game nobody played.
            MgUiDialogResult& result = *replay.views.dialogs.result;
            replay.RunFor(1.0);
            replay.Tap(*result.container->Find("panel/review"));
            replay.RunFor(1.0);
            ASSERT_TRUE(MgUiReview::Instance->IsOpened());
            EXPECT_FALSE(MgUiReview::Instance->Shown().decisions.empty());
            MgInputEvent back;
            back.type = MgInputEvent::Types::Back;
            replay.backend.Queue(back);
            replay.RunFor(1.0);
            EXPECT_FALSE(MgUiReview::Instance->IsOpened());
            EXPECT_FALSE(replay.bar->LeaveAsked());
            replay.Tap(*result.confirm);
            replay.Frame();
            EXPECT_TRUE(replay.bar->LeaveAsked());
            EXPECT_FALSE(replay.run.Engines().game.GameStarted());
            EXPECT_EQ(replay.run.Engines().game.NumIgnoredCalls(), 0);
        }
        EXPECT_EQ(MgGameJournal::Instance, &opened.journal);
        EXPECT_TRUE(opened.journal.Listening());
        EXPECT_EQ(opened.store.LastId(), 2);
        EXPECT_TRUE(opened.store.InProgress().empty());
    }
    EXPECT_TRUE(before == everything(_dir)) << "the data directory changed";
}

// Paused, nothing moves and nothing is called; a step shows one play and stops at the next
// turn; the speed runs the same clock faster; the player's taps reach the controls alone and the
// replay's keys answer them.
TEST_F(MgReplayRunTest, PauseStepSpeedAndThePlayersInput) {
    keep(34, 1, MgOpponentLevels::Normal);
    Opened opened(_dir);
    Replay replay(find(opened, 1), opened.records);
    Calls calls;
    Turns turns;
    ASSERT_TRUE(replay.RunUntil([&] { return turns.count >= 2; }));

    replay.Tap(replay.Control("pause"));
    replay.Frame();
    ASSERT_TRUE(replay.bar->Paused());
    const int called = calls.count;
    const double stood = MgTime::TimeExact();
    for (int i = 0; i < 600; ++i)
        replay.Frame();
    EXPECT_EQ(calls.count, called);
    EXPECT_EQ(MgTime::TimeExact(), stood);

    // One step: the play runs to the next turn's start, where the replay stands again.
    const int turnsBefore = turns.count;
    replay.Key(MgKeyTypes::Right);
    ASSERT_TRUE(replay.RunUntil([&] { return turns.count > turnsBefore; }, 60 * 60));
    for (int i = 0; i < 300; ++i)
        replay.Frame();
    EXPECT_EQ(turns.count, turnsBefore + 1);
    EXPECT_TRUE(replay.bar->Paused());
    EXPECT_FALSE(replay.bar->Stepping());

    // A tap on a card of the hand is not the player's to give; the table is the replay's.
    MgUiCardManager& cards = *replay.views.cards;
    const auto& hand = replay.run.Engines().game.Player(0).Hand().Hands;
    ASSERT_FALSE(hand.empty());
    const int held = static_cast<int>(hand.size());
    replay.Key(MgKeyTypes::Space);
    EXPECT_FALSE(replay.bar->Paused());
    replay.Key(MgKeyTypes::Space);
    ASSERT_TRUE(replay.bar->Paused());
    replay.Tap(cards.Card(hand.front()).front->Node());
    replay.Key(MgKeyTypes::Digit1);
    replay.Frame();
    EXPECT_EQ(static_cast<int>(replay.run.Engines().game.Player(0).Hand().Hands.size()), held);

    // At 4x a frame of the clock is four of the game's.
    replay.Key(MgKeyTypes::Digit4);
    EXPECT_EQ(replay.bar->Speed(), 4);
    replay.Key(MgKeyTypes::Space);
    const double from = MgTime::TimeExact();
    replay.Frame();
    EXPECT_NEAR(MgTime::TimeExact() - from, 4.0 / 60.0, 1e-9);
    replay.Tap(replay.Control("speed"));
    replay.Frame();
    EXPECT_EQ(replay.bar->Speed(), 1);

    MgInputEvent back;
    back.type = MgInputEvent::Types::Back;
    replay.backend.Queue(back);
    replay.Frame();
    EXPECT_TRUE(replay.bar->LeaveAsked());
    EXPECT_EQ(replay.run.Engines().game.NumIgnoredCalls(), 0);
}

struct Box {
    float left, bottom, right, top;
    bool Overlaps(const Box& o) const {
        return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
    }
};

Box boxOf(const MgNode& node, float x, float y, float w, float h) {
    const MgAffine world = node.WorldTransform();
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    for (const auto& [px, py] : {std::pair{x, y}, {x + w, y}, {x, y + h}, {x + w, y + h}}) {
        float wx = 0.0f, wy = 0.0f;
        world.Apply(px, py, wx, wy);
        b = {std::min(b.left, wx), std::min(b.bottom, wy), std::max(b.right, wx),
             std::max(b.top, wy)};
    }
    return b;
}

// On every screen the replay's controls lie where the top bar's buttons lie, clear of the
// computer's ten cards, which are shown face up as the user's are; no menu or hint button is
// shown. Pictures of the paused table when MATGO_SHOTS names a folder.
TEST_F(MgReplayRunTest, TheControlsLieClearOfBothHandsOnEveryScreen) {
    keep(36, 1, MgOpponentLevels::Normal);
    Opened opened(_dir);
    const MgGameRecord kept = find(opened, 1);
    for (const auto& [width, height] :
         {std::pair{540, 960}, {1200, 1600}, {1920, 1080}, {1366, 768}}) {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        SCOPED_TRACE(size);
        Replay replay(kept, opened.records, width, height);
        auto& game = replay.run.Engines().game;
        ASSERT_TRUE(replay.RunUntil([&] {
            return game.State() == MgGameContext::StateTypes::MyTurn &&
                   !replay.views.cards->Dealing();
        }));
        replay.RunFor(0.3);
        replay.Key(MgKeyTypes::Space);
        ASSERT_TRUE(replay.bar->Paused());
        replay.Frame();
        EXPECT_FALSE(replay.runtime->Root().Find("table/top")->ActiveInHierarchy());
        EXPECT_FALSE(replay.runtime->Root().Find("table/hint")->ActiveInHierarchy());
        int held = 0;
        for (int index = 0; index < MgUiCardManager::NumCards; ++index) {
            const MgUiCard& card = replay.views.cards->Card(index);
            if (card.Target() != MgUiCard::MoveTargetTypes::Com0Hand) continue;
            ++held;
            EXPECT_TRUE(card.FaceShown()) << "the computer's card " << index << " is face down";
            const Box cardBox = boxOf(card.Node(), -55.0f, -83.0f, 110.0f, 166.0f);
            for (const char* name : {"pause", "step", "speed", "close"}) {
                const MgNode& control = replay.Control(name);
                const MgRect& r = *control.HitRect();
                EXPECT_FALSE(cardBox.Overlaps(boxOf(control, r.x, r.y, r.width, r.height)))
                    << name << " on the computer's slot " << card.TargetIndex();
            }
        }
        EXPECT_GE(held, 9);
        if (const char* dir = std::getenv("MATGO_SHOTS"))
            replay.backend.Screenshot(std::string(dir) + "/replay-paused-" + size + ".png");
        EXPECT_EQ(game.NumIgnoredCalls(), 0);
    }
}

// A number that names no kept game is refused with the journal's range.
TEST_F(MgReplayRunTest, FindRefusesWhatIsNoKeptGame) {
    {
        Opened opened(_dir);
        std::string why;
        EXPECT_FALSE(MgReplayRun::Find(opened.store, 1, &why));
        EXPECT_EQ(why, "the history holds no game yet");
    }
    keep(35, 2, MgOpponentLevels::Normal);
    Opened opened(_dir);
    for (const std::int64_t id : {std::int64_t{0}, std::int64_t{3}, std::int64_t{-1}}) {
        std::string why;
        EXPECT_FALSE(MgReplayRun::Find(opened.store, id, &why));
        EXPECT_EQ(why, "there is no game " + std::to_string(id) +
                           " in the history (its games are numbered 1 to 2)");
    }
}

}  // namespace
