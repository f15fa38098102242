#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/MgAutoplayKeys.h"
#include "core/MgRandom.h"
#include "events/MgEngineCalls.h"
#include "events/MgEventText.h"
#include "events/MgGameEvent.h"
#include "platform/MgApplication.h"
#include "platform/MgInputEvent.h"
#include "scene/MgTableScene.h"
#include "sim/MgComputerRulesPolicy.h"
#include "sim/MgHeadlessTable.h"
#include "sim/MgTableChecker.h"
#include "support/MgTableRig.h"
#include "support/MgViewHarness.h"
#include "ui/MgUiTitle.h"

namespace {

constexpr std::uint64_t Seed = 7;
constexpr int NumGames = 300;

// Every game's result as the Result event tells it, one line a game, and each duel's result
// with what it paid.
class ResultWatch {
public:
    ResultWatch() {
        MgGameEvent::Result += Results::Delegator::Bind<&ResultWatch::_on>(this);
        MgGameEvent::SubGameResult += Duels::Delegator::Bind<&ResultWatch::_onDuel>(this);
    }
    ~ResultWatch() {
        MgGameEvent::Result -= Results::Delegator::Bind<&ResultWatch::_on>(this);
        MgGameEvent::SubGameResult -= Duels::Delegator::Bind<&ResultWatch::_onDuel>(this);
    }
    std::vector<std::string> results;

private:
    using Results = decltype(MgGameEvent::Result);
    using Duels = decltype(MgGameEvent::SubGameResult);
    void _on(const void* s, MgGameResultTypes type, int winner, const MgPlayer& player, int n) {
        std::string line;
        MgEventText::Append(line, s, type, winner, player, n);
        results.push_back(std::move(line));
    }
    void _onDuel(const void* s, MgSubGameResultTypes type, std::int64_t value) {
        std::string line = "duel";
        MgEventText::Append(line, s, type, value);
        results.push_back(std::move(line));
    }
};

// Seat 0 played on screen by the computer's rules as the headless table plays it (the double-up
// now and then), with the keys and taps of a player, the table's invariants checked after every
// engine call of the views.
class Autoplay : public ::testing::Test {
protected:
    explicit Autoplay(MgDesktopAdsSdk::ModeTypes ads = MgDesktopAdsSdk::ModeTypes::None)
        : h(options()) {
        MgTableScene::Options scene = MgTableRig::Options(h);
        scene.ads = ads;
        views = MgTableScene::Build(h.Root(), scene);
        // The review request's store page opens nothing here.
        MgApplication::SetUrlOpener([](const std::string&) { return true; });
        MgEngineCalls::Called += Calls::Delegator::Bind<&Autoplay::_onCalled>(this);
    }
    ~Autoplay() override {
        MgEngineCalls::Called -= Calls::Delegator::Bind<&Autoplay::_onCalled>(this);
        MgApplication::SetUrlOpener(nullptr);
    }
    static MgViewHarness::Options options() {
        MgViewHarness::Options o;
        o.seed = Seed;
        return o;
    }
    using Calls = decltype(MgEngineCalls::Called);
    void _onCalled(const void*, const char* name, MgEngineCalls::Args) {
        if (!MgEngineCalls::Nested()) checker.Called(name);
    }
    bool play(int games) {
        h.Frame();
        views.title->OnClick();
        return h.RunUntil(
            [&] {
                checker.Settle();
                if (const auto input = player.NextInput(h.game, h.runtime.Root()))
                    h.runtime.Inject(*input);
                return h.meter.GamesPlayed() >= games;
            },
            100000.0);
    }

    MgViewHarness h;
    MgTableScene::Views views;
    MgTableChecker checker{h.game, h.meter};
    MgComputerRulesPolicy policy;
    MgAutoplayKeys player{policy};

