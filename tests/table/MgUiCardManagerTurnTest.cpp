#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "events/MgEngineCalls.h"
#include "platform/MgApplication.h"
#include "platform/MgImage.h"
#include "platform/MgInputEvent.h"
#include "platform/MgKeys.h"
#include "platform/MgNode.h"
#include "progress/MgMeter.h"
#include "progress/MgOption.h"
#include "scene/MgTableScene.h"
#include "sim/MgTableChecker.h"
#include "support/MgTableRig.h"
#include "support/MgViewHarness.h"
#include "table/MgUiCard.h"
#include "table/MgUiCardManager.h"
#include "ui/MgUiDialogBase.h"
#include "ui/MgUiTitle.h"

namespace {

// Whole games through the table and its dialogs, played with the keys: the first hand card in
// the user's turn, and Enter for whatever a dialog asks (its affirmative answer, or the card the
// choice starts on).
class Games : public ::testing::Test {
protected:
    Games() {
        MgTableScene::Options o = MgTableRig::Options(h);
        views = MgTableScene::Build(h.Root(), o);
        h.Frame();
        // The review request's store page opens nothing here.
        MgApplication::SetUrlOpener([](const std::string&) { return true; });
        MgEngineCalls::Called += Calls::Delegator::Bind<&Games::_onCalled>(this);
    }
    ~Games() override {
        MgEngineCalls::Called -= Calls::Delegator::Bind<&Games::_onCalled>(this);
        MgApplication::SetUrlOpener(nullptr);
    }
    using Calls = decltype(MgEngineCalls::Called);
    // The state before a call of the table is the state its previous call left: the checker
    // looks at it then, and after each frame for the last call of the frame.
    void _onCalled(const void*, const char* name, MgEngineCalls::Args) {
        if (!MgEngineCalls::Nested()) checker.Called(name);
    }
    void press(MgKeyTypes key) {
        MgInputEvent e;
        e.type = MgInputEvent::Types::Key;
        e.key = key;
        h.runtime.Inject(e);
    }
    // Runs until `games` more games have been played, pressing a key whenever one is asked for.
    bool play(int games, double maxSeconds) {
        const int target = h.meter.GamesPlayed() + games;
        return h.RunUntil(
            [&] {
                checker.Settle();
                if (MgUiDialogBase::AnyOpen())
                    press(MgKeyTypes::Enter);
                else if (h.game.State() == MgGameContext::StateTypes::MyTurn)
                    press(MgKeyTypes::Digit1);
                return h.meter.GamesPlayed() >= target;
            },
            maxSeconds);
    }

    // The user plays month 0 onto the floor's month-0 card; the deck's top (month 1) takes the
    // floor's month-1 card: no banner, no bonus card, no choice.
    void timeACapture(int speed, double expected) {
        h.option.Speed = speed;
        h.RigNextDeal({0, 4, 8, 12, 16, 20, 24, 28}, {1, 9, 13, 17, 21, 25, 29, 33, 37, 41},
                      {2, 10, 14, 18, 22, 26, 30, 34, 38, 42}, {5}, 0);
        views.title->OnClick();
        ASSERT_TRUE(
            h.RunUntil([&] { return h.game.State() == MgGameContext::StateTypes::MyTurn; }, 30.0));
        ASSERT_TRUE(h.Tap(views.cards->Card(1).front->Node()));
        ASSERT_TRUE(h.RunUntil([&] { return h.TimeOf("TurnFinished").has_value(); }, 10.0));
        EXPECT_NEAR(*h.TimeOf("TakeCards") - *h.TimeOf("PickCard"), expected, 1e-4);
        for (const int card : {0, 1, 4, 5})
            EXPECT_EQ(views.cards->Card(card).Target(), MgUiCard::MoveTargetTypes::MyGet) << card;
        // The hand stays small through the computer's turn, until the user's next one.
        const MgUiCard& held = views.cards->Card(9);
        EXPECT_LT(held.Node().LocalScale().x, 1080.0f / 7 / 110);
    }
    MgViewHarness h;
    MgTableScene::Views views;
    MgTableChecker checker{h.game, h.meter};
};

TEST_F(Games, ACaptureByTheFlipIsTakenAtTheTurnsOwnPace) {
    timeACapture(1, 0.04 + 0.18 + 0.14 + 0.24 + 0.14);
}

TEST_F(Games, AtTheSlowSpeedTheSameTurnTakesLonger) {
    timeACapture(0, 0.04 + (0.18 + 0.14 + 0.24 + 0.14) * 1.3);
}

TEST_F(Games, ThreeHundredGamesFollowEachOtherWithEveryRuleKept) {
    views.title->OnClick();
    ASSERT_TRUE(play(300, 100000.0)) << "stalled after " << h.meter.GamesPlayed() << " games";
    checker.Finish();
    EXPECT_EQ(checker.NumViolations(), 0)
        << checker.Violations().front().call << ": " << checker.Violations().front().what;
    EXPECT_GT(checker.NumChecks(), 300 * 20);
    EXPECT_EQ(h.game.NumIgnoredCalls(), 0);
    // Between them the games refill the user's credits, play big games and ask for a review.
    const std::vector<std::string> events = h.Events();
    for (const char* between : {"Bankruptcy", "DialogJackpot", "RequestReview", "Ad"})
        EXPECT_NE(std::find(events.begin(), events.end(), between), events.end()) << between;
}

}  // namespace
