/*
 * Feeds argument lists to MgSimOptions::Parse, which returns an empty string for a line it accepts
 * and a reason for one it refuses. The first test reads the parsed fields back, the second looks
 * for a telling part of the reason, and the third asks only that there is one. The arguments
 * arrive already split, as a shell would pass them.
 */
#include "sim/MgSimOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Args = std::vector<std::string>;

// One options object serves all the lines here, so each Parse must also put back the defaults of
// whatever the new line leaves out.
TEST(MgSimOptionsTest, ReadsEveryOptionInEitherSpelling) {
    MgSimOptions options;
    // Values come both as the next argument and after an equals sign. The seed is the largest
    // 64-bit unsigned number, and the space in the directory must survive.
    ASSERT_EQ(MgSimOptions::Parse({"--games", "1000", "--seed=18446744073709551615", "--check",
                                   "--json", "--data-dir", "/tmp/x y", "--journal"},
                                  options),
              "");
    EXPECT_TRUE(options.journal);
    EXPECT_EQ(options.games, 1000);
    EXPECT_EQ(options.seed, 18446744073709551615ULL);
    EXPECT_TRUE(options.check);
    EXPECT_TRUE(options.json);
    EXPECT_EQ(options.dataDir, "/tmp/x y");

    // Everything the previous line switched on has to be gone again, and the seed must read as not
    // given rather than as some number.
    ASSERT_EQ(MgSimOptions::Parse({"--games=3"}, options), "");
    EXPECT_EQ(options.games, 3);
    EXPECT_FALSE(options.seed.has_value());
    EXPECT_FALSE(options.check);
    EXPECT_FALSE(options.journal);
    EXPECT_TRUE(options.dataDir.empty());

    // 0 means that no number of jobs was given; it cannot be confused with a given value, because
    // the option accepts only 1 to 256.
    EXPECT_EQ(options.jobs, 0);
    ASSERT_EQ(MgSimOptions::Parse({"--games=3", "--jobs", "8"}, options), "");
    EXPECT_EQ(options.jobs, 8);
    EXPECT_EQ(options.opponent, 0);
    // Level names are stored as numbers: strong becomes 1 and master 2, while an opponent not
    // named stays 0.
    ASSERT_EQ(MgSimOptions::Parse({"--games=3", "--opponent", "master", "--seat0=strong"}, options),
              "");
    EXPECT_EQ(options.opponent, 2);
    EXPECT_EQ(options.seat0, 1);

    // The part before the slash is the shard, counted from 1, and the part after it the number of
    // shards. The seed is there because a shard is refused without one.
    ASSERT_EQ(MgSimOptions::Parse({"--games=30000", "--seed=4", "--shard", "3/8"}, options), "");
    EXPECT_EQ(options.shard, 3);
    EXPECT_EQ(options.shards, 8);
    // The file list ends at the next argument that begins with two dashes, so the second --merge
    // is seen as a repeated option, not as a file.
    ASSERT_EQ(MgSimOptions::Parse({"--merge", "a.txt", "b.txt", "--json", "--merge=c"}, options),
              "--merge is given twice");
    // A single dash does not end the list: -b.txt is kept as a file name, while --json is read as
    // an option.
    ASSERT_EQ(MgSimOptions::Parse({"--merge", "a.txt", "-b.txt", "--json"}, options), "");
    EXPECT_EQ(options.merge, (std::vector<std::string>{"a.txt", "-b.txt"}));
    EXPECT_TRUE(options.json);

    ASSERT_EQ(MgSimOptions::Parse({"--help"}, options), "");
    EXPECT_TRUE(options.help);
    ASSERT_EQ(MgSimOptions::Parse({"--version"}, options), "");
    EXPECT_TRUE(options.version);
    // The help flag set by the line before must not carry over.
    EXPECT_FALSE(options.help);
}

