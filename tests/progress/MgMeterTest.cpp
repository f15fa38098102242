/*
 * Checks the record of a player's games: credits moving between the player's stock and the
 * opponent's, the counts of wins and losses, and the trip to JSON text and back. Tests change an
 * MgMeter through its methods, then read single getters, the tuple from fields, or the whole text
 * from Save. loadText parses before it calls Load, so a record must first be JSON and then hold
 * values the game can use. A refused record leaves the defaults behind, not what the meter held
 * before.
 */
#include "progress/MgMeter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <tuple>

#include "progress/MgJsonObject.h"

namespace {

// Save is compared with this text as a whole, so the order of the members counts as well as their
// values. Both stocks start at 1000, which is where the sum of 2000 in the tests below comes from.
constexpr const char* defaultText =
    R"({"level":1,"comCredits":1000,"credits":1000,"biggestCredits":0,"gamesPlayed":0,)"
    R"("gamesWon":0,"gamesLost":0,"coinIn":0,"coinOut":0,"biggestWins":0,"streak":0,)"
    R"("longestStreak":0,"rateFinished":0,"lastWins":0,"signedIn":0})";

// Copies the values, so a tuple taken earlier is a snapshot that later changes do not touch. One
// test picks members by position (1 ComCredits, 2 Credits, 7 CoinIn), so a new getter belongs at
// the end.
auto fields(const MgMeter& m) {
    return std::make_tuple(m.Level(), m.ComCredits(), m.Credits(), m.BiggestCredits(),
                           m.GamesPlayed(), m.GamesWon(), m.GamesLost(), m.CoinIn(), m.CoinOut(),
                           m.BiggestWins(), m.Streak(), m.LongestStreak(), m.RateFinished(),
                           m.LastWins(), m.SignedIn());
}

// Text that is not JSON fails the test here. A mistyped record can therefore not pass for one that
// Load refused.
bool loadText(MgMeter& meter, const std::string& text) {
    const auto json = MgJsonObject::Parse(text);
    EXPECT_TRUE(json.has_value()) << text;
    return json && meter.Load(*json);
}

TEST(MgMeter, TheConstructorRegistersTheInstanceWithTheDefaults) {
    {
        MgMeter meter;
        EXPECT_EQ(MgMeter::Instance, &meter);
        EXPECT_EQ(meter.Save(), defaultText);
    }
    // The meter has gone out of scope, and its destructor must have cleared the pointer, which
    // would otherwise dangle.
    EXPECT_EQ(MgMeter::Instance, nullptr);
}

TEST(MgMeter, WinCreditsPaysAtMostWhatTheLosingSideHolds) {
    MgMeter meter;
    meter.SetCredits(300);
    // Only the 300 credits held can be paid: the opponent goes from 1000 to 1300 and CoinIn counts
    // 300, while LastWins keeps the -500 asked for.
    meter.WinCredits(-500);
    EXPECT_EQ(meter.Credits(), 0);
    EXPECT_EQ(meter.ComCredits(), 1300);
    EXPECT_EQ(meter.CoinIn(), 300);
    EXPECT_EQ(meter.LastWins(), -500);
    EXPECT_EQ(meter.BiggestWins(), 0);

    meter.SetCredits(1000);
    meter.SetComCredits(400);
    // The opponent holds 400 of the 900 asked for, so the player ends at 1000 + 400 = 1400.
    meter.WinCredits(900);
    EXPECT_EQ(meter.Credits(), 1400);
    EXPECT_EQ(meter.ComCredits(), 0);
    EXPECT_EQ(meter.CoinOut(), 400);
    EXPECT_EQ(meter.BiggestWins(), 900);  // the amount asked for, not the amount paid
    EXPECT_EQ(meter.BiggestCredits(), 1400);
    EXPECT_EQ(meter.LastWins(), 900);

    // A smaller win keeps the records; nothing is paid by a request of 0.
    meter.SetComCredits(5000);
    meter.WinCredits(100);
    EXPECT_EQ(meter.BiggestWins(), 900);
    // The highest stock is followed apart from the highest win: 1400 + 100 = 1500 is a new peak,
    // though a win of 100 is far from the 900 on record.
    EXPECT_EQ(meter.BiggestCredits(), 1500);
    const auto before = fields(meter);
    meter.WinCredits(0);
    EXPECT_EQ(meter.LastWins(), 0);
    EXPECT_EQ(meter.Credits(), std::get<2>(before));
    EXPECT_EQ(meter.ComCredits(), std::get<1>(before));
    EXPECT_EQ(meter.CoinIn(), std::get<7>(before));
}

TEST(MgMeter, WinCreditsKeepsTheStocksZeroSum) {
    MgMeter meter;
    // The player's stock runs 1250, 1180, 1180, 2000, 0, 1, 0, 300. The 4000 is cut to the 820 the
    // opponent has left, and the -9000 to the player's 2000.
    const std::int64_t amounts[] = {250, -70, 0, 4000, -9000, 1, -1, 300};
    for (const std::int64_t v : amounts) {
        meter.WinCredits(v);
        EXPECT_EQ(meter.Credits() + meter.ComCredits(), 2000) << v;
        EXPECT_GE(meter.Credits(), 0);
        EXPECT_GE(meter.ComCredits(), 0);
        // Ties the coin counters to what was really paid: they end at 1371 out and 2071 in, and
        // the difference of -700 is 300 - 1000.
        EXPECT_EQ(meter.CoinOut() - meter.CoinIn(), meter.Credits() - 1000);
    }
}

TEST(MgMeter, ExtremeAmountsNeitherWrapNorOverflow) {
    MgMeter meter;
    constexpr auto max = std::numeric_limits<std::int64_t>::max();
    constexpr auto min = std::numeric_limits<std::int64_t>::min();
    // The lowest 64-bit value has no positive counterpart, so working out the loss by plain
    // negation would overflow.
    meter.WinCredits(min);
    EXPECT_EQ(meter.Credits(), 0);
    EXPECT_EQ(meter.ComCredits(), 2000);
    // The two stocks add up to exactly MaxTotalCredits, so winning everything reaches that limit.
    // CoinOut is already at its maximum and must stay there instead of wrapping.
    ASSERT_TRUE(loadText(meter, R"({"credits":999999999999999000,"comCredits":1000,)"
                                R"("coinOut":9223372036854775807,"level":9999})"));
    meter.WinCredits(max);
    EXPECT_EQ(meter.Credits(), MgMeter::MaxTotalCredits);
    EXPECT_EQ(meter.ComCredits(), 0);
    EXPECT_EQ(meter.CoinOut(), max);
    // Stocks set beyond what a record may hold still move zero-sum: what a side has no room for
    // stays with the other.
    meter.SetCredits(max - 10);
    meter.SetComCredits(100);
    // The player has room for 10 more, so 10 of the 50 are paid and the opponent keeps 90. The
    // loss further down is the same case with the sides exchanged.
    meter.WinCredits(50);
    EXPECT_EQ(meter.Credits(), max);
    EXPECT_EQ(meter.ComCredits(), 90);
    meter.SetCredits(100);
    meter.SetComCredits(max - 10);
    meter.WinCredits(-50);
    EXPECT_EQ(meter.Credits(), 90);
    EXPECT_EQ(meter.ComCredits(), max);
    // The tables end at 9999: a level beyond would stake nothing and level up for ever.
    meter.AddLevel();
    EXPECT_EQ(meter.Level(), 9999);
}

TEST(MgMeter, StreaksCountRunsOfWins) {
    MgMeter meter;
    // The loaded streak is longer than the longest on record, which Load accepts. The next win
    // lifts both to 4.
    ASSERT_TRUE(loadText(meter, R"({"streak":3,"longestStreak":2,"gamesPlayed":10,"gamesWon":6})"));
    meter.Win();
    EXPECT_EQ(meter.Streak(), 4);
    EXPECT_EQ(meter.LongestStreak(), 4);
    EXPECT_EQ(meter.GamesWon(), 7);
    EXPECT_EQ(meter.GamesPlayed(), 11);
    meter.Lose();
    EXPECT_EQ(meter.Streak(), 0);
    EXPECT_EQ(meter.LongestStreak(), 4);
    EXPECT_EQ(meter.GamesLost(), 1);
    EXPECT_EQ(meter.GamesPlayed(), 12);
}

TEST(MgMeter, TheSmallOperationsSetTheirField) {
    MgMeter meter;
    meter.AddLevel();
    EXPECT_EQ(meter.Level(), 2);
    meter.Rate();
    EXPECT_EQ(meter.RateFinished(), 1);
    // SignedIn has three states: -1 while signing in, 1 when signed in and 0 when signed out.
    meter.SignInPending();
    EXPECT_EQ(meter.SignedIn(), -1);
    meter.SignIn();
    EXPECT_EQ(meter.SignedIn(), 1);
    meter.SignOut();
    EXPECT_EQ(meter.SignedIn(), 0);
    meter.SetDefault();
    EXPECT_EQ(meter.Save(), defaultText);
}

TEST(MgMeter, SaveThenLoadReproducesEveryField) {
    MgMeter meter;
    meter.AddLevel();
    meter.AddLevel();
    meter.SetComCredits(73000);
    meter.WinCredits(1200);
    meter.Win();
    meter.WinCredits(-300);
    meter.Lose();
    meter.Win();
    meter.Rate();
    meter.SignInPending();
    // Setting the stock directly is not a win, so biggestCredits stays at the 2200 reached by 1000
    // + 1200.
    meter.SetCredits(9000000000);
    const std::string text = meter.Save();
    // The opponent's 72100 is 73000 - 1200 + 300. The streak is 1 because the loss between the two
    // wins reset it.
    EXPECT_EQ(text, R"({"level":3,"comCredits":72100,"credits":9000000000,"biggestCredits":2200,)"
                    R"("gamesPlayed":3,"gamesWon":2,"gamesLost":1,"coinIn":300,"coinOut":1200,)"
                    R"("biggestWins":1200,"streak":1,"longestStreak":1,"rateFinished":1,)"
                    R"("lastWins":-300,"signedIn":-1})");

    MgMeter other;
    ASSERT_TRUE(loadText(other, text));
    EXPECT_EQ(fields(other), fields(meter));
}

TEST(MgMeter, LoadTakesDefaultsForMissingMembersAndIgnoresUnknownOnes) {
    MgMeter meter;
    // Moves the meter off its defaults, so that loading "{}" has something to reset.
    meter.WinCredits(500);
    ASSERT_TRUE(loadText(meter, "{}"));
    EXPECT_EQ(meter.Save(), defaultText);
    ASSERT_TRUE(loadText(meter, R"({"credits":5,"extra":"x","nested":{"level":"9"}})"));
    EXPECT_EQ(meter.Credits(), 5);
    // The "level" inside the nested object is not the record's own, so the default of 1 stands.
    EXPECT_EQ(meter.Level(), 1);
    EXPECT_EQ(meter.ComCredits(), 1000);
}

TEST(MgMeter, TheEdgesOfWhatTheGameCanReachStillLoad) {
    MgMeter meter;
    // lastWins may be negative down to the lowest 64-bit value, since it holds the amount asked
    // for and a loss is below zero.
    ASSERT_TRUE(loadText(meter, R"({"level":9999,"credits":0,"comCredits":0,"signedIn":-1,)"
                                R"("rateFinished":1,"lastWins":-9223372036854775808})"));
    EXPECT_EQ(meter.Level(), 9999);
    EXPECT_EQ(meter.LastWins(), std::numeric_limits<std::int64_t>::min());
    ASSERT_TRUE(loadText(meter, R"({"credits":999999999999999000,"comCredits":1000})"));
    EXPECT_EQ(meter.Credits() + meter.ComCredits(), MgMeter::MaxTotalCredits);
}

TEST(MgMeter, ARecordWithMembersItCannotUseGivesTheDefaults) {
    // One unusable member spoils the whole record: the row with level 5 and an object for credits
    // must not leave the level at 5. The sum limit is exact, as 999999999999999000 + 1001 is one
    // too many.
    const char* records[] = {
        R"({"credits":"5000"})",
        R"({"level":2.0})",
        R"({"level":0})",
        R"({"level":-4})",
        R"({"gamesWon":2147483648})",  // wider than the field
        R"({"credits":9223372036854775808})",
        R"({"signedIn":true})",
        R"({"coinIn":null})",
        R"({"streak":[1]})",
        R"({"level":5,"credits":{"v":1}})",
        // Values the game cannot reach: past the tables' last level, below zero, a sum of the
        // two credit stocks beyond 64 bits, flags out of their range.
        R"({"level":10000})",
        R"({"level":2147483647})",
        R"({"credits":-1})",
        R"({"comCredits":-9223372036854775808})",
        R"({"credits":9223372036854775000,"comCredits":9223372036854775000})",
        // No room left above them for the game's payments and refills.
        R"({"credits":9223372036854775807,"comCredits":0})",
        R"({"credits":999999999999999000,"comCredits":1001})",
        R"({"biggestCredits":-1})",
        R"({"gamesPlayed":-1})",
        R"({"gamesWon":-2147483648})",
        R"({"gamesLost":-1})",
        R"({"coinIn":-5})",
        R"({"coinOut":-5})",
        R"({"biggestWins":-1})",
        R"({"streak":-1})",
        R"({"longestStreak":-1})",
        R"({"rateFinished":2})",
        R"({"signedIn":2})",
        R"({"signedIn":-2})",
    };
    for (const char* record : records) {
        MgMeter meter;
        // Without this change a meter that Load had left alone would also match the defaults, and
        // the check on Save would prove nothing.
        meter.WinCredits(700);
        EXPECT_FALSE(loadText(meter, record)) << record;
        EXPECT_EQ(meter.Save(), defaultText) << record;
    }
}

}  // namespace
