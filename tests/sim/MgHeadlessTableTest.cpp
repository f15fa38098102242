/*
 * Plays whole games without a screen and checks that the table, the engine and the records agree.
 * A call hook looks at the state around the engine calls by name, counters sum up what happened,
 * and policies stand in for the user's decisions. Random draws come from a shared seed, which each
 * test sets before it builds its table, so a run can be repeated. The record tests hand the table
 * a store that outlives it and open a second table on it.
 */
#include "sim/MgHeadlessTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "core/MgMemoryKeyValueStore.h"
#include "core/MgRandom.h"
#include "engine/MgGameContextRig.h"
#include "progress/MgCrypto.h"
#include "progress/MgRecordKey.h"
#include "progress/MgRecovery.h"
#include "sim/MgPileScore.h"

namespace {

// Where every card lies after an engine call, and whether the seats' scores are current.
std::string Inconsistency(const MgGameContext& game) {
    // Counts how often each card index is found over the deck, the floor piles, the captured piles
    // and the hands.
    std::array<int, MgCardAttribs::NumCards> seen{};
    auto count = [&](const std::vector<int>& cards) {
        for (int card : cards)
            ++seen[card];
    };
    for (int card : game.Deck())
        ++seen[card];
    for (const auto& pile : game.Badaks())
        count(pile);
    for (int seat = 0; seat < 2; ++seat) {
        const MgHand& hand = game.Player(seat).Hand();
        for (const auto* pile : {&hand.Gwangs, &hand.Mungs, &hand.Tees, &hand.Pees}) {
            // Indices from 51 up are placeholders. They may be in a hand but must not reach a
            // captured pile.
            for (int card : *pile)
                if (card >= 51) return "a placeholder among the captured cards";
            count(*pile);
        }
        count(hand.Hands);
        // One scratch seat, assigned over and over, so that checking costs no allocations.
        static MgPlayer fresh(0);
        const MgPlayer& live = game.Player(seat);
        // Copying first gives the scratch seat all of the live seat's state; then the score is
        // worked out afresh from the piles. Any difference means the live score was not updated
        // after the cards moved.
        fresh = live;
        fresh.TakeScore(
            MgPileScore::Of(hand, {static_cast<int>(live.Waves().size()), live.NumGoes(),
                                   live.NumBombs(), live.IsChongtongFinished()}));
        if (fresh.BasicScore() != live.BasicScore() || fresh.Score() != live.Score() ||
            fresh.FinalScore() != live.FinalScore() || fresh.NumPees() != live.NumPees() ||
            fresh.ScoreDetails() != live.ScoreDetails())
            return "seat " + std::to_string(seat) + " has a stale score";
    }
    // A count of 0 is a lost card, 2 a duplicated one; both are reported by the same message.
    for (int card = 0; card < MgCardAttribs::NumDeckCards; ++card)
        if (seen[card] != 1)
            return "card " + std::to_string(card) + " lies in " + std::to_string(seen[card]) +
                   " places";
    // Placeholders need not be in play at all, so only a second copy is a fault.
    for (int card = 51; card < MgCardAttribs::NumCards; ++card)
        if (seen[card] > 1) return "placeholder " + std::to_string(card) + " is twice in play";
    // An empty text means that everything agrees.
    return {};
}

TEST(MgHeadlessTableTest, EveryCallKeepsTheCardsTheScoresAndTheCreditsConsistent) {
    MgRandom::Seed(1);
    MgHeadlessTable table;
    const MgMeter& meter = table.Meter();
    std::int64_t total = meter.Credits() + meter.ComCredits();
    std::vector<std::string> faults;
    int lastIgnored = 0;
    table.SetCallHook([&](const char* call) {
        const std::string name = call;
        const MgGameContext& game = table.Context();
        // The counter only tells that some call was ignored. Remembering its last value pins the
        // fault on the call that raised it and reports it once.
        if (game.NumIgnoredCalls() != lastIgnored) {
            faults.push_back(name + " was ignored");
            lastIgnored = game.NumIgnoredCalls();
        }
        // The cards are checked only outside the sub-games and while the floor has its twelve
        // piles.
        if (name.rfind("SubGame.", 0) != 0 && game.Badaks().size() == 12) {
            if (const std::string fault = Inconsistency(game); !fault.empty())
                faults.push_back(name + ": " + fault);
        }
        // Credits only change hands, except for refills and a new, richer opponent.
        const std::int64_t now = meter.Credits() + meter.ComCredits();
        // What one side wins the other loses, so the sum stays the same. The three named calls may
        // bring in new credits.
        if (now != total && name != "NewGame" && name != "ClickBankruptcy" &&
            name != "SubGame.ClickResultOk")
            faults.push_back(name + " made or lost " + std::to_string(now - total) + " credits");
        // Taking the new sum as the base keeps one wrong payment from being reported again at
        // every later call.
        total = now;
    });
    const int games = 1000;
    EXPECT_EQ(table.PlayGames(games), games);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults, the first: " << faults.front();

    const MgTableCounters& c = table.Counters();
    EXPECT_EQ(c.stalls, 0);
    EXPECT_EQ(c.games, games);
    // Each game must end in exactly one of the four ways, neither uncounted nor counted twice.
    EXPECT_EQ(c.wins + c.losses + c.draws + c.voids, c.games);
    EXPECT_LE(c.turns, 30 * c.games);
    EXPECT_EQ(table.Context().NumIgnoredCalls(), 0);
    EXPECT_EQ(meter.GamesPlayed(), games);
    EXPECT_EQ(meter.GamesWon(), c.wins);
    // Over this many games every kind of play comes up.
    for (std::int64_t n : {c.shakes, c.bombs, c.bbucks, c.jjocks, c.ddadaks, c.sweeps, c.bonusPlays,
                           c.goes, c.stops, c.mung2Pees, c.gobaks, c.pibaks, c.gwangbaks,
                           c.bigGames, c.doubleUps, c.choices, c.firstTurnPayments[1]})
        EXPECT_GT(n, 0);
}

// Folds a long event text into one number: xor a byte, multiply, let it wrap at 64 bits. Each step
// depends on the last, so order counts too. The pinned value below holds only for these two
// constants.
std::uint64_t Fnv(const std::string& text) {
    std::uint64_t hash = 1469598103934665603ull;
    for (unsigned char ch : text)
        hash = (hash ^ ch) * 1099511628211ull;
    return hash;
}

std::string EventsOfSeededGames(std::uint64_t seed, int games) {
    // Seeded before the table exists, so that draws made while building it are repeatable as well.
    MgRandom::Seed(seed);
    MgHeadlessTable table;
    MgEventLog log;
    table.PlayGames(games);
    return log.Joined();
}

TEST(MgHeadlessTableTest, ASeedReplaysTheSameGames) {
    const std::string first = EventsOfSeededGames(2024, 3);
    EXPECT_EQ(EventsOfSeededGames(2024, 3), first);
    EXPECT_NE(EventsOfSeededGames(2025, 3), first);
    // Pinned: a change to the rules or to the order of the calls shows here.
    EXPECT_EQ(first.substr(0, first.find('\n')),
              "NewGame 0 [6,5,12,37][49,39,13,18,17][27,38,3,11,7][34,16,47,48][25,26,1,15,24]"
              "[45,0,19,22,21]");
    // The first line shows a different deal, the line count a missing or extra event, and the hash
    // any other difference.
    EXPECT_EQ(std::count(first.begin(), first.end(), '\n'), 369);
    EXPECT_EQ(Fnv(first), 11688630828293532884ull);
}

// The computer's rules, except that it never goes, never shakes and always doubles up; it
// counts what it was asked.
class CountingPolicy : public MgComputerRulesPolicy {
public:
    int handCards = 0, shakes = 0, goStops = 0, doubleUps = 0, duelCards = 0;
    int ChooseHandCard(const MgGameContext& game) override {
        ++handCards;
        return MgComputerRulesPolicy::ChooseHandCard(game);
    }
    bool Shake(const MgGameContext&, int) override {
        ++shakes;
        return false;
    }
    bool Go(const MgGameContext&, int, std::int64_t, bool) override {
        ++goStops;
        return false;
    }
    bool DoubleUp(const MgGameContext&, std::int64_t) override {
        ++doubleUps;
        return true;
    }
    int ChooseDuelCard(const std::vector<int>& floor) override {
        ++duelCards;
        return MgComputerRulesPolicy::ChooseDuelCard(floor);
    }
};

TEST(MgHeadlessTableTest, TheUsersDecisionsComeFromThePolicy) {
    MgRandom::Seed(8);
    // The table gets only a pointer, so the policy is declared first and outlives it.
    CountingPolicy policy;
    MgHeadlessTable table({}, &policy);
    int userWaves = 0, userGoes = 0;
    table.SetCallHook([&](const char* call) {
        if (std::strcmp(call, "TakeCards") == 0) {
            // Keeps the highest value seen at any TakeCards, so a single shake or go in any of the
            // games would show at the end.
            userWaves =
                std::max(userWaves, static_cast<int>(table.Context().Player(0).Waves().size()));
            userGoes = std::max(userGoes, table.Context().Player(0).NumGoes());
        }
    });
    EXPECT_EQ(table.PlayGames(300), 300);
    const MgTableCounters& c = table.Counters();
    EXPECT_GT(policy.handCards, 300 * 5);
    EXPECT_GT(policy.shakes, 0);
    // The policy was asked and refused each time; a wave here would mean the table had ignored its
    // answer.
    EXPECT_EQ(userWaves, 0);
    EXPECT_GT(policy.goStops, 0);
    EXPECT_EQ(userGoes, 0);
    EXPECT_EQ(policy.doubleUps, c.doubleUps);  // asked after every paid win, and taken
    EXPECT_GT(c.doubleUps, 0);
    std::int64_t duels = 0;
    for (std::int64_t n : c.duelResults)
        duels += n;
    // One card is chosen for each duel, so the results and the questions must come to the same
    // number.
    EXPECT_EQ(duels, policy.duelCards);
    EXPECT_GE(duels, c.doubleUps);  // a drawn duel is dealt again
    EXPECT_EQ(c.stalls, 0);
    EXPECT_EQ(table.Context().NumIgnoredCalls(), 0);
}

TEST(MgHeadlessTableTest, TheRecordsAreKeptInTheStoreAsTheGameKeepsThem) {
    MgRandom::Seed(4);
    MgMemoryKeyValueStore store;
    std::int64_t credits = 0;
    {
        // The scope ends this table before the next one opens, so only the store carries anything
        // over.
        MgHeadlessTable table({.keepRecords = true, .store = &store});
        ASSERT_NE(table.Recovery(), nullptr);
        table.PlayGames(20);
        credits = table.Meter().Credits();
        EXPECT_NE(store.GetString("Meter"), "");
    }
    // A new table on the same store starts from the record.
    MgHeadlessTable again({.keepRecords = true, .store = &store});
    EXPECT_EQ(again.Meter().GamesPlayed(), 20);
    EXPECT_EQ(again.Meter().Credits(), credits);

    MgHeadlessTable unrecorded({.keepRecords = false});
    EXPECT_EQ(unrecorded.Recovery(), nullptr);
    // Without records there is no recovery object, and play must not depend on one.
    EXPECT_EQ(unrecorded.PlayGames(5), 5);
}

TEST(MgHeadlessTableTest, AtTheTablesLastLevelTheOpponentIsRefilledAtThatLevel) {
    // A broke opponent at the last level: the next level would stake nothing and level up for
    // ever, one save each.
    MgRandom::Seed(4);
    MgMemoryKeyValueStore store;
    // Encrypted with the record key, as the table expects to find it in the store.
    store.SetString("Meter", *MgCrypto::Encrypt(R"({"level":9999,"comCredits":0,"credits":5000})",
                                                MgRecordKey::Key));
    MgHeadlessTable table({.keepRecords = true, .store = &store});
    // Shows that the prepared record was really read; without it the checks below would say
    // nothing about the last level.
    ASSERT_EQ(table.Meter().Level(), 9999);
    EXPECT_EQ(table.PlayGames(20), 20);
    EXPECT_EQ(table.Counters().stalls, 0);
    EXPECT_EQ(table.Meter().Level(), 9999);
    EXPECT_GT(table.Meter().ComCredits(), 0);
    // At most one level-up a game. A table that kept levelling up in search of a solvent opponent
    // would go far past this.
    EXPECT_LE(table.Counters().levelUps, 20);
}

TEST(MgHeadlessTableTest, GamesWhoseSaveWasNotKeptAreCounted) {
    class FullStore : public MgMemoryKeyValueStore {
    public:
        bool SetString(std::string_view key, std::string_view value) override {
            // Every attempt uses up one unit, refused or not. Starting from 0 the first write is
            // refused and room drops to -1, so all later ones are refused until it is set again.
            return room-- > 0 && MgMemoryKeyValueStore::SetString(key, value);
        }
        int room = 0;
    };
    MgRandom::Seed(4);
    FullStore store;
    MgHeadlessTable table({.keepRecords = true, .store = &store});
    table.PlayGames(3);
    EXPECT_EQ(table.Counters().unsavedGames, 3);
    store.room = 1000;
    table.PlayGames(3);
    // Still 3: the count keeps the earlier failures and the three new games were saved.
    EXPECT_EQ(table.Counters().unsavedGames, 3);
    // The record kept at last holds every game, the unsaved ones too.
    MgHeadlessTable again({.keepRecords = true, .store = &store});
    // 3 unsaved and 3 saved games make 6, because each save writes the running totals and not just
    // the last game.
    EXPECT_EQ(again.Meter().GamesPlayed(), 6);
}

}  // namespace

namespace {

// Answers the game cannot take: a card nobody holds, a floor card that is not offered.
class ImpossiblePolicy : public MgComputerRulesPolicy {
public:
    int ChooseHandCard(const MgGameContext&) override { return 63; }
    int ChooseFloorCard(const MgGameContext&, int, int) override { return -1; }
    int ChooseDuelCard(const std::vector<int>&) override { return 63; }
    // Accepts every double-up, so that the impossible duel card is asked for as well.
    bool DoubleUp(const MgGameContext&, std::int64_t) override { return true; }
};

TEST(MgHeadlessTableTest, APolicysImpossibleAnswerDoesNotStopTheTable) {
    MgRandom::Seed(6);
    ImpossiblePolicy policy;
    MgHeadlessTable table({.keepRecords = false}, &policy);
    EXPECT_EQ(table.PlayGames(50), 50);
    EXPECT_EQ(table.Counters().stalls, 0);
    // More than five refused answers a game on average, each counted as a fault while the game
    // played on.
    EXPECT_GT(table.Counters().policyFaults, 50 * 5);
    // The engine ignored no call, so the impossible answers were caught before they reached it.
    EXPECT_EQ(table.Context().NumIgnoredCalls(), 0);
}

}  // namespace
