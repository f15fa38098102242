#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "core/MgMemoryKeyValueStore.h"
#include "core/MgRandom.h"
#include "engine/MgGameContext.h"
#include "engine/MgGameContextRig.h"
#include "events/MgGameEvent.h"
#include "platform/MgImage.h"
#include "platform/MgNode.h"
#include "platform/MgPointerRouter.h"
#include "platform/MgRuntime.h"
#include "platform/MgScreen.h"
#include "platform/MgText.h"
#include "platform/headless/MgHeadlessBackend.h"
#include "scene/MgTableScene.h"
#include "stage/MgUiCardPosition.h"
#include "table/MgUiCard.h"
#include "table/MgUiCardManager.h"
#include "ui/MgUiBaks.h"
#include "ui/MgUiBisang.h"
#include "ui/MgUiCredit.h"
#include "ui/MgUiDialogGetDetails.h"
#include "ui/MgUiIcons.h"
#include "ui/MgUiJackpot.h"
#include "ui/MgUiLevelAmountScore.h"
#include "ui/MgUiMainSub.h"
#include "ui/MgUiNumberText.h"
#include "ui/MgUiScoreText.h"
#include "ui/MgUiScores.h"
#include "ui/MgUiTimes.h"
#include "ui/MgUiTitle.h"

namespace {

using Access = MgGameContextTestAccess;

// The table scene with its HUD, in a window of the phone's size.
class HudScene : public ::testing::Test {
protected:
    // The body runs after the member initialisers, so the scene is already built when the
    // generator is seeded and the clock set. Both still come before the first frame and before the
    // deal.
    explicit HudScene(int width = 540, int height = 960) : backend(width, height) {
        MgRandom::Seed(5);
        backend.SetClock(MgHeadlessBackend::ClockTypes::Jump);
    }

    // Does nothing unless MATGO_SHOTS names a directory. With it set, one more frame runs before
    // the picture is taken, so such a run is a frame longer at each shot.
    void Shot(const char* name) {
        if (const char* dir = std::getenv("MATGO_SHOTS")) {
            runtime.Frame();
            backend.Screenshot(std::string(dir) + "/" + name + ".png");
        }
    }
    MgGameContext& Game() { return *MgGameContext::Instance; }
    // Deals the cards MidGame lays out, after a drawn game (so the stake is doubled).
    void DealToMyTurn() {
        runtime.Frame();
        // The three lists name 28 cards, 8 and twice 10, and each of them turns up exactly once in
        // MidGame's hands, floor and piles. To move a card, change both places, or it would be
        // missing or lie in two spots at once.
        Access::SetDeck(Game(),
                        RigDeck({0, 4, 12, 16, 20, 24, 28, 40}, {1, 5, 2, 3, 9, 25, 34, 21, 33, 29},
                                {41, 47, 49, 50, 14, 35, 36, 45, 42, 48}));
        Access::SetFirst(Game(), 0);
        Access::SetNumNagaries(Game(), 1);
        // The click starts the game, so the deck, the first seat and the count of drawn games have
        // to be set before it.
        views.title->OnClick();
        // A failed assertion leaves only this helper. The calling test would still go on to its
        // next step.
        ASSERT_TRUE(runtime.RunUntil(
            [&] { return Game().State() == MgGameContext::StateTypes::MyTurn; }, 20.0));
    }

    // Lays a game out as it stands some turns in: the piles, what is left in the hands and on
    // the floor, then tells the views as a turn's end would.
    void MidGame() {
        MgGameContext& game = Game();
        MgPlayer& user = game.Player(0);
        MgPlayer& com = game.Player(1);
        user.Hand().Hands = {9, 25, 34};
        com.Hand().Hands = {35, 36};
        // A card's place in this list is its slot, which is why the empty slots are written out:
        // cards 29, 45 and 42 lie in slots 0, 1 and 4.
        Access::SetFloor(game, {{29}, {45}, {}, {}, {42}, {}, {}, {}, {}, {}, {}, {}});
        user.Hand().Gwangs = {0};
        user.Hand().Mungs = {4, 12, 16, 20, 24};
        user.Hand().Tees = {1, 5};
        user.Hand().Pees = {2, 3, 48};
        com.Hand().Gwangs = {28, 40};
        com.Hand().Mungs = {};
        com.Hand().Tees = {21, 33};
        com.Hand().Pees = {41, 47, 49, 50, 14};
        Access::Go(game, 0);
        // Scoring has to wait until the piles and the go are in place, and must come before the
        // loop below, which reads the scores for its events.
        Access::Rescore(game);
        game.CheckBisang();
        for (int seat = 0; seat < 2; ++seat) {
            const MgPlayer& p = game.Player(seat);
            // The number of pee cards and the counted pees are passed separately; for seat 0 the
            // first is 3, from cards 2, 3 and 48.
            MgGameEvent::ScoreChanged.Emit(&game, seat, 10, p.NumGwangs(), p.NumMungs(),
                                           p.NumTees(), static_cast<int>(p.Hand().Pees.size()),
                                           p.NumPees(), p.BasicScore(), p.Score());
        }
        MgGameEvent::UpdateIcons.Emit(&game, 1, 0, 0, 0, 1, 1);
        MgGameEvent::SyncAllCards.Emit(&game);
        // The user's turn again, so that the hints follow the hand.
        MgGameEvent::TurnStarted.Emit(&game, 0, 10);
        // Gives the views two seconds to act on the events before a test looks at them.
        runtime.RunFor(2.0);
    }

