/*
 * Checks the merging of lists, the writing of amounts with Korean unit names and the filling of
 * numbered placeholders in texts. The cases dwell on the edges: repeated items, arguments that
 * alias the output, the limits of 64-bit integers and braces that form no placeholder.
 */
#include "core/MgUtils.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

TEST(MgUtilsTest, MergeListAppendsTheMissingItemsInTheOrderOfTheSecondList) {
    struct Case {
        std::vector<int> lsh, rsh, merged;
    };
    const Case cases[] = {
        {{3, 5}, {5, 7, 3, 9}, {3, 5, 7, 9}},
        {{}, {4, 2, 4}, {4, 2}},  // an item that rsh repeats is taken once
        {{1, 2}, {}, {1, 2}},
        {{1, 1}, {1}, {1, 1}},  // what lsh already repeats stays as it is
    };
    for (const Case& c : cases) {
        std::vector<int> lsh = c.lsh;
        const std::vector<int> rsh = c.rsh;
        MgUtils::MergeList(lsh, rsh);
        EXPECT_EQ(lsh, c.merged);
        EXPECT_EQ(rsh, c.rsh);
    }
}

TEST(MgUtilsTest, MergeListWithItselfChangesNothing) {
    std::vector<int> list{2, 8, 2};
    // Here the list read is also the list appended to, so an append during the walk could
    // invalidate the iterators; all items are already present, so none may happen.
    MgUtils::MergeList(list, list);
    EXPECT_EQ(list, (std::vector<int>{2, 8, 2}));

    std::vector<std::string> words{"a"};
    MgUtils::MergeList(words, std::vector<std::string>{"b", "a", "c"});
    EXPECT_EQ(words, (std::vector<std::string>{"a", "b", "c"}));
}

TEST(MgUtilsTest, NumberToHangulWritesEachUnitGroupWithoutLeadingZeros) {
    // Digits are grouped by four from the right: 123456789 splits into 1, 2345 and 6789. A group
    // of zeros is left out along with its unit, as in 10억1만. 조 is the largest unit, so in the last
    // case it carries all the remaining digits, 9223372, and the next group 0368 is written 368.
    const std::pair<std::int64_t, std::string> cases[] = {
        {0, "0"},
        {5, "5"},
        {9999, "9999"},
        {10000, "1만"},
        {10001, "1만1"},
        {123456789, "1억2345만6789"},
        {1000010000, "10억1만"},
        {100000000, "1억"},
        {2'000'000'000'000LL, "2조"},
        {1'000'000'000'001LL, "1조1"},
        {std::numeric_limits<std::int64_t>::max(), "9223372조368억5477만5807"},
    };
    for (const auto& [n, text] : cases)
        EXPECT_EQ(MgUtils::NumberToHangul(n), text) << n;
}

TEST(MgUtilsTest, NumberToHangulOfANegativeAmountIsEmpty) {
    EXPECT_EQ(MgUtils::NumberToHangul(-1), "");
    // The smallest value has no positive counterpart in 64 bits, so negating it would overflow.
    EXPECT_EQ(MgUtils::NumberToHangul(std::numeric_limits<std::int64_t>::min()), "");
}

TEST(MgUtilsTest, FormatFillsNumberedPlaceholders) {
    const std::int64_t amount = 123456789;
    EXPECT_EQ(MgUtils::Format("v{0}.{1}.{2}", 1, 0, 25), "v1.0.25");
    EXPECT_EQ(MgUtils::Format("{0}냥", MgUtils::NumberToHangul(amount)), "1억2345만6789냥");
    EXPECT_EQ(MgUtils::Format("{1} {0} {1}", "a", amount), "123456789 a 123456789");
    EXPECT_EQ(MgUtils::Format("{0}", 1.5f), "1.5");
    // Written as a subtraction because the literal 9223372036854775808 does not fit the type
    // before the minus applies.
    EXPECT_EQ(MgUtils::Format("{0}", std::int64_t{-9223372036854775807LL} - 1),
              "-9223372036854775808");
}

TEST(MgUtilsTest, FormatLeavesWhatIsNotAPlaceholderAsItStands) {
    const std::pair<const char*, const char*> cases[] = {
        {"{{0}} {0}", "{0} x"},  // doubled braces are single braces
        {"{1}", "{1}"},          // no such argument
        {"{", "{"},
        {"{0", "{0"},
        {"{}", "{}"},
        {"{-1}", "{-1}"},
        {"{99999999999999999999}", "{99999999999999999999}"},  // too long to be an index
        {"}{0}{", "}x{"},
        {"점수 {0}", "점수 x"},
    };
    for (const auto& [format, text] : cases)
        EXPECT_EQ(MgUtils::Format(format, "x"), text) << format;
}

TEST(MgUtilsTest, FormatToReusesTheTextsStorage) {
    std::string text;
    // Long enough to need heap storage, so that the equal pointer below proves the buffer was
    // kept.
    MgUtils::FormatTo(text, "{0}", "a fairly long text that does not fit inline");
    const char* storage = text.data();
    MgUtils::FormatTo(text, "{0}점", 7);
    EXPECT_EQ(text, "7점");
    EXPECT_EQ(text.data(), storage);

    // Clearing the output before reading the format would lose the format here.
    std::string own = "{0}만 냥";  // a text that holds its own format
    MgUtils::FormatTo(own, own, 3);
    EXPECT_EQ(own, "3만 냥");
}

}  // namespace