TEST(MgSimOptionsTest, BadLinesAreRefusedWithAReason) {
    // Only a fragment of the reason is given, so the wording around it may change. Several rows
    // fix which complaint is made: in "--data-dir --json" the second option is not swallowed as a
    // directory, while "-1" after --seed is taken as a value and quoted back. Repeats are refused
    // across spellings and even when the values are equal, and -h counts as --help.
    const struct {
        Args args;
        const char* mentions;
    } cases[] = {
        {{"--games", "10", "--data-dir", "--json"}, "--data-dir needs a directory"},
        {{"--games", "--json"}, "--games needs a number of games"},
        {{"--games", "10", "--seed", "--check"}, "--seed needs a number"},
        {{"--games", "10", "--seed", "-1"}, "not \"-1\""},
        {{"--games", "10", "--data-dir", "a", "--data-dir=b"}, "--data-dir is given twice"},
        {{"--games", "10", "--games", "10"}, "--games is given twice"},
        {{"--games", "10", "--seed=1", "--seed", "1"}, "--seed is given twice"},
        {{"--games", "10", "--check", "--check"}, "--check is given twice"},
        {{"--games", "10", "--json", "--json"}, "--json is given twice"},
        {{"-h", "--help"}, "--help is given twice"},
        {{"--games", "10", "--jobs", "0"}, "--jobs wants a whole number from 1 to 256"},
        {{"--games", "10", "--jobs", "257"}, "not \"257\""},
        {{"--games", "10", "--jobs"}, "--jobs needs a number of workers"},
        {{"--games", "10", "--jobs", "2", "--data-dir", "d"}, "do not go together"},
        {{"--games", "10", "--opponent", "hard"}, "normal, strong or master, not \"hard\""},
        {{"--games", "10", "--seat0"}, "--seat0 needs a level"},
        {{"--games", "10", "--seed=1", "--shard", "0/4"}, "1 <= K <= N"},
        {{"--games", "10", "--seed=1", "--shard", "5/4"}, "not \"5/4\""},
        {{"--games", "10", "--seed=1", "--shard", "2"}, "not \"2\""},
        {{"--games", "10", "--shard", "1/2"}, "--shard needs --seed"},
        {{"--games", "10", "--seed=1", "--shard=1/2", "--data-dir", "d"}, "do not go together"},
        {{"--games", "10", "--journal"}, "--journal needs --data-dir"},
        {{"--games", "10", "--data-dir", "d", "--journal=yes"}, "--journal takes no value"},
        {{"--merge", "a", "--journal"}, "--journal does not go with --merge"},
        {{"--merge"}, "--merge needs the files"},
        {{"--merge", "a", "--games", "3"}, "--games does not go with --merge"},
    };
    for (const auto& c : cases) {
        MgSimOptions options;
        const std::string error = MgSimOptions::Parse(c.args, options);
        // A line accepted by mistake fails here too, since an empty reason contains none of the
        // fragments.
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
}

TEST(MgSimOptionsTest, BadLinesAreRefused) {
    // The numbers sit at the edges: 18446744073709551616 is one more than a 64-bit seed can hold,
    // and 1000000000001 would fit in 64 bits but is still refused as a number of games. A leading
    // plus, trailing letters, an empty value and an empty line are refused as well.
    const Args bad[] = {
        {},
        {"--games"},
        {"--games", "0"},
        {"--games", "-5"},
        {"--games", "+5"},
        {"--games", "12abc"},
        {"--games", "99999999999999999999"},
        {"--games", "1000000000001"},
        {"--games", "10", "--seed"},
        {"--games", "10", "--seed", "-1"},
        {"--games", "10", "--seed", "18446744073709551616"},
        {"--games", "10", "--data-dir"},
        {"--games", "10", "--data-dir="},
        {"--games", "10", "--data-dir", "a", "--data-dir", "b"},
        {"--games", "10", "--check=yes"},
        {"--help=1"},
        {"--version=2"},
        {"--version", "--version"},
        {"--games", "10", "--fast"},
        {"10"},
    };
    for (const Args& args : bad) {
        MgSimOptions options;
        // The arguments are joined only to show in the failure message which line got through.
        std::string line;
        for (const auto& arg : args)
            line += arg + " ";
        EXPECT_NE(MgSimOptions::Parse(args, options), "") << line;
    }
}

}  // namespace