    // Members are built in the order they are declared: the runtime takes the backend, and the
    // scene build takes the runtime's root and the store. Moving one up would hand out something
    // not yet constructed.
    MgHeadlessBackend backend;
    MgRuntime runtime{backend};
    MgMemoryKeyValueStore store;
    MgTableScene::Views views = MgTableScene::Build(runtime.Root(), {&store, false});
};

TEST_F(HudScene, AGameInPlayShowsItsBadgesWarningsAlarmsAndMoney) {
    DealToMyTurn();
    Shot("hud-deal");
    MidGame();
    Shot("hud-midgame");
    const MgHudBuilder::Views& hud = views.hud;
    EXPECT_TRUE(hud.scores[0]->mung->ActiveInHierarchy());
    // Seat 0 has taken only three pee cards, and seat 1 no mung against the five of seat 0. These
    // are the two gaps the warnings are expected to show.
    EXPECT_TRUE(hud.baks[0]->IsOpened(MgUiBaks::WarningTypes::Pee));
    EXPECT_TRUE(hud.baks[1]->IsOpened(MgUiBaks::WarningTypes::Mung));

    EXPECT_TRUE(runtime.RunUntil([] { return true; }, 1.0));
    // MidGame changes cards and sends events but leaves the engine's state alone, so it must still
    // be the user's turn when the details are opened.
    ASSERT_EQ(Game().State(), MgGameContext::StateTypes::MyTurn);
    hud.mainSub->OnClickMyGets();
    runtime.RunFor(0.5);
    EXPECT_TRUE(hud.details->IsOpened());
    Shot("hud-details");
    EXPECT_EQ(Game().NumIgnoredCalls(), 0);
}

TEST_F(HudScene, TheCaptureAreasLeaveEveryHandCardItsTaps) {
    runtime.Frame();
    const MgUiCardPosition& slots = *MgUiCardPosition::Instance;
    const MgAffine space = slots.Node().WorldTransform();
    // Slot positions are local to the slots' node while the hit test is given world coordinates,
    // so each point goes through that node's transform first.
    auto hits = [&](const MgNode* area, const MgVec3& local) {
        float x = 0.0f, y = 0.0f;
        space.Apply(local.x, local.y, x, y);
        return area->HitTest(x, y);
    };
    // A hand card is hit near its top edge as well as at its centre.
    for (const MgNode* area : views.hud.captureAreas)
        for (const MgUiPosition& hand : slots.MyHands()) {
            EXPECT_FALSE(hits(area, hand.Position));
            // Half the height would be the edge itself, so 0.45 stays just inside it: a card 100
            // high is probed 45 above its centre, 5 below its top.
            const float top = hand.Position.y + slots.cardHeight * hand.Scale.y * 0.45f;
            EXPECT_FALSE(hits(area, {hand.Position.x, top}));
        }
    // Yet each covers its seat's piles.
    EXPECT_TRUE(hits(views.hud.captureAreas[0], slots.MyGet(MgUiCardPosition::Pees, 0).Position));
    EXPECT_TRUE(
        hits(views.hud.captureAreas[1], slots.Com0Get(MgUiCardPosition::Mungs, 0).Position));
}

// The same scene in windows of each shape: a phone's, a tablet's, a small tablet's.
class HudSceneSized : public HudScene, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    HudSceneSized() : HudScene(GetParam().first, GetParam().second) {}
};

// A tap anywhere on a hand card of a full hand plays that card: neither seat's capture area
// nor any other piece of the HUD lies over it, whichever row the card sits in.
TEST_P(HudSceneSized, EveryCardOfAFullHandTakesItsOwnTaps) {
    DealToMyTurn();
    const std::vector<int>& hand = Game().Player(0).Hand().Hands;
    ASSERT_EQ(hand.size(), 10u);
    for (const int index : hand) {
        const MgNode& face = views.cards->Card(index).front->Node();
        ASSERT_TRUE(face.HitRect());
        const MgRect& r = *face.HitRect();
        for (const float fy : {0.5f, 0.15f, 0.85f}) {
            float x = 0.0f, y = 0.0f;
            face.WorldTransform().Apply(r.x + r.width * 0.5f, r.y + r.height * fy, x, y);
            const MgNode* hit = MgPointerRouter::HitNode(runtime.Root(), x, y);
            EXPECT_TRUE(hit != nullptr && views.cards->Card(index).Node().IsAncestorOf(*hit))
                << "card " << index << " at " << fy
                << " of its height: " << (hit != nullptr ? hit->Name() : "nothing");
        }
    }
}

