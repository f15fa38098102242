#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/MgRandom.h"
#include "events/MgEngineCalls.h"
#include "events/MgEventText.h"
#include "events/MgGameEvent.h"
#include "platform/MgApplication.h"
#include "platform/MgInputEvent.h"
#include "scene/MgCardTextures.h"
#include "scene/MgTableScene.h"
#include "sim/MgComputerRulesPolicy.h"
#include "sim/MgHeadlessTable.h"
#include "sim/MgTableChecker.h"
#include "support/MgViewHarness.h"
#include "table/MgAutoplayKeys.h"
#include "ui/MgUiTitle.h"

namespace {

constexpr std::uint64_t Seed = 7;
constexpr int NumGames = 300;

// Every game's result as the Result event tells it, one line a game.
class ResultWatch {
public:
    ResultWatch() { MgGameEvent::Result += Results::Delegator::Bind<&ResultWatch::_on>(this); }
    ~ResultWatch() { MgGameEvent::Result -= Results::Delegator::Bind<&ResultWatch::_on>(this); }
    std::vector<std::string> results;

private:
    using Results = decltype(MgGameEvent::Result);
    void _on(const void* s, MgGameResultTypes type, int winner, const MgPlayer& player, int n) {
        std::string line;
        MgEventText::Append(line, s, type, winner, player, n);
        results.push_back(std::move(line));
    }
};

// Seat 0 played on screen by the computer's rules (the double-up declined), typed in with the
// keys, the table's invariants checked after every engine call of the views.
class Autoplay : public ::testing::Test {
protected:
    Autoplay() : h(options()) {
        static MgCardTextures cards(0.2f);
        MgTableScene::Options scene;
        scene.store = &h.store;
        scene.warmUp = false;
        scene.createEngines = false;
        scene.cards = &cards;
        views = MgTableScene::Build(h.Root(), scene);
        // The review request's store page opens nothing here.
        MgApplication::SetUrlOpener("true");
        MgEngineCalls::Called += Calls::Delegator::Bind<&Autoplay::_onCalled>(this);
    }
    ~Autoplay() override {
        MgEngineCalls::Called -= Calls::Delegator::Bind<&Autoplay::_onCalled>(this);
        MgApplication::SetUrlOpener("xdg-open");
    }
    static MgViewHarness::Options options() {
        MgViewHarness::Options o;
        o.seed = Seed;
        return o;
    }
    using Calls = decltype(MgEngineCalls::Called);
    void _onCalled(const void*, const char* name, MgEngineCalls::Args) {
        if (MgEngineCalls::Nested()) return;
        _checkLastCall();
        _lastCall = name;
    }
    void _checkLastCall() {
        if (_lastCall != nullptr) checker.AfterCall(_lastCall);
        _lastCall = nullptr;
    }
    bool play(int games) {
        h.Frame();
        views.title->OnClick();
        return h.RunUntil(
            [&] {
                _checkLastCall();
                if (const auto key = player.NextKey(h.game)) {
                    MgInputEvent e;
                    e.type = MgInputEvent::Types::Key;
                    e.key = *key;
                    h.runtime.Inject(e);
                }
                return h.meter.GamesPlayed() >= games;
            },
            100000.0);
    }

    MgViewHarness h;
    MgTableScene::Views views;
    MgTableChecker checker{h.game, h.meter};
    MgComputerRulesPolicy policy{0.0f};
    MgAutoplayKeys player{policy};
    const char* _lastCall = nullptr;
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
    // Seat 0 chose between floor cards, went on and stopped, all by its keys.
    for (const char* answer : {"SelectCard", "Go", "Stop", "Wave", "ClickJackpot"})
        EXPECT_TRUE(std::any_of(h.Journal().begin(), h.Journal().end(), [&](const auto& e) {
            return e.call && !e.nested && e.name == answer;
        })) << answer;
}

// The views draw from their own random stream, so the rules see the draws the headless table
// sees and the same seed ends every game alike (a chongtong finished or played on included: the
// question's yes plays on).
class AutoplayBesideTheHeadlessTable : public Autoplay {
protected:
    // Played before any table is on screen: the views hear every engine's events.
    static void SetUpTestSuite() {
        MgRandom::Seed(Seed);
        MgComputerRulesPolicy same(0.0f);
        ResultWatch watch;
        MgHeadlessTable table({}, &same);
        table.PlayGames(NumGames);
        headless = watch.results;
    }
    static inline std::vector<std::string> headless;
};

TEST_F(AutoplayBesideTheHeadlessTable, TheSameSeedEndsTheGamesAlike) {
    ResultWatch onScreen;
    ASSERT_TRUE(play(NumGames));
    ASSERT_EQ(onScreen.results.size(), headless.size());
    for (std::size_t i = 0; i < headless.size(); ++i)
        ASSERT_EQ(onScreen.results[i], headless[i]) << "game " << i;
}

}  // namespace
