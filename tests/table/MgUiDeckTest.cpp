/*
 * Checks which picture the deck pile shows for a card count, and how the pile grows at the start
 * of a game. Decks are made with a chosen number of pictures, and the tests read the index of the
 * shown one, where 0 is the thickest and -1 means none. Time is simulated, so the growth steps can
 * be measured exactly.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/MgImage.h"
#include "platform/MgNode.h"
#include "platform/MgRuntime.h"
#include "platform/MgTexture.h"
#include "platform/MgTime.h"
#include "platform/headless/MgHeadlessBackend.h"
#include "table/MgUiDeck.h"

namespace {

class Deck : public ::testing::Test {
protected:
    Deck() {
        backend.SetClock(MgHeadlessBackend::ClockTypes::Jump);
        runtime.Frame();
    }
    MgUiDeck& make(int pictures) {
        MgNode& node = runtime.Root().CreateChild("deck");
        MgNode& pile = node.CreateChild("pile");
        // Filled in before it joins the node, so the deck already has its pictures when it wakes.
        // They are all the same white texture, so a test can tell them apart by index only.
        auto deck = std::make_unique<MgUiDeck>();
        deck->container = &pile;
        deck->sprite = &pile.AddPart<MgImage>();
        for (int i = 0; i < pictures; ++i)
            deck->sprites.push_back(MgTexture::White());
        return node.AddPart(std::move(deck));
    }
    MgHeadlessBackend backend;
    MgRuntime runtime{backend};
};

TEST_F(Deck, OnePictureCoversFiveCardsOfFive) {
    MgUiDeck& deck = make(5);
    struct Case {
        // The cases fit 5 - cards / 5 in whole numbers, held within 0 to 4: 24 gives 1, 10 gives
        // 3, 1 is held at 4 and 47 at 0. An empty deck gives -1.
        int cards, sprite;
    } cases[] = {{47, 0}, {25, 0}, {24, 1}, {23, 1}, {10, 3}, {9, 4}, {1, 4}, {0, -1}, {51, 0}};
    for (const Case& c : cases) {
        deck.NumCards(c.cards);
        EXPECT_EQ(deck.ShownSprite(), c.sprite) << c.cards << " cards";
    }
}

TEST_F(Deck, ThePileGrowsFromTheThinnestPictureToTheThickest) {
    MgUiDeck& deck = make(5);
    deck.NumCards(10);
    const double start = MgTime::TimeExact();
    deck.Elevate(0.7f);
    // The picture for ten cards is hidden at once, before any time passes.
    EXPECT_EQ(deck.ShownSprite(), -1);
    runtime.Frame();
    // Five pictures share 0.7 s, 0.14 s each. One frame jumps straight to the first step, which
    // shows picture 4; picture 0 follows at 0.70 s and stays.
    EXPECT_NEAR(MgTime::TimeExact() - start, 0.14, 1e-6);
    EXPECT_EQ(deck.ShownSprite(), 4);
    runtime.RunUntil([&] { return deck.ShownSprite() == 0; }, 2.0);
    EXPECT_NEAR(MgTime::TimeExact() - start, 0.70, 1e-5);
    runtime.RunFor(1.0);
    EXPECT_EQ(deck.ShownSprite(), 0);
}

TEST_F(Deck, APictureCountOutsideOneToTwentyFiveIsRefusedAndShowsNothing) {
    for (int count : {0, 26}) {
        MgUiDeck& deck = make(count);
        EXPECT_FALSE(deck.Usable()) << count;
        // Both calls must be harmless on a refused deck, whose list may have no picture to index.
        deck.NumCards(30);
        deck.Elevate(0.7f);
        EXPECT_EQ(deck.ShownSprite(), -1) << count;
    }
    EXPECT_TRUE(make(25).Usable());
    EXPECT_TRUE(make(1).Usable());
}

}  // namespace
