/*
 * Runs a small tappable view against the game engine and checks the journal of calls and events
 * that follows. A tap reaches the click handler, which asks for a new game and starts a coroutine
 * that reports the stages of the deal after timed waits. The second test covers taps that must not
 * arrive and a call the engine ignores.
 */
#include "support/MgViewHarness.h"

#include <gtest/gtest.h>

#include "engine/MgGameContext.h"
#include "platform/MgNode.h"
#include "platform/MgPointerHandler.h"
#include "platform/MgUtilsWait.h"
#include "platform/MgView.h"

namespace {

// A title that asks for a game when tapped and plays the deal contract on the clock.
class Title : public MgView, public MgPointerHandler {
public:
    void OnPointerClick(const MgPointerEvent&) override {
        MgGameContext::Instance->NewGame();
        StartSequence(_deal());
    }

private:
    MgSequence _deal() {
        // This wait and the next are 30 and 15 frames at 60 per second, so the calls land 0.5 and
        // 0.75 seconds after the tap with no rounding up to a later frame.
        co_await MgUtils::WaitForSeconds(0.5f);
        MgGameContext::Instance->TakeBadakBonusPee();
        MgGameContext::Instance->CheckChongtong();
        co_await MgUtils::WaitForSeconds(0.25f);
        MgGameContext::Instance->StateFinished(MgGameContext::StateTypes::NewGame);
    }
};

TEST(MgViewHarness, ATapOnAViewDrivesTheRealEngineOnTheClockAndTheJournalStampsIt) {
    MgViewHarness h;
    MgNode& title = h.Root().CreateChild("title");
    title.SetHitRect(MgRect::Centered(1080, 1920));
    title.AddPart<Title>();
    h.RigNextDeal({0, 4, 8, 12, 16, 20, 24, 28}, {1, 5, 9, 13, 17, 21, 25, 29, 33, 37},
                  {2, 6, 10, 14, 18, 22, 26, 30, 34, 38});
    const double start = h.Now();
    ASSERT_TRUE(h.Tap(title));
    h.RunFor(1.0);

    const double tap = *h.TimeOf("NewGame");
    EXPECT_DOUBLE_EQ(tap, start + 2.0 / 60.0);  // pressed in one frame, released in the next
    EXPECT_DOUBLE_EQ(*h.TimeOf("TakeBadakBonusPee"), tap + 0.5);
    EXPECT_DOUBLE_EQ(*h.TimeOf("StateFinished"), tap + 0.75);
    EXPECT_EQ(h.Calls(), (std::vector<std::string>{"NewGame", "TakeBadakBonusPee", "CheckChongtong",
                                                   "StateFinished"}));
    // Entry 0 is the NewGame call and entry 1 the event it raised. Two frames are 0.0333 seconds,
    // printed as 0.033, and the cards sought below open the second rigged hand.
    const auto& deal = h.Journal()[1];
    EXPECT_EQ(deal.Line().substr(0, 19), "0.033 event NewGame");
    EXPECT_NE(deal.args.find("[1,5,9,13,17]"), std::string::npos) << deal.args;  // rigged
    EXPECT_EQ(h.Journal().back().Line(), "0.783 event TurnStarted 0 0");
    EXPECT_DOUBLE_EQ(h.Now(), tap + 1.0);  // the last frame ends exactly then
}

TEST(MgViewHarness, ATapOnACoveredNodeIsRefusedAndAnIgnoredCallIsCounted) {
    MgViewHarness::Options options;
    options.ignoredCalls = 1;
    MgViewHarness h(options);
    MgNode& title = h.Root().CreateChild("title");
    title.SetHitRect(MgRect::Centered(200, 200));
    title.AddPart<Title>();
    // Added after the title and larger than it, so it lies on top and would take the tap.
    MgNode& cover = h.Root().CreateChild("dialog back");
    cover.SetHitRect(MgRect::Centered(1080, 1920));
    EXPECT_FALSE(h.Tap(title));
    // With the cover out of the way, the second refusal has a different cause: the title itself is
    // inactive. The empty journal proves that neither tap reached the click handler, which would
    // have called NewGame.
    cover.SetActive(false);
    title.SetActive(false);
    EXPECT_FALSE(h.Tap(title));
    EXPECT_TRUE(h.Journal().empty());
    h.game.TurnFinished();  // no game runs: the harness's count at its end must see this one
    EXPECT_EQ(h.Lines(), (std::vector<std::string>{"0.000 call TurnFinished"}));
}

}  // namespace
