#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/MgCommandLine.h"

namespace {

using Args = std::vector<std::string>;

TEST(CommandLine, ValuesAreReadAsSeparateOrJoinedArguments) {
    std::string error;
    const auto o = MgCommandLine::Parse(
        {"--headless", "--frames", "120", "--screenshot=a b.png", "--seed=18446744073709551615",
         "--data-dir", "/tmp/x", "--window", "720x1280"},
        &error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->frames, 120);
    EXPECT_EQ(o->screenshot, "a b.png");
    EXPECT_EQ(o->seed, 18446744073709551615ull);
    EXPECT_EQ(o->dataDir, "/tmp/x");
    EXPECT_EQ(o->windowWidth, 720);
    EXPECT_EQ(o->windowHeight, 1280);
}

TEST(CommandLine, DefaultsAreAWindowOfPortraitPointsRunningUntilClosed) {
    const auto o = MgCommandLine::Parse({}, nullptr);
    ASSERT_TRUE(o);
    EXPECT_FALSE(o->headless);
    EXPECT_EQ(o->frames, 0);
    EXPECT_FALSE(o->seed);
    EXPECT_EQ(o->windowWidth, 540);
    EXPECT_EQ(o->windowHeight, 960);
}

TEST(CommandLine, BadArgumentsAreRefusedWithTheirReason) {
    const struct {
        Args args;
        const char* mentions;
    } cases[] = {
        {{"--frames"}, "needs a value"},
        {{"--frames", "0"}, "--frames"},
        {{"--frames", "-1"}, "--frames"},
        {{"--frames", "3.5"}, "--frames"},
        {{"--frames", "99999999999999999999"}, "--frames"},
        {{"--seed", "-1"}, "--seed"},
        {{"--seed", ""}, "--seed"},
        {{"--window", "540"}, "--window"},
        {{"--window", "100x960"}, "--window"},
        {{"--window", "x960"}, "--window"},
        {{"--window", "540x960 "}, "--window"},
        {{"--data-dir="}, "--data-dir"},
        {{"--help=1"}, "takes no value"},
        {{"-x"}, "unknown argument \"-x\""},
        {{"game.sav"}, "unknown argument"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(MgCommandLine::Parse(c.args, &error)) << c.args[0];
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
}

TEST(CommandLine, UsageNamesEveryOption) {
    const std::string usage = MgCommandLine::Usage();
    for (const char* option : {"--help", "--version", "--headless", "--frames", "--screenshot",
                               "--seed", "--data-dir", "--window"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

}  // namespace
