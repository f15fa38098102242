#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/MgNode.h"
#include "platform/MgScreen.h"
#include "scene/MgTableScene.h"
#include "stage/MgUiRenderOrder.h"
#include "support/MgTableRig.h"
#include "support/MgViewHarness.h"
#include "table/MgUiCard.h"
#include "table/MgUiCardManager.h"
#include "table/MgUiDeck.h"
#include "table/MgUiPicker.h"
#include "ui/MgUiTitle.h"

namespace {

using T = MgUiCard::MoveTargetTypes;

class Deal : public ::testing::Test {
protected:
    explicit Deal(std::uint64_t seed = 1) : h(options(seed)) {}
    static MgViewHarness::Options options(std::uint64_t seed) {
        MgViewHarness::Options o;
        o.seed = seed;
        return o;
    }
    void build() {
        MgTableScene::Options o = MgTableRig::Options(h);
        views = MgTableScene::Build(h.Root(), o);
        h.Frame();
        deck = h.Root().Find("deck")->GetPart<MgUiDeck>();
    }
    // Taps the title and follows the deck's count through the deal until the user's turn.
    void dealToTheUsersTurn() {
        views.title->OnClick();
        const double start = h.Now();
        int count = deck->Count();
        ASSERT_TRUE(h.RunUntil(
            [&] {
                if (deck->Count() != count) {
                    count = deck->Count();
                    counts.push_back(count);
                    countTimes.push_back(h.Now() - start);
                }
                return h.game.State() == MgGameContext::StateTypes::MyTurn;
            },
            30.0));
        h.RunFor(0.5);
    }
    int cardsWhere(T target, bool faceUp) {
        int n = 0;
        for (int i = 0; i < MgUiCardManager::NumCards; ++i) {
            const MgUiCard& card = views.cards->Card(i);
            n += card.Target() == target && (faceUp ? card.FaceShown() : card.BackShown());
        }
        return n;
    }

