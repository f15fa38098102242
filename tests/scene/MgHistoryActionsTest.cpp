#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "core/MgMemoryJournalStore.h"
#include "core/MgMemoryKeyValueStore.h"
#include "core/MgRandom.h"
#include "engine/MgGameContext.h"
#include "events/MgGameEvent.h"
#include "platform/MgNode.h"
#include "platform/MgText.h"
#include "progress/MgGameJournal.h"
#include "progress/MgGameRecord.h"
#include "sim/MgHeadlessTable.h"
#include "sim/MgJournalTestPolicy.h"
#include "sim/MgRecordReview.h"
#include "subgame/MgSubGameContext.h"
#include "support/MgTableRig.h"
#include "support/MgViewHarness.h"
#include "ui/MgUiDialogToast.h"
#include "ui/MgUiHistory.h"
#include "ui/MgUiReview.h"
#include "ui/MgUiTitle.h"

namespace {

// Games kept as the game keeps them (seeded, seat 0 by chance), and after them one row a build of
// ours wrote but whose deal does not play again here.
void keepGames(MgMemoryJournalStore& into, int games) {
    MgRandom::Seed(41);
    MgMemoryKeyValueStore records;
    MgMemoryJournalStore kept(records);
    {
        MgGameJournal journal(kept);
        MgJournalTestPolicy policy(42);
        MgHeadlessTable::Options options;
        options.store = &records;
        MgHeadlessTable table(options, &policy);
        ASSERT_EQ(table.PlayGames(games), games);
    }
    std::vector<MgJournalStore::Row> rows;
    kept.ForEach(1, kept.LastId() + 1, [&](std::int64_t id, std::span<const std::uint8_t> bytes) {
        rows.push_back({id, {bytes.begin(), bytes.end()}});
        return true;
    });
    auto broken = MgGameRecord::Decode(rows.back().bytes);
    ASSERT_TRUE(broken.has_value());
    broken->decisions.clear();
    broken->decisions.push_back({0, MgGameRecord::DecisionTypes::Go, -1});
    rows.push_back({kept.LastId() + 1, broken->Encode()});
    ASSERT_TRUE(into.Commit(rows, "Meter", "{}"));
}

class NewGames {
public:
    NewGames() { MgGameEvent::NewGame += Dealt::Delegator::Bind<&NewGames::_on>(this); }
    ~NewGames() { MgGameEvent::NewGame -= Dealt::Delegator::Bind<&NewGames::_on>(this); }
    int count = 0;

private:
    using Dealt = decltype(MgGameEvent::NewGame);
    using Cards = MgGameEvent::Cards;
    void _on(const void*, int, Cards, Cards, Cards, Cards, Cards, Cards) { ++count; }
};

// The history's chosen game: a tap on its row chooses it, P asks the game's loop to replay it
// (with its number in the journal), R weighs it at once and shows its review over the list, while
// the game being played stands as it was (no event of the review's replay reaches its views or
// its journal, the rules' stream is left where it was); a kept game that does not play again in
// this build says so.
TEST(MgHistoryActionsTest, AChosenGameIsReplayedOrReviewedFromTheList) {
    MgMemoryKeyValueStore historyRecords;
    MgMemoryJournalStore history{historyRecords};
    keepGames(history, 3);
    ASSERT_EQ(history.LastId(), 4);
    MgViewHarness h;
    MgMemoryJournalStore liveStore(h.store);
    MgGameJournal live(liveStore);
    MgTableScene::Views views = MgTableRig::Build(h);
    views.history->store = &history;
    h.Frame();
    views.title->OnClick();
    ASSERT_TRUE(
        h.RunUntil([&] { return h.game.State() == MgGameContext::StateTypes::MyTurn; }, 30.0));
    h.RunFor(1.0);

    views.history->Open();
    h.RunFor(0.5);
    ASSERT_TRUE(views.history->IsOpened());
    EXPECT_EQ(views.history->Selected(), 0);
    MgNode* when = h.Root().Find("history/container/panel/row1/date");
    ASSERT_NE(when, nullptr);
    EXPECT_EQ(when->GetPart<MgText>()->Text().rfind("#3  ", 0), 0u) << "the row shows its number";
    MgNode* row = h.Root().Find("history/container/panel/row1");
    ASSERT_TRUE(h.Tap(*row));
    EXPECT_EQ(views.history->Selected(), 1);

    std::optional<std::int64_t> asked;
    auto onAsked = [&asked](const void*, std::int64_t id) { asked = id; };
    using Asked = decltype(MgUiHistory::ReplayAsked);
    MgUiHistory::ReplayAsked += Asked::Delegator::Callable(&onAsked);
    MgInputEvent key;
    key.type = MgInputEvent::Types::Key;
    key.key = MgKeyTypes::Replay;
    h.runtime.Inject(key);
    h.Frame(1.0 / 60);
    MgUiHistory::ReplayAsked -= Asked::Delegator::Callable(&onAsked);
    EXPECT_EQ(asked, std::optional<std::int64_t>(3));

    const auto liveDecisions = live.Current()->decisions;
    const std::size_t heard = h.Journal().size();
    const MgRandomStream stream = MgRandom::SaveState();
    NewGames dealt;
    MgNode* review = h.Root().Find("history/container/panel/review");
    ASSERT_NE(review, nullptr);
    ASSERT_TRUE(h.Tap(*review));
    h.RunFor(0.5);
    ASSERT_TRUE(MgUiReview::Instance->IsOpened());
    EXPECT_EQ(MgUiDialogBase::FrontMost(), MgUiReview::Instance);
    const auto expected = MgRecordReview::Review(views.history->Games()[1].record);
    ASSERT_TRUE(expected.has_value());
    EXPECT_EQ(MgUiReview::Instance->Shown().decisions.size(), expected->decisions.size());
    EXPECT_FALSE(expected->decisions.empty());
    EXPECT_EQ(dealt.count, 0);
    EXPECT_EQ(h.Journal().size(), heard);
    EXPECT_EQ(live.Current()->decisions, liveDecisions);
    EXPECT_EQ(MgRandom::SaveState().s[0], stream.s[0]);
    EXPECT_EQ(h.game.State(), MgGameContext::StateTypes::MyTurn);
    MgUiReview::Instance->OnClickClose();
    h.RunFor(1.5);

    // The damaged game, the newest, cannot be weighed: a toast says so and no review opens.
    views.history->Scroll(-10);
    EXPECT_EQ(views.history->Selected(), 0);
    key.key = MgKeyTypes::Review;
    h.runtime.Inject(key);
    h.Frame(1.0 / 60);
    EXPECT_FALSE(MgUiReview::Instance->IsOpened());
    ASSERT_NE(MgUiDialogToast::Instance, nullptr);
    EXPECT_TRUE(MgUiDialogToast::Instance->IsShown());
}

}  // namespace