    bool called(const std::string& name) const {
        return std::any_of(h.Journal().begin(), h.Journal().end(),
                           [&](const auto& e) { return e.call && !e.nested && e.name == name; });
    }
};

TEST_F(Autoplay, ThreeHundredGamesThroughTheViewsKeepEveryRule) {
    ASSERT_TRUE(play(NumGames)) << "stalled after " << h.meter.GamesPlayed() << " games";
    checker.Finish();
    EXPECT_EQ(checker.NumViolations(), 0)
        << checker.Violations().front().call << ": " << checker.Violations().front().what;
    EXPECT_GT(checker.NumChecks(), NumGames * 20);
    EXPECT_EQ(h.game.NumIgnoredCalls(), 0);
    const std::vector<std::string> events = h.Events();
    for (const char* between : {"LevelUp", "Bankruptcy", "DialogJackpot", "RequestReview"})
        EXPECT_NE(std::find(events.begin(), events.end(), between), events.end()) << between;
    // Seat 0 chose between floor cards, went on and stopped, took the duel and its floor card,
    // all by its keys and taps.
    for (const char* answer :
         {"SelectCard", "Go", "Stop", "Wave", "ClickJackpot", "DoubleUp", "SubGame.PickCard"})
        EXPECT_TRUE(called(answer)) << answer;
}

// The advertisements shown: each panel is closed by a tap on its close button once it may
// close, and the rewarded ones earn their reward.
class AutoplayWithAdvertisements : public Autoplay {
protected:
    AutoplayWithAdvertisements() : Autoplay(MgDesktopAdsSdk::ModeTypes::Show) {}
};

TEST_F(AutoplayWithAdvertisements, ClosesEveryPanelAndKeepsEveryRule) {
    constexpr int games = 60;
    ASSERT_TRUE(play(games)) << "stalled after " << h.meter.GamesPlayed() << " games";
    checker.Finish();
    EXPECT_EQ(checker.NumViolations(), 0)
        << checker.Violations().front().call << ": " << checker.Violations().front().what;
    EXPECT_EQ(h.game.NumIgnoredCalls(), 0);
    const std::vector<std::string> events = h.Events();
    const auto shown = std::count(events.begin(), events.end(), "AdFullScreenContentOpened");
    EXPECT_GT(shown, games / 2);
    // Every panel but the one still counting down when the last game ended was closed.
    EXPECT_GE(std::count(events.begin(), events.end(), "AdFullScreenContentClosed"), shown - 1);
    EXPECT_TRUE(called("JackpotRewarded"));
    EXPECT_TRUE(called("BankruptcyRewarded"));
}

// The views draw from their own random stream, so the rules see the draws the headless table
// sees and the same seed ends every game alike (a chongtong finished or played on included: the
// question's yes plays on), the duels taken and their results too. The headless table is the
// one `matgo-sim` plays, with its own policy; advertisements are not loaded at either.
class AutoplayBesideTheHeadlessTable : public Autoplay {
protected:
    // Played before any table is on screen: the views hear every engine's events.
    static void SetUpTestSuite() {
        MgRandom::Seed(Seed);
        ResultWatch watch;
        MgHeadlessTable table;
        table.PlayGames(NumGames);
        headless = watch.results;
    }
    static inline std::vector<std::string> headless;
};

TEST_F(AutoplayBesideTheHeadlessTable, TheSameSeedEndsTheGamesAlike) {
    ResultWatch onScreen;
    ASSERT_TRUE(play(NumGames));
    ASSERT_LE(onScreen.results.size(), headless.size());
    for (std::size_t i = 0; i < onScreen.results.size(); ++i)
        ASSERT_EQ(onScreen.results[i], headless[i]) << "result " << i;
    // The screen stops at the last game's result; the headless table also plays its duel.
    for (std::size_t i = onScreen.results.size(); i < headless.size(); ++i)
        EXPECT_EQ(headless[i].rfind("duel", 0), 0u) << headless[i];
    EXPECT_NE(std::find_if(headless.begin(), headless.end(),
                           [](const std::string& r) { return r.rfind("duel", 0) == 0; }),
              headless.end());
}

}  // namespace
