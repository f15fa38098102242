/*
 * Checks which cards of the deck bear which kinds and how the queries combine those kinds. Cards
 * are numbered by month, four to a month from 0 to 47, followed by the bonus cards 48 to 50 and
 * then the cards marked Skip. The kinds are bits, so one card can bear several. An attribute table
 * registers itself as the shared instance while it lives, and each test builds its own.
 */
#include "engine/MgCardAttribs.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using T = MgCardAttribs::Types;

// Collects the cards in ascending order, so that comparing with a full list catches a card too
// many as well as one missing.
std::vector<int> cardsWith(const MgCardAttribs& attribs, T type) {
    std::vector<int> cards;
    for (int i = 0; i < MgCardAttribs::NumCards; ++i)
        if (attribs.HasAttrib(i, type)) cards.push_back(i);
    return cards;
}

TEST(MgCardAttribs, RegistersAndReleasesTheInstance) {
    {
        MgCardAttribs attribs;
        EXPECT_EQ(MgCardAttribs::Instance, &attribs);
    }
    // The pointer must be cleared with the object, or later users would reach a destroyed table.
    EXPECT_EQ(MgCardAttribs::Instance, nullptr);
}

TEST(MgCardAttribs, KindsOfTheDeck) {
    MgCardAttribs attribs;
    EXPECT_EQ(cardsWith(attribs, T::Gwang), (std::vector<int>{0, 8, 28, 40, 44}));
    // 44 is in this list and in the one above: the rain bright bears both bits.
    EXPECT_EQ(cardsWith(attribs, T::Bigwang), (std::vector<int>{44}));
    EXPECT_EQ(cardsWith(attribs, T::Mung), (std::vector<int>{4, 12, 16, 20, 24, 29, 32, 36, 45}));
    EXPECT_EQ(cardsWith(attribs, T::Godori), (std::vector<int>{4, 12, 29}));
    EXPECT_EQ(cardsWith(attribs, T::Bidori), (std::vector<int>{4, 12, 29, 45}));
    EXPECT_EQ(cardsWith(attribs, T::Tee), (std::vector<int>{1, 5, 9, 13, 17, 21, 25, 33, 37, 46}));
    EXPECT_EQ(cardsWith(attribs, T::Hongdan), (std::vector<int>{1, 5, 9}));
    EXPECT_EQ(cardsWith(attribs, T::Chungdan), (std::vector<int>{21, 33, 37}));
    EXPECT_EQ(cardsWith(attribs, T::Chodan), (std::vector<int>{13, 17, 25}));
    EXPECT_EQ(cardsWith(attribs, T::_2Pee), (std::vector<int>{32, 41, 47, 48, 49}));
    EXPECT_EQ(cardsWith(attribs, T::_3Pee), (std::vector<int>{50}));
    EXPECT_EQ(cardsWith(attribs, T::Bonus), (std::vector<int>{48, 49, 50}));
    // All four cards of month 4 (12 to 15) and of month 7 (24 to 27).
    EXPECT_EQ(cardsWith(attribs, T::_8Ssari), (std::vector<int>{12, 13, 14, 15, 24, 25, 26, 27}));
    EXPECT_EQ(cardsWith(attribs, T::Skip).size(), 13u);
    EXPECT_EQ(cardsWith(attribs, T::Skip).front(), 51);

    // Every month card has exactly one of the four kinds that pick a captured pile, except the
    // month-9 animal, which is an animal that may later count as a double pee.
    for (int i = 0; i < MgCardAttribs::NumMonthCards; ++i) {
        int kinds = 0;
        // Each bool adds 0 or 1. _2Pee is not among the four, so card 32, which bears Mung and
        // _2Pee, still counts as 1.
        for (T kind : {T::Gwang, T::Mung, T::Tee, T::Pee})
            kinds += attribs.HasAttrib(i, kind);
        EXPECT_EQ(kinds, 1) << "card " << i;
    }
}

TEST(MgCardAttribs, Queries) {
    MgCardAttribs attribs;
    struct Case {
        const char* what;
        bool actual;
        bool expected;
    };
    // Bonus cards need a rule of their own in Same, since 48 / 4 and 49 / 4 are both 12.
    // SameAttrib compares the whole set of bits, so 41 and 42 differ although both are pees. A
    // query for several bits asks for all of them: 4 has Mung and Godori, 16 only Mung.
    const Case cases[] = {
        {"bonus cards are of no month", MgCardAttribs::Same(48, 49), false},
        {"not even with themselves", MgCardAttribs::Same(50, 50), false},
        {"two cards of month 9", MgCardAttribs::Same(33, 35), true},
        {"months 1 and 2", MgCardAttribs::Same(3, 4), false},
        {"two plain pees are alike", attribs.SameAttrib(34, 35), true},
        {"animal and ribbon differ", attribs.SameAttrib(32, 33), false},
        {"double pee is not a plain pee", attribs.SameAttrib(41, 42), false},
        {"the rain bright is a bright", attribs.HasAttrib(44, T::Gwang), true},
        {"and the rain bright", attribs.HasAttrib(44, T::Bigwang), true},
        {"but not only a bright", attribs.HasOnlyAttrib(44, T::Gwang), false},
        {"the pine bright is only a bright", attribs.HasOnlyAttrib(0, T::Gwang), true},
        {"a bonus card is a pee", attribs.HasAttrib(48, T::Pee), true},
        {"several bits at once", attribs.HasAttrib(4, T::Mung | T::Godori), true},
        {"several bits, one missing", attribs.HasAttrib(16, T::Mung | T::Godori), false},
        {"the month-5 animal is no double pee", attribs.HasAttrib(16, T::_2Pee), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.what;
    // The race is the index divided by four, rounded down, and counts from zero: 47 / 4 gives 11
    // for month 12.
    EXPECT_EQ(MgCardAttribs::Race(50), 12);
    EXPECT_EQ(MgCardAttribs::Race(63), 15);
    EXPECT_EQ(MgCardAttribs::Race(47), 11);
}

}  // namespace