    MgViewHarness h;
    MgTableScene::Views views;
    MgUiDeck* deck = nullptr;
    std::vector<int> counts;
    std::vector<double> countTimes;
};

TEST_F(Deal, SixPacketsThenTheFloorBonusIsTakenAndReplacedByTwoFlips) {
    // A bonus card on the floor; the deck's top holds another bonus card, so two flips.
    h.RigNextDeal({48, 0, 4, 8, 12, 16, 20, 24}, {1, 5, 9, 13, 17, 21, 25, 29, 33, 37},
                  {2, 6, 10, 14, 18, 22, 26, 30, 34, 38}, {50, 44, 45}, 0);
    build();
    h.ClearJournal();
    dealToTheUsersTurn();
    EXPECT_EQ(counts, (std::vector<int>{47, 42, 37, 33, 28, 23, 22, 21}));
    // Ten cards gathered 0.05 s apart, a pause of 0.2 s, then a card every 0.07 s; the deck
    // count follows the packet's last card.
    const double packets = 0.5 + 0.2;
    const double expected[] = {packets + 4 * 0.07,  packets + 9 * 0.07,  packets + 14 * 0.07,
                               packets + 18 * 0.07, packets + 23 * 0.07, packets + 28 * 0.07};
    for (int p = 0; p < 6; ++p)
        EXPECT_NEAR(countTimes[static_cast<std::size_t>(p)], expected[p], 1e-4) << p;
    const std::vector<std::string> calls = h.Calls();
    EXPECT_EQ(calls, (std::vector<std::string>{"NewGame", "TakeBadakBonusPee", "OpenTopCard",
                                               "OpenTopCard", "CheckChongtong", "StateFinished"}));
    const double take = *h.TimeOf("TakeBadakBonusPee") - *h.TimeOf("NewGame");
    EXPECT_NEAR(take, packets + 28 * 0.07, 1e-4);
    // Each flip: the flip, 0.24 s, a re-laying, 0.1 s.
    EXPECT_NEAR(*h.TimeOf("OpenTopCard", 0) - *h.TimeOf("TakeBadakBonusPee"), 0.2, 1e-4);
    EXPECT_NEAR(*h.TimeOf("OpenTopCard", 1) - *h.TimeOf("OpenTopCard", 0), 0.34, 1e-4);
    EXPECT_NEAR(*h.TimeOf("CheckChongtong") - *h.TimeOf("OpenTopCard", 1), 0.34, 1e-4);
    EXPECT_EQ(h.TimeOf("StateFinished"), h.TimeOf("CheckChongtong"));
    // The user took both bonus cards; the floor is whole again.
    EXPECT_EQ(views.cards->Card(48).Target(), T::MyGet);
    EXPECT_EQ(views.cards->Card(50).Target(), T::MyGet);
    EXPECT_EQ(cardsWhere(T::Badak, true), 8);
}

TEST_F(Deal, TheUsersTurnShowsTheHandFaceUpWithItsHintsAndTheComputersBacks) {
    h.RigNextDeal({0, 4, 8, 12, 16, 20, 24, 28}, {1, 5, 9, 13, 17, 21, 25, 29, 33, 37},
                  {2, 6, 10, 14, 18, 22, 26, 30, 34, 38}, {}, 0);
    build();
    h.backend.ClearPlayedSounds();
    dealToTheUsersTurn();
    // While dealing, a card lands on an empty slot or on a stack without a hit; the user's turn
    // is announced.
    std::vector<std::string> sounds;
    for (const auto& played : h.backend.PlayedSounds())
        sounds.push_back(played.clip);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "fx.CardHit0") +
                  std::count(sounds.begin(), sounds.end(), "fx.CardHit1"),
              0);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "fx.CardNoHit0"), 8);
    EXPECT_EQ(sounds.back(), "fx.MyTurn");
    EXPECT_EQ(cardsWhere(T::Badak, true), 8);
    EXPECT_EQ(cardsWhere(T::MyHand, true), 10);
    EXPECT_EQ(cardsWhere(T::Com0Hand, false), 10);
    EXPECT_EQ(deck->ShownSprite(), 1);  // 23 cards left
    // The hand is at its full size and each card that has a month on the floor shows its hint.
    const auto& hand = h.game.Player(0).Hand().Hands;
    for (int j = 0; j < 10; ++j) {
        const MgUiCard& card = views.cards->Card(hand[static_cast<std::size_t>(j)]);
        EXPECT_EQ(card.TargetIndex(), j);
        EXPECT_NEAR(card.Node().LocalScale().x, 1080.0f / 7 / 110, 1e-4);
        const MgUiPicker& picker =
            *h.Root().Find("picker" + std::to_string(j))->GetPart<MgUiPicker>();
        EXPECT_EQ(picker.Shown(), h.game.PickInfo(j)) << j;
    }
    // Drawn in z order, equal z-indexes in card order: the floor under the hands.
    const MgNode& container = *views.cards->container;
    int lastZ = -1, lastIndex = -1;
    for (std::size_t i = 0; i < container.ChildCount(); ++i) {
        const MgUiCard& card = *container.Child(i).GetPart<MgUiCard>();
        const int z = card.renderOrder->zIndex;
        EXPECT_TRUE(z > lastZ || (z == lastZ && card.Index() > lastIndex))
            << "card " << card.Index() << " at " << i;
        lastZ = z;
        lastIndex = card.Index();
    }
}

TEST_F(Deal, ATapOnTheTitleBeforeTheTablesFirstFrameStillDeals) {
    MgTableScene::Options o = MgTableRig::Options(h);
    views = MgTableScene::Build(h.Root(), o);
    views.title->OnClick();
    views.title->OnClick();
    EXPECT_TRUE(
        h.RunUntil([&] { return h.game.State() == MgGameContext::StateTypes::MyTurn; }, 30.0));
}

TEST(DealSeeds, NoSeedMakesTheTableCallTheEngineOutOfTurn) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        MgViewHarness::Options o;
        o.seed = seed;
        MgViewHarness h(o);
        MgTableScene::Options scene = MgTableRig::Options(h);
        const MgTableScene::Views views = MgTableScene::Build(h.Root(), scene);
        h.Frame();
        views.title->OnClick();
        ASSERT_TRUE(
            h.RunUntil([&] { return !views.cards->Dealing() && h.TimeOf("StateFinished"); }, 30.0))
            << seed;
        EXPECT_EQ(h.game.NumIgnoredCalls(), 0) << seed;
    }
}

}  // namespace
