/*
 * Checks how MgHand keeps the cards a seat holds and the cards it has captured. Cards enter
 * through Add or AddToGet and leave through RemoveFromHand or Clear, and the seat number given at
 * construction decides whether held cards are sorted.
 */
#include "engine/MgHand.h"

#include <gtest/gtest.h>

#include "engine/MgCardAttribs.h"

namespace {

using Cards = std::vector<int>;

class MgHandTest : public ::testing::Test {
protected:
    MgCardAttribs _attribs;
};

TEST_F(MgHandTest, TheUsersHandStaysSortedTheComputersKeepsArrivalOrder) {
    MgHand user(0), computer(1);
    for (int card : {45, 3, 52}) {
        user.Add(card);
        computer.Add(card);
    }
    EXPECT_EQ(user.Hands, (Cards{3, 45, 52}));
    EXPECT_EQ(computer.Hands, (Cards{45, 3, 52}));

    // Adding a list follows the same rule as adding single cards: seat 0 sorts it in, seat 1
    // appends it as given.
    user.Add(Cards{20, 1});
    computer.Add(Cards{20, 1});
    EXPECT_EQ(user.Hands, (Cards{1, 3, 20, 45, 52}));
    EXPECT_EQ(computer.Hands, (Cards{45, 3, 52, 20, 1}));
}

TEST_F(MgHandTest, CapturedCardsGoToThePileOfTheirKind) {
    MgHand hand(0);
    for (int card : {44, 32, 29, 46, 33, 41, 50, 52, 2})
        hand.AddToGet(card);
    EXPECT_EQ(hand.Gwangs, (Cards{44}));
    EXPECT_EQ(hand.Mungs, (Cards{32, 29}));
    EXPECT_EQ(hand.Tees, (Cards{46, 33}));
    EXPECT_EQ(hand.Pees, (Cards{41, 50, 2}));  // the placeholder 52 goes nowhere
    EXPECT_TRUE(hand.Hands.empty());
}

TEST_F(MgHandTest, RemovingTakesTheFirstOccurrenceAndIgnoresAbsentCards) {
    MgHand hand(1);
    hand.Add(Cards{7, 52, 9, 52});
    hand.RemoveFromHand(52);
    EXPECT_EQ(hand.Hands, (Cards{7, 9, 52}));
    // The absent 30 is skipped without stopping the removal of 7 after it.
    hand.RemoveFromHand(Cards{9, 30, 7});
    EXPECT_EQ(hand.Hands, (Cards{52}));
    // A captured bright is added first so that Clear is seen to empty the piles as well as the
    // held cards.
    hand.AddToGet(0);
    hand.Clear();
    EXPECT_TRUE(hand.Hands.empty());
    EXPECT_TRUE(hand.Gwangs.empty());
}

}  // namespace
