/*
 * Plays whole seeded games through the real table scene until the user loses one, then opens the
 * review from the result and compares its rows and text with the data behind them. A helper struct
 * owns the harness and the scene, and stands in for the player by picking cards and answering
 * dialogs as frames run. The layout test repeats this for several screen sizes, each time starting
 * from seed 1. A separate test checks the card names and the formatting of points without any
 * scene.
 */
#include "ui/MgUiReview.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/MgGameContext.h"
#include "platform/MgNode.h"
#include "platform/MgText.h"
#include "scene/MgCardTextures.h"
#include "scene/MgReviewBuilder.h"
#include "scene/MgTableScene.h"
#include "support/MgTableRig.h"
#include "support/MgViewHarness.h"
#include "ui/MgUiButtonScale.h"
#include "ui/MgUiDialogBase.h"
#include "ui/MgUiDialogGoStop.h"
#include "ui/MgUiDialogResult.h"
#include "ui/MgUiTitle.h"

namespace {

// A seeded game on the table, the user playing the first card of the hand and stopping at the
// first chance, up to the result.
struct ReviewTable {
    // Declared before the views, so it is constructed first and destroyed last; the scene is built
    // under its root.
    MgViewHarness h;
    MgTableScene::Views views;
    std::string layout;

    ReviewTable(std::uint64_t seed, int width, int height)
        : h(optionsFor(seed, width, height)),
          layout(std::to_string(width) + "x" + std::to_string(height)) {
        // Static, so the textures are made once, for the first table, and shared by each later
        // one. The scene options take a pointer to them, which stays valid after this constructor
        // returns.
        static MgCardTextures cards(0.5f);
        MgTableScene::Options scene = MgTableRig::Options(h);
        scene.cards = &cards;
        views = MgTableScene::Build(h.Root(), scene);
        h.RunFor(0.5);
        views.title->OnClick();
    }
    // Static because it runs while h is being initialised, before the other members exist.
    static MgViewHarness::Options optionsFor(std::uint64_t seed, int width, int height) {
        MgViewHarness::Options o;
        o.seed = seed;
        o.width = width;
        o.height = height;
        return o;
    }
    // The condition given to RunUntil also plays the game: each call makes at most one move, a
    // click or a card, and returns true only when the result dialog is in front and open. The
    // limit of 600 keeps a stuck game from running forever.
    bool PlayToTheResult() {
        MgGameContext& game = h.game;
        return h.RunUntil(
            [&] {
                MgUiDialogBase* front = MgUiDialogBase::FrontMost();
                // Tested before the general case below, which would otherwise press a key on the
                // result dialog itself.
                if (front == views.dialogs.result && front->IsOpened()) return true;
                if (front != nullptr && front->IsOpened()) {
                    // The left key answers the go-or-stop dialog, the right key any other. A
                    // dialog without a right key gets its left one, and one with neither is left
                    // alone.
                    MgUiButtonScale* answer =
                        front == views.dialogs.goStop ? front->keyLeft : front->keyRight;
                    if (answer == nullptr) answer = front->keyLeft;
                    if (answer != nullptr) answer->Click();
                    return false;
                }
                if (front == nullptr && game.State() == MgGameContext::StateTypes::MyTurn &&
                    game.CurrentPlayerIndex() == 0) {
                    const auto& hand = game.Kernel().seats[0].hand;
                    if (!hand.Empty()) game.PickCard(hand[0]);
                }
                return false;
            },
            600.0);
    }
    void Shot(const std::string& name) {
        if (const char* dir = std::getenv("MATGO_SHOTS")) {
            // Runs extra frames only when pictures are asked for, so the scene is half a second
            // further on in such runs.
            h.RunFor(0.5);
            h.backend.Screenshot(std::string(dir) + "/" + name + "-" + layout + ".png");
        }
    }
};

// After a lost game the result's "복기" button opens the review: one row per decision with a
// choice, the worths in the rows as the review weighed them, the biggest mistake in words, and
// the back key closes it over the result, which stays.
class ReviewLayouts : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(ReviewLayouts, TheReviewOfALostGameOpensFromTheResult) {
    const auto [width, height] = GetParam();
    bool reviewed = false;
    for (std::uint64_t seed = 1; seed <= 12 && !reviewed; ++seed) {
        ReviewTable t(seed, width, height);
        ASSERT_TRUE(t.PlayToTheResult()) << seed;
        // Only a win by player 1 counts as a loss for the user; after any other ending the next
        // seed gets a fresh table.
        if (t.h.game.WinPlayerIndex() != 1) continue;
        reviewed = true;
        MgUiReview* review = t.views.review;
        ASSERT_NE(review, nullptr);
        MgNode* button = t.h.Root().Find("table/result/container/panel/review");
        ASSERT_NE(button, nullptr);
        t.Shot("result-lost");
        ASSERT_TRUE(t.h.Tap(*button));
        ASSERT_TRUE(review->IsOpened());
        const auto& shown = review->Shown();
        int rows = 0;
        // A decision with a single choice gets no row: choice counts of 3, 1 and 2 give two rows.
        for (const auto& r : shown.decisions)
            rows += r.choices.size() >= 2;
        EXPECT_GE(rows, 3);
        // The row nodes exist whether used or not, so those past the count must be inactive.
        for (int i = 0; i < static_cast<int>(review->rows.size()); ++i) {
            const auto& row = review->rows[static_cast<std::size_t>(i)];
            EXPECT_EQ(row.node->ActiveSelf(), i < rows) << i;
            if (i < rows) {
                EXPECT_NE(row.text->Text().find("번째 차례"), std::string::npos);
            }
        }
        EXPECT_FALSE(review->explanation->Text().empty());
        if (shown.biggest >= 0) {
            const auto& r = shown.decisions[static_cast<std::size_t>(shown.biggest)];
            // substr(1) drops the sign: a cost shown as "+2.5" is looked for as "2.5".
            EXPECT_NE(review->explanation->Text().find(MgUiReview::Points(r.Cost()).substr(1)),
                      std::string::npos)
                << review->explanation->Text();
        }
        t.Shot("review-lost");
        t.h.runtime.Inject({MgInputEvent::Types::Back});
        t.h.Frame(1.0 / 60);
        EXPECT_FALSE(review->IsOpened());
        EXPECT_TRUE(t.views.dialogs.result->IsOpened());
        // R opens it again from the result.
        t.h.RunFor(1.2);
        MgInputEvent r;
        r.type = MgInputEvent::Types::Key;
        r.key = MgKeyTypes::Review;
        t.h.runtime.Inject(r);
        t.h.Frame(1.0 / 60);
        EXPECT_TRUE(review->IsOpened());
    }
    EXPECT_TRUE(reviewed) << "no seed lost a game";
}

INSTANTIATE_TEST_SUITE_P(EveryLayout, ReviewLayouts,
                         ::testing::Values(std::pair{1080, 1920}, std::pair{1200, 1600},
                                           std::pair{1920, 1080}));

TEST(ReviewCards, EachCardIsNamedByMonthAndKind) {
    // The expected months fit four cards to a month, counted from 0: 41 / 4 is 10, hence month 11.
    EXPECT_EQ(MgReviewBuilder::CardName(0), "1월 광");
    EXPECT_EQ(MgReviewBuilder::CardName(32), "9월 열끗");
    EXPECT_EQ(MgReviewBuilder::CardName(41), "11월 쌍피");
    EXPECT_EQ(MgReviewBuilder::CardName(43), "11월 피");
    EXPECT_EQ(MgReviewBuilder::CardName(50), "보너스 패");
    EXPECT_EQ(MgUiReview::Points(2.46), "+2.5");
    // A small negative that rounds to zero must not show as "-0.0".
    EXPECT_EQ(MgUiReview::Points(-0.04), "+0.0");
    EXPECT_EQ(MgUiReview::Points(-12.0), "-12.0");
}

}  // namespace
