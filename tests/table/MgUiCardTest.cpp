/*
 * Checks how one card of the built table answers moves, presses, flips and a reset. The fixture
 * builds the table scene, and each test gives a card its orders, lets the harness run time on,
 * then compares places, scales, faces, sounds or events, mostly with the slot table the scene
 * itself uses. An order only starts a motion, so a check of where a card ends up needs a run of
 * time before it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/MgAnimation.h"
#include "platform/MgNode.h"
#include "scene/MgTableScene.h"
#include "stage/MgUiCardPosition.h"
#include "support/MgTableRig.h"
#include "support/MgViewHarness.h"
#include "table/MgUiCard.h"
#include "table/MgUiCardManager.h"

namespace {

using T = MgUiCard::MoveTargetTypes;

class Card : public ::testing::Test {
protected:
    Card() {
        MgTableScene::Options o = MgTableRig::Options(h);
        views = MgTableScene::Build(h.Root(), o);
        h.Frame();
        // Sounds are compared as whole lists, so nothing from building the scene may stay in the
        // record.
        h.backend.ClearPlayedSounds();
    }
    MgUiCard& card(int index) { return views.cards->Card(index); }
    std::vector<std::string> sounds() const {
        std::vector<std::string> names;
        for (const auto& played : h.backend.PlayedSounds())
            names.push_back(played.clip);
        return names;
    }
    const MgUiCardPosition& slots() const { return *MgUiCardPosition::Instance; }

    MgViewHarness h;
    MgTableScene::Views views;
};

TEST_F(Card, AMoveToTheSlotItIsBoundForDoesNothingAndAMoveWithinTheHandIsSilent) {
    MgUiCard& c = card(8);
    EXPECT_TRUE(c.Move(T::Badak, 2, 0));
    // No time has passed, so the card is still on its way: Move compares with the slot the card is
    // bound for, not with where it is.
    EXPECT_FALSE(c.Move(T::Badak, 2, 0));
    EXPECT_TRUE(c.Move(T::MyHand, 5));
    h.RunFor(1.0);
    h.backend.ClearPlayedSounds();
    EXPECT_TRUE(c.Move(T::MyHand, 3));
    h.RunFor(1.0);
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(c.Node().LocalPosition(), slots().MyHands()[3].Position);
    // Shrunk into the small row, the card stays there for a move to its own slot.
    c.SmallMyHand(4);
    h.RunFor(0.5);
    // SmallMyHand(4) also bound the card to slot 4, though it lay in slot 3. The move is therefore
    // refused, and the small scale survives.
    EXPECT_FALSE(c.Move(T::MyHand, 4));
    EXPECT_EQ(c.Node().LocalScale(), slots().MyHandsSmall()[4].Scale);
    EXPECT_TRUE(c.Move(T::MyHand, 3));
    h.RunFor(1.0);
    EXPECT_EQ(c.Node().LocalScale(), slots().MyHands()[3].Scale);
}

TEST_F(Card, AFourthCardLandingOnAStackShakesTheTableUnlessItOnlyShifted) {
    MgUiCard& c = card(12);
    c.Move(T::MyHand, 0);
    h.RunFor(1.0);
    h.ClearJournal();
    h.backend.ClearPlayedSounds();
    // The last argument is the place in the stack, counted from 0, so 3 is the fourth card.
    c.Move(T::Badak, 5, 3);
    h.RunFor(1.0);
    EXPECT_EQ(sounds(), std::vector<std::string>{"fx.CardHit1"});
    EXPECT_EQ(h.Events(), std::vector<std::string>{"Earthquake"});
    h.ClearJournal();
    h.backend.ClearPlayedSounds();
    c.Move(T::Badak, 5, 2);
    h.RunFor(1.0);
    EXPECT_EQ(sounds(), std::vector<std::string>{"fx.CardMove"});
    EXPECT_TRUE(h.Events().empty());
}

TEST_F(Card, InitializeStopsWhatTheCardWasStillDoing) {
    MgUiCard& c = card(20);
    c.Move(T::Badak, 3, 0, 0.5f);
    h.RunFor(0.1);
    c.Initialize();
    // A move left alive would carry the card off the deck during this second. Checking right after
    // Initialize would miss that.
    h.RunFor(1.0);
    EXPECT_EQ(c.Node().LocalPosition(), slots().Deck().Position);
    EXPECT_FALSE(c.FaceShown());
    EXPECT_FALSE(c.BackShown());
    EXPECT_EQ(c.Target(), T::None);
}

TEST_F(Card, AFlipEndsAtTheRestingScaleWhateverItFoundAndNeverFlipsTwice) {
    MgUiCard& c = card(30);
    c.Move(T::Com0Hand, 0);
    h.RunFor(1.0);
    // Held down (the card shrinks a little), then turned over while held.
    c.OnPointerDown({});
    h.RunFor(0.1);
    EXPECT_NEAR(c.anim->Node().LocalScale().x, 0.95f, 1e-5f);
    c.Pick();
    h.RunFor(0.5);
    EXPECT_TRUE(c.FaceShown());
    EXPECT_EQ(c.anim->Node().LocalScale(), MgVec3::One());
    // Face up already: turning it from the deck changes nothing, not even its size.
    const MgVec3 scale = c.Node().LocalScale();
    c.OpenFromDeck(false);
    h.RunFor(0.5);
    EXPECT_EQ(c.Node().LocalScale(), scale);
}

TEST_F(Card, APlayedDummyCardLeavesTheTableAndABonusCardStaysLifted) {
    MgUiCard& dummy = card(55);
    dummy.Move(T::MyHand, 0);
    h.RunFor(1.0);
    dummy.Pick();
    // The dummy is hidden between 0.19 and 0.21 s after the pick, so the two short runs bracket
    // that moment.
    h.RunFor(0.19);
    EXPECT_TRUE(dummy.FaceShown());
    h.RunFor(0.02);
    EXPECT_FALSE(dummy.FaceShown() || dummy.BackShown());
    EXPECT_EQ(dummy.Node().LocalPosition(), (MgVec3{540, -300, 0}));
    MgUiCard& bonus = card(50);
    bonus.Move(T::MyHand, 1);
    h.RunFor(1.0);
    bonus.Pick();
    h.RunFor(0.5);
    EXPECT_TRUE(bonus.FaceShown());
    EXPECT_TRUE(bonus.overShadow->ActiveSelf());
    EXPECT_EQ(bonus.Node().LocalScale(), slots().PickScale());
}

}  // namespace