// The score chip "N점" lies whole inside the window, its number and unit inside the chip, and
// the first mover's mark clear of the chip's words and of the pee pile's count badge.
TEST_P(HudSceneSized, TheScoreChipShowsItsWholeScoreClearOfItsNeighbours) {
    DealToMyTurn();
    MidGame();
    const float halfWidth = MgScreen::CanvasWidth() * 0.5f;
    for (int seat = 0; seat < 2; ++seat) {
        SCOPED_TRACE(seat);
        const MgNode& chip = views.hud.scoreTexts[static_cast<std::size_t>(seat)]->Node();
        const MgImage& pill = *chip.GetPart<MgImage>();
        const float centre = chip.WorldPosition().x - halfWidth;
        const float left = centre - pill.Width() * 0.5f, right = centre + pill.Width() * 0.5f;
        EXPECT_LE(right, halfWidth - 4.0f);
        const MgText& number = *chip.Find("number")->GetPart<MgText>();
        const MgText& unit = *chip.Find("unit")->GetPart<MgText>();
        EXPECT_NE(number.Text(), "0");
        EXPECT_GE(chip.Find("number")->WorldPosition().x - halfWidth - number.PreferredWidth(),
                  left);
        EXPECT_LE(chip.Find("unit")->WorldPosition().x - halfWidth + unit.PreferredWidth(), right);
        // The mark lies beyond the chip's edge, not over its words.
        const MgNode& mark = *chip.Find("first");
        const MgImage& markPicture = *mark.GetPart<MgImage>();
        EXPECT_GE(std::fabs(mark.WorldPosition().y - chip.WorldPosition().y),
                  (pill.Height() + markPicture.Height()) * 0.5f - 10.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, HudSceneSized,
                         ::testing::Values(std::pair{540, 960}, std::pair{1200, 1600},
                                           std::pair{780, 1040}, std::pair{405, 720},
                                           std::pair{1366, 705}));

}  // namespace

// The same scene in a tablet-shaped window.
class HudSceneTablet : public HudScene {
protected:
    // This is 3:4 where the base fixture's 540 by 960 is 9:16, so the layout has less height for
    // the same width.
    HudSceneTablet() : HudScene(1200, 1600) {}
};

// Every piece of the HUD, shown, lies on the screen, whatever the layout.
void ExpectOnScreen(const MgHudBuilder::Views& hud) {
    const float w = MgScreen::CanvasWidth(), h = MgScreen::CanvasHeight();
    std::vector<const MgNode*> pieces;
    for (int s = 0; s < 2; ++s) {
        const auto i = static_cast<std::size_t>(s);
        for (const MgNode* n :
             {hud.scores[i]->mung, hud.scores[i]->tee, hud.scores[i]->pee, hud.baks[i]->gwang,
              hud.baks[i]->mung, hud.baks[i]->pee, hud.bisangs[i]->ogwang, hud.bisangs[i]->godori,
              hud.bisangs[i]->chungdan, hud.bisangs[i]->hongdan, hud.bisangs[i]->chodan,
              &hud.scoreTexts[i]->Node(), &hud.credits[i]->text->Node()})
            pieces.push_back(n);
        for (const MgNode* icon : hud.icons[i]->icons)
            pieces.push_back(icon);
    }
    for (const MgNode* n : {&hud.level->level->Node(), &hud.level->amount->Node(),
                            &hud.jackpot->text->Node(), hud.times->container})
        pieces.push_back(n);
    for (const MgNode* n : pieces) {
        if (!n->ActiveInHierarchy()) continue;
        const MgVec3 at = n->WorldPosition();
        EXPECT_TRUE(at.x > 0 && at.x < w && at.y > 0 && at.y < h)
            << n->Name() << " at " << at.x << ", " << at.y;
    }
}

TEST_F(HudScene, EveryPieceOfTheHudLiesOnAPhoneScreen) {
    DealToMyTurn();
    MidGame();
    ExpectOnScreen(views.hud);
}

TEST_F(HudSceneTablet, EveryPieceOfTheHudLiesOnATabletScreen) {
    DealToMyTurn();
    MidGame();
    Shot("hud-tablet");
    ExpectOnScreen(views.hud);
}