namespace {

// A replay lays the game again from the records when it ends, which a duel under way is not in:
// while one runs the list says so and asks for no replay.
TEST(MgHistoryActionsTest, NoReplayIsAskedWhileADuelIsUnderWay) {
    MgMemoryKeyValueStore historyRecords;
    MgMemoryJournalStore history{historyRecords};
    keepGames(history, 1);
    MgViewHarness h;
    MgTableScene::Views views = MgTableRig::Build(h);
    views.history->store = &history;
    h.Frame();
    h.subGame.NewGame(100);
    h.RunFor(1.0);
    ASSERT_NE(h.subGame.State(), MgSubGameContext::StateTypes::None);
    views.history->Open();
    h.RunFor(0.5);
    std::optional<std::int64_t> asked;
    auto onAsked = [&asked](const void*, std::int64_t id) { asked = id; };
    using Asked = decltype(MgUiHistory::ReplayAsked);
    MgUiHistory::ReplayAsked += Asked::Delegator::Callable(&onAsked);
    MgNode* replay = h.Root().Find("history/container/panel/replay");
    ASSERT_NE(replay, nullptr);
    ASSERT_TRUE(h.Tap(*replay));
    MgUiHistory::ReplayAsked -= Asked::Delegator::Callable(&onAsked);
    EXPECT_FALSE(asked.has_value());
    EXPECT_TRUE(MgUiDialogToast::Instance->IsShown());
}

}  // namespace
