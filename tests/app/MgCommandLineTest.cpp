/*
 * Checks what MgCommandLine::Parse returns: filled-in options for arguments it accepts, or an
 * empty result and a reason in the error string for those it refuses. The tests cover both
 * spellings of a value, the defaults, a table of refusals and the usage text. Each parses its own
 * list, so none depends on another.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/MgCommandLine.h"

namespace {

using Args = std::vector<std::string>;

TEST(CommandLine, ValuesAreReadAsSeparateOrJoinedArguments) {
    std::string error;
    // Both spellings are mixed in one list: --frames takes the argument after it, --seed carries
    // its value behind the equals sign. The space in "a b.png" must survive, as a value is not
    // split again.
    const auto o = MgCommandLine::Parse(
        {"--headless", "--frames", "120", "--screenshot=a b.png", "--seed=18446744073709551615",
         "--data-dir", "/tmp/x", "--window", "720x1280", "--ads=fail"},
        &error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->frames, 120);
    EXPECT_EQ(o->screenshot, "a b.png");
    // This is 2^64 - 1, the largest unsigned 64-bit value, so reading the seed through a signed or
    // floating type would fail here.
    EXPECT_EQ(o->seed, 18446744073709551615ull);
    EXPECT_EQ(o->dataDir, "/tmp/x");
    EXPECT_EQ(o->windowWidth, 720);
    EXPECT_EQ(o->windowHeight, 1280);
    EXPECT_EQ(o->ads, "fail");
}

// Joined by the equals sign, "-odd" cannot be mistaken for an option; the refusals below hold the
// separate form, where --data-dir followed by --headless counts as a missing directory. The
// capitals of "-Shot.PNG" also show that the ending is accepted in upper case.
TEST(CommandLine, AValueStartingWithADashIsTakenOnlyAfterAnEqualsSign) {
    std::string error;
    const auto o = MgCommandLine::Parse({"--data-dir=-odd", "--screenshot=-Shot.PNG"}, &error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->dataDir, "-odd");
    EXPECT_EQ(o->screenshot, "-Shot.PNG");
}

TEST(CommandLine, DefaultsAreAWindowOfPortraitPointsRunningUntilClosed) {
    // The error pointer may be null when the arguments are good.
    const auto o = MgCommandLine::Parse({}, nullptr);
    ASSERT_TRUE(o);
    EXPECT_FALSE(o->headless);
    // Zero stands for no frame limit; it comes only from the default, since "--frames 0" is
    // refused below.
    EXPECT_EQ(o->frames, 0);
    // An absent seed is kept apart from every number, 0 included.
    EXPECT_FALSE(o->seed);
    EXPECT_EQ(o->windowWidth, 540);
    EXPECT_EQ(o->windowHeight, 960);
    EXPECT_EQ(o->ads, "none");
}

TEST(CommandLine, BadArgumentsAreRefusedWithTheirReason) {
    // Each row pairs a list with a fragment its message must contain, so the wording around it may
    // change. The row with -h and --help shows that the short form counts as the same option, and
    // "shot.png.txt" that .png must come last.
    const struct {
        Args args;
        const char* mentions;
    } cases[] = {
        {{"--frames"}, "--frames needs a number of frames"},
        {{"--frames", "--headless"}, "--frames needs a number of frames"},
        {{"--data-dir", "--headless"}, "--data-dir needs a directory"},
        {{"--screenshot", "--headless"}, "--screenshot needs a file name"},
        {{"--screenshot", "-h"}, "--screenshot needs a file name"},
        {{"--seed", "--frames", "3"}, "--seed needs a number"},
        {{"--window"}, "--window needs a size"},
        {{"--screenshot", "shot.jpg"}, "ending in .png, not \"shot.jpg\""},
        {{"--screenshot=png"}, "ending in .png"},
        {{"--screenshot", "shot.png.txt"}, "ending in .png"},
        {{"--seed", "1", "--seed", "2"}, "--seed is given twice"},
        {{"--data-dir=/a", "--data-dir", "/b"}, "--data-dir is given twice"},
        {{"--headless", "--headless"}, "--headless is given twice"},
        {{"-h", "--help"}, "--help is given twice"},
        {{"--bogus=3"}, "unknown argument \"--bogus=3\""},
        {{"--games", "3"}, "give --headless --autoplay"},
        {{"--headless", "--games", "3"}, "give --headless --autoplay"},
        {{"--headless", "--autoplay", "--games", "0"}, "--games needs a whole number"},
        {{"--headless", "--autoplay", "--games", "2", "--frames", "9"}, "give one"},
        {{"--headless", "--autoplay", "--json"}, "--json prints the summary of --games"},
        {{"--frames", "0"}, "--frames"},
        {{"--frames", "-1"}, "--frames"},
        {{"--frames", "3.5"}, "--frames"},
        {{"--frames", "99999999999999999999"}, "--frames"},
        {{"--seed", "-1"}, "not \"-1\""},
        {{"--seed", ""}, "--seed"},
        {{"--window", "540"}, "--window"},
        {{"--window", "100x960"}, "--window"},
        {{"--window", "x960"}, "--window"},
        {{"--window", "540x960 "}, "--window"},
        {{"--data-dir="}, "--data-dir"},
        {{"--help=1"}, "takes no value"},
        {{"-x"}, "unknown argument \"-x\""},
        {{"game.sav"}, "unknown argument"},
        {{"--ads"}, "--ads needs show, none or fail"},
        {{"--ads", "Show"}, "not \"Show\""},
        {{"--replay"}, "--replay needs a game's number"},
        {{"--replay", "0"}, "--replay needs a game's number from the history, 1 or more"},
        {{"--replay", "2x"}, "not \"2x\""},
        {{"--replay", "3", "--autoplay"}, "goes with neither --autoplay nor --gallery"},
    };
    for (const auto& c : cases) {
        // A fresh string for each row, so an earlier row's message cannot satisfy a later one.
        std::string error;
        // Printing args[0] needs at least one argument in every row.
        EXPECT_FALSE(MgCommandLine::Parse(c.args, &error)) << c.args[0];
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
}

TEST(CommandLine, UsageNamesEveryOption) {
    const std::string usage = MgCommandLine::Usage();
    // A name may stand anywhere in the text, so order and layout are free; the failure prints the
    // one not found.
    for (const char* option : {"--help", "--version", "--headless", "--frames", "--screenshot",
                               "--seed", "--data-dir", "--window", "--ads", "--replay"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

}  // namespace
