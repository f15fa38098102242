#include "sim/MgTableChecker.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/MgRandom.h"
#include "sim/MgHeadlessTable.h"

namespace {

struct Stop {};

// A seeded table with the checker on its hook; `fault` may break the state after one engine call
// (the n-th TakeCards of the run), just before the checker looks at it. Play then stops, since a
// broken state is no state to play on.
struct CheckedTable {
    using Fault = std::function<void(MgHeadlessTable&)>;

    explicit CheckedTable(Fault fault = {}, int atTake = 5) : _fault(std::move(fault)) {
        MgRandom::Seed(11);
        checker.SetSeed(11);
        table.SetCallHook([this, atTake](const char* call) {
            const bool now = _fault && std::string(call) == "TakeCards" && ++_takes == atTake;
            if (now) _fault(table);
            checker.AfterCall(call);
            if (now) throw Stop{};
        });
    }

    // As the simulator drives it: the checker is told how many games were asked for.
    void Play(int games) {
        try {
            for (int i = 0; i < games; ++i) {
                checker.SetGamesAsked(i + 1);
                table.PlayGame();
            }
        } catch (const Stop&) {
        }
    }

    MgHeadlessTable table;
    MgTableChecker checker{table.Context(), table.Meter()};

private:
    Fault _fault;
    int _takes = 0;
};

TEST(MgTableCheckerTest, SoundGamesPassEveryCheck) {
    CheckedTable t;
    EXPECT_EQ(t.table.PlayGames(150), 150);
    t.checker.Finish();
    EXPECT_EQ(t.checker.NumViolations(), 0);
    EXPECT_EQ(t.checker.NumGames(), 150);
    EXPECT_GT(t.checker.NumChecks(), 150 * 20);
}

TEST(MgTableCheckerTest, EachKindOfFaultIsCaughtAndNamed) {
    struct Case {
        const char* name;
        CheckedTable::Fault fault;
        const char* expected;
    };
    const Case cases[] = {
        {"a card copied into a hand",
         [](MgHeadlessTable& t) {
             t.Context().Player(0).Hand().Hands.push_back(t.Context().Deck()[0]);
         },
         "in the deck and in seat 0's hand"},
        {"a card lost",
         [](MgHeadlessTable& t) {
             auto& hands = t.Context().Player(1).Hand().Hands;
             if (!hands.empty()) hands.pop_back();
         },
         "is nowhere"},
        {"a placeholder among the captured cards",
         [](MgHeadlessTable& t) { t.Context().Player(1).Hand().Pees.push_back(60); },
         "placeholder 60 in seat 1's pees"},
        {"a card index out of range",
         [](MgHeadlessTable& t) { t.Context().Player(0).Hand().Tees.push_back(-1); },
         "card -1 in seat 0's ribbons"},
        {"a capture not scored",
         [](MgHeadlessTable& t) {
             auto& hand = t.Context().Player(0).Hand();
             hand.Pees.push_back(hand.Hands.back());
             hand.Hands.pop_back();
         },
         "seat 0's score is stale"},
        {"credits made from nothing",
         [](MgHeadlessTable& t) { t.Meter().SetComCredits(t.Meter().ComCredits() + 5); },
         "credits changed by 5 without a refill or level-up"},
        {"a call the engine ignores", [](MgHeadlessTable& t) { t.Context().PickCard(63); },
         "the engine ignored the call"},
    };
    for (const Case& c : cases) {
        CheckedTable t(c.fault);
        t.Play(3);
        ASSERT_GE(t.checker.NumViolations(), 1) << c.name;
        const MgTableChecker::Violation& v = t.checker.Violations().front();
        EXPECT_NE(v.what.find(c.expected), std::string::npos) << c.name << ": " << v.what;
        EXPECT_EQ(v.call, "TakeCards") << c.name;
        EXPECT_EQ(v.seed, 11u) << c.name;
        EXPECT_LE(t.checker.Violations().size(), MgTableChecker::NumKept);
    }
}

TEST(MgTableCheckerTest, AShortRunEndingWithTheNextGameDealtIsSound) {
    // Before the sixth game the answer to a result deals the next game at once; the run ends
    // there, and that game was never asked for.
    for (int games = 1; games <= 6; ++games) {
        CheckedTable t;
        t.Play(games);
        t.checker.Finish();
        EXPECT_EQ(t.checker.NumViolations(), 0)
            << games << " games: " << t.checker.Violations().front().what;
    }
}

TEST(MgTableCheckerTest, AViolationNamesTheGamesThatReproduceIt) {
    // A fault in a turn of a later game: as many games as that one find it again.
    CheckedTable inTurn(
        [](MgHeadlessTable& t) { t.Meter().SetComCredits(t.Meter().ComCredits() + 5); }, 50);
    inTurn.Play(10);
    ASSERT_GE(inTurn.checker.NumViolations(), 1);
    const auto& v = inTurn.checker.Violations().front();
    EXPECT_GT(v.game, 0);
    EXPECT_EQ(v.gamesAsked, v.game + 1);

    // A deal that comes with the answer to the first game's result belongs to the second game
    // but is met by a run of one.
    MgRandom::Seed(11);
    MgHeadlessTable table;
    MgTableChecker checker(table.Context(), table.Meter());
    bool broken = false;
    table.SetCallHook([&](const char* call) {
        if (!broken && std::string(call) == "NewGame" && checker.NumGames() == 2) {
            table.Meter().SetComCredits(table.Meter().ComCredits() + 5);
            broken = true;
        }
        checker.AfterCall(call);
    });
    checker.SetGamesAsked(1);
    table.PlayGame();
    ASSERT_TRUE(broken);
    ASSERT_EQ(checker.NumViolations(), 1);
    EXPECT_EQ(checker.Violations().front().game, 1);
    EXPECT_EQ(checker.Violations().front().gamesAsked, 1);
}

TEST(MgTableCheckerTest, AGameLeftRunningIsReportedAtTheEnd) {
    CheckedTable t([](MgHeadlessTable&) {});  // stops in the middle of the first game
    t.Play(1);
    EXPECT_EQ(t.checker.NumViolations(), 0);
    t.checker.Finish();
    ASSERT_EQ(t.checker.NumViolations(), 1);
    EXPECT_EQ(t.checker.Violations().front().what, "the last game never reached Result");
}

}  // namespace
