#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "events/MgGameEvent.h"
#include "platform/MgAffine.h"
#include "platform/MgAudioClip.h"
#include "platform/MgImage.h"
#include "platform/MgNode.h"
#include "platform/MgText.h"
#include "scene/MgSoundBank.h"
#include "stage/MgAudio.h"
#include "stage/MgInput.h"
#include "subgame/ui/MgDuelTable.h"
#include "subgame/ui/MgUiDialogSubGameInfo.h"
#include "subgame/ui/MgUiDialogSubGamePaytable.h"
#include "subgame/ui/MgUiDialogSubGameResult.h"
#include "subgame/ui/MgUiSubGameButtons.h"
#include "subgame/ui/MgUiSubGameOverCard.h"
#include "subgame/ui/MgUiSubGamePaytable.h"
#include "subgame/ui/MgUiSubGamePaytableItem.h"
#include "subgame/ui/MgUiSubGamePot.h"
#include "table/MgUiCard.h"
#include "table/MgUiCardManager.h"
#include "table/MgUiSubGamePickerManager.h"
#include "ui/MgUiCredit.h"
#include "ui/MgUiLevelAmountScore.h"
#include "ui/MgUiMainSub.h"
#include "ui/MgUiMenu.h"
#include "ui/MgUiNumberText.h"
#include "ui/MgUiTop.h"

namespace {

using Item = MgUiSubGamePaytableItem;

TEST(DuelBoard, EveryHandValueHasItsSlot) {
    const struct {
        int value;
        int slot;
    } cases[] = {{1, 0},   {2, 1},   {3, 1},   {4, 2},   {13, 2},  {14, 3},
                 {19, 8},  {20, 9},  {21, 10}, {29, 10}, {30, 14}, {31, 13},
                 {32, 12}, {33, 11}, {0, 0},   {34, 0},  {-5, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(Item::SlotOf(c.value), c.slot) << c.value;
}

class DuelHud : public MgDuelTable {
protected:
    MgNode& button() { return *views.subGame.buttons->Node().Find("paytable"); }
    MgNode& closeButton() {
        return *views.subGame.paytable->container->Find("panel")->Find("close");
    }
    MgInput& input() { return *MgInput::Instance; }
    bool pickTheFirst() {
        if (!DealShown()) return false;
        h.RunFor(0.5);
        return h.Tap(views.cards->Card(1).back->Node());
    }
    // Runs frame by frame until `done`, noting when each hand name was first spoken.
    void listen(const std::function<bool()>& done,
                std::vector<std::pair<std::string, double>>& heard) {
        std::size_t seen = h.backend.PlayedSounds().size();
        ASSERT_TRUE(h.RunUntil(
            [&] {
                const auto& played = h.backend.PlayedSounds();
                for (; seen < played.size(); ++seen)
                    if (played[seen].clip.rfind("hand.", 0) == 0)
                        heard.emplace_back(played[seen].clip, h.Now());
                return done();
            },
            20.0));
    }
};

TEST_F(DuelHud, EachSideIsMarkedOnTheBoardAMomentAfterItsHandIsNamed) {
    // The computer's five points against the user's month-1 pair.
    Deal({5, 9});
    const Item& com = *views.subGame.markers[1];
    const Item& me = *views.subGame.markers[0];
    ASSERT_TRUE(h.RunUntil([&] { return com.container->ActiveSelf(); }, 10.0));
    EXPECT_NEAR(h.Now() - Time("SubGamePaytable"), Item::DelaySeconds, 1e-4);
    EXPECT_FALSE(me.container->ActiveSelf());
    // Points: the last column's first row.
    EXPECT_EQ(com.text->Text(), "끗");
    EXPECT_FLOAT_EQ(com.container->LocalPosition().x, com.relativePosition.x * 2);
    EXPECT_FLOAT_EQ(com.container->LocalPosition().y, 0.0f);
    h.RunFor(0.5);
    ASSERT_TRUE(h.Tap(views.cards->Card(1).back->Node()));
    ASSERT_TRUE(h.RunUntil([&] { return me.container->ActiveSelf(); }, 10.0));
    EXPECT_NEAR(h.Now() - Time("SubGamePaytable", 1), Item::DelaySeconds, 1e-4);
    // A month pair: the first column's third row.
    EXPECT_EQ(me.text->Text(), "땡");
    EXPECT_FLOAT_EQ(me.container->LocalPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(me.container->LocalPosition().y, me.relativePosition.y * 2);
    EXPECT_TRUE(com.container->ActiveSelf());
    EXPECT_EQ(h.subGame.NumIgnoredCalls(), 0);
}

TEST_F(DuelHud, ThePotShowsTheStakeAndWhatAWinPays) {
    // Before any duel none of it shows, not even fading.
    EXPECT_FALSE(views.subGame.pot->Node().ActiveInHierarchy());
    EXPECT_TRUE(views.hud.level->level->Node().ActiveInHierarchy());
    EXPECT_FLOAT_EQ(views.hud.level->level->Node().WorldOpacity(), 1.0f);
    // The stake lies with the computer, which holds enough to pay twice it.
    h.meter.SetComCredits(100000);
    Deal({5, 9}, {1, 16, 20, 28}, 32000);
    h.Frame();
    EXPECT_EQ(views.subGame.pot->pot->Text(), "3만2000냥");
    EXPECT_EQ(views.subGame.pot->potWin->Text(), "6만4000냥");
    // The duel's HUD is shown with its own money lines; the main game's lines and stake are not.
    ASSERT_TRUE(h.RunUntil([&] { return !views.hud.level->level->Node().ActiveSelf(); }, 2.0));
    EXPECT_TRUE(views.subGame.pot->Node().ActiveInHierarchy());
    for (int seat = 0; seat < 2; ++seat) {
        EXPECT_FALSE(views.hud.credits[seat]->text->Node().ActiveSelf());
        EXPECT_TRUE(views.subGame.credits[seat]->Node().ActiveInHierarchy());
    }
}

// A computer that cannot pay twice the stake pays what it holds, and the pot says that much.
TEST_F(DuelHud, ThePotsWinIsWhatTheComputerCanPay) {
    h.meter.SetComCredits(50000);
    Deal({5, 9}, {1, 16, 20, 28}, 32000);
    h.Frame();
    EXPECT_EQ(views.subGame.pot->potWin->Text(), "5만냥");
}

// A duel dealt again (a draw, a 4-9 hand) says so and for what stake: no empty panel.
TEST_F(DuelHud, ADuelDealtAgainSaysSoWithItsStake) {
    h.meter.SetComCredits(100000);
    Deal({5, 9}, {1, 16, 20, 28}, 32000);
    h.Frame();
    MgGameEvent::SubGameResult.Emit(&h.subGame, MgSubGameResultTypes::Draw, -1);
    const MgUiDialogSubGameResult& result = *views.subGame.result;
    ASSERT_TRUE(result.IsOpened());
    EXPECT_EQ(result.winPaytable->Text(), "같은 판돈으로 다시 겨룹니다");
    EXPECT_EQ(result.winValue->text(), "판돈 3만2000냥");
}

TEST_F(DuelHud, AHandNameIsShownAndSpokenAndASpecialSpeaksJustAfterIt) {
    // The computer's one point that is also the secret inspector; the user's month-1 pair.
    Deal({12, 24});
    MgUiSubGamePaytable& com = *views.subGame.handNames[1];
    MgUiSubGamePaytable& me = *views.subGame.handNames[0];
    std::vector<std::pair<std::string, double>> heard;
    listen([&] { return heard.size() >= 2; }, heard);
    EXPECT_TRUE(com.container->ActiveSelf());
    EXPECT_EQ(com.text->Text(), "한끗 / 암행어사");
    EXPECT_FALSE(me.container->ActiveSelf());
    const float first = MgAudio::Instance->bank->Hand(28, false)->Length();
    ASSERT_GT(first, 0.0f);
    EXPECT_EQ(heard[0].first, "hand.28");
    EXPECT_NEAR(heard[0].second, Time("SubGamePaytable"), 1e-4);
    EXPECT_EQ(heard[1].first, "hand.30");
    EXPECT_NEAR(heard[1].second - heard[0].second, first + MgUiSubGamePaytable::SpecialGapSeconds,
                1e-3);

    // The user's plain hand speaks once, when its card is uncovered.
    heard.clear();
    ASSERT_TRUE(h.Tap(views.cards->Card(1).back->Node()));
    listen([&] { return views.subGame.result->IsOpened(); }, heard);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].first, "hand.13");
    EXPECT_NEAR(heard[0].second, Time("SubGamePaytable", 1), 1e-4);
    EXPECT_EQ(me.text->Text(), "삥땡");
    EXPECT_TRUE(me.container->ActiveSelf());

    // Back in the main game both names are gone.
    h.RunFor(0.5);
    ASSERT_TRUE(h.Tap(*views.subGame.result->container->Find("panel")->Find("ok")));
    h.Frame();
    EXPECT_FALSE(com.container->ActiveSelf());
    EXPECT_FALSE(me.container->ActiveSelf());
    EXPECT_EQ(h.subGame.NumIgnoredCalls(), 0);
}

TEST_F(DuelHud, TheTableOfHandsOpensOnItsButtonAndAnswersTheBackKeyOnlyOnTop) {
    Deal({5, 9});
    ASSERT_TRUE(DealShown());
    MgUiDialogSubGamePaytable& dialog = *views.subGame.paytable;
    ASSERT_TRUE(h.Tap(button()));
    EXPECT_TRUE(dialog.IsOpened());
    EXPECT_EQ(input().CurrentState(), MgUiDialogSubGamePaytable::InputStateName);
    // Under another view's state the back key is not the dialog's.
    input().PushState("menu");
    MgGameEvent::ClickBackButton.Emit(&input());
    EXPECT_TRUE(dialog.IsOpened());
    input().PopState("menu");
    h.Frame();
    MgGameEvent::ClickBackButton.Emit(&input());
    EXPECT_FALSE(dialog.IsOpened());
    h.Frame();
    EXPECT_EQ(input().CurrentState(), "");
    // Its close button closes it too; the floor is still the user's to pick from.
    h.RunFor(1.2);
    ASSERT_TRUE(h.Tap(button()));
    h.RunFor(0.5);
    ASSERT_TRUE(h.Tap(closeButton()));
    EXPECT_FALSE(dialog.IsOpened());
    h.RunFor(1.2);
    EXPECT_FALSE(dialog.container->ActiveSelf());
    ASSERT_TRUE(h.Tap(views.cards->Card(1).back->Node()));

    // Opened while the card is uncovered, it gives way to the duel's result.
    h.RunFor(1.0);
    ASSERT_TRUE(h.Tap(button()));
    ASSERT_TRUE(h.RunUntil([&] { return views.subGame.result->IsOpened(); }, 10.0));
    EXPECT_FALSE(dialog.IsOpened());
    h.Frame();
    EXPECT_EQ(input().CurrentState(), "");
    EXPECT_EQ(h.subGame.NumIgnoredCalls(), 0);
}

// The top bar's menu button lies under a dialog's dimmed back like the rest of the table: a tap
// on it opens no menu over the question, and once the question is gone it opens the menu.
TEST_F(DuelHud, UnderAnOpenDialogTheMenuButtonTakesNoTap) {
    Deal({5, 9});
    ASSERT_TRUE(DealShown());
    MgUiDialogSubGamePaytable& dialog = *views.subGame.paytable;
    MgUiMenu& menu = *views.menu.menu;
    MgNode& menuButton = *views.menu.top->Node().Find("menuButton");
    ASSERT_TRUE(h.Tap(button()));
    h.RunFor(0.6);
    Shot("menu-button-under-dialog");
    EXPECT_FALSE(h.Tap(menuButton));
    const MgVec3 at = menuButton.WorldPosition();
    h.TapAt(at.x, at.y);
    h.Frame();
    EXPECT_FALSE(menu.IsOpened());
    EXPECT_TRUE(dialog.IsOpened());
    EXPECT_EQ(input().CurrentState(), MgUiDialogSubGamePaytable::InputStateName);

    MgGameEvent::ClickBackButton.Emit(&input());
    h.RunFor(1.2);
    ASSERT_TRUE(h.Tap(menuButton));
    h.Frame();
    EXPECT_TRUE(menu.IsOpened());
    EXPECT_EQ(input().CurrentState(), MgUiMenu::InputStateName);
    EXPECT_EQ(h.subGame.NumIgnoredCalls(), 0);
}

bool sameWorld(const MgNode& a, const MgNode& b) {
    const MgAffine x = a.WorldTransform(), y = b.WorldTransform();
    const float e = 1e-3f;
    return std::fabs(x.a - y.a) < e && std::fabs(x.b - y.b) < e && std::fabs(x.c - y.c) < e &&
           std::fabs(x.d - y.d) < e && std::fabs(x.tx - y.tx) < e && std::fabs(x.ty - y.ty) < e;
}

TEST_F(DuelHud, TheCoverLiesOnItsCardAndANewCoverStopsTheRevealUnderWay) {
    Deal({5, 9});
    ASSERT_TRUE(pickTheFirst());
    MgUiSubGameOverCard& cover = *views.subGame.overCard;
    MgNode& card = views.cards->Card(1).Node();
    ASSERT_TRUE(h.RunUntil([&] { return cover.Revealing(); }, 5.0));
    // While it follows, the card grows and rises under it: every frame the cover matches it.
    const double covered = h.Now();
    for (int frame = 0; h.Now() - covered < 0.75; ++frame) {
        EXPECT_TRUE(sameWorld(*cover.card, card)) << "frame " << frame;
        h.Frame(1.0 / 60.0);
    }
    EXPECT_NEAR(card.LocalScale().x, 2.6f, 1e-3f);

    // A second cover halfway through the slide: the first reveal never reports.
    h.RunFor(1.0);
    cover.Activate(card);
    const double again = h.Now();
    EXPECT_TRUE(sameWorld(*cover.card, card));
    EXPECT_FLOAT_EQ(cover.card->Opacity(), 1.0f);
    ASSERT_TRUE(h.RunUntil([&] { return Time("SubGame.PickCardOpenFinished") >= 0; }, 10.0));
    EXPECT_NEAR(Time("SubGame.PickCardOpenFinished") - again, 0.8 + 1.5 + 0.5, 1e-4);
    ASSERT_TRUE(h.RunUntil([&] { return views.subGame.result->IsOpened(); }, 10.0));
    EXPECT_LT(Time("SubGame.PickCardOpenFinished", 1), 0.0);
    EXPECT_EQ(h.subGame.NumIgnoredCalls(), 0);
}

// The duel's layout on a phone and on a tablet: in every state no text beside the table, and
// nothing of the duel's own HUD, lies on one of the duel's cards.
struct Box {
    float left, bottom, right, top;
    bool Overlaps(const Box& o) const {
        return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
    }
};

Box boxOf(const MgAffine& world, float x, float y, float w, float hgt) {
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    for (const auto& [px, py] : {std::pair{x, y}, {x + w, y}, {x, y + hgt}, {x + w, y + hgt}}) {
        float wx, wy;
        world.Apply(px, py, wx, wy);
        b = {std::min(b.left, wx), std::min(b.bottom, wy), std::max(b.right, wx),
             std::max(b.top, wy)};
    }
    return b;
}

void shownTexts(const MgNode& node, std::vector<std::pair<std::string, Box>>& out,
                bool duel = false) {
    if (!node.ActiveInHierarchy() || node.WorldOpacity() < 0.05f) return;
    if (const auto* text = node.GetPart<MgText>(); text != nullptr && !text->Text().empty()) {
        const float w = text->PreferredWidth(), hgt = text->PreferredHeight();
        const float x = text->Alignment() == MgText::AlignTypes::Left     ? 0.0f
                        : text->Alignment() == MgText::AlignTypes::Center ? -w * 0.5f
                                                                          : -w;
        out.emplace_back(text->Text(), boxOf(node.WorldTransform(), x, -hgt * 0.5f, w, hgt));
    }
    // The duel's pills, cells and button too (the main game's own pictures are its business).
    if (const auto* image = node.GetPart<MgImage>(); image != nullptr && duel)
        out.emplace_back(node.Name(),
                         boxOf(node.WorldTransform(), -image->Width() * 0.5f,
                               -image->Height() * 0.5f, image->Width(), image->Height()));
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        shownTexts(node.Child(i), out, duel);
}

// The phone's screen, the tablet's and the landscape table's.
enum class Screens { Phone, Tablet, Landscape };

class DuelLayout : public MgDuelTable, public ::testing::WithParamInterface<Screens> {
protected:
    static MgViewHarness::Options screen(Screens which) {
        MgViewHarness::Options o;
        if (which == Screens::Tablet) {
            o.width = 1536;
            o.height = 2048;
            o.dpi = 264.0f;
        } else if (which == Screens::Landscape) {
            o.width = 1366;
            o.height = 768;
            o.dpi = 96.0f;
        }
        return o;
    }
    DuelLayout() : MgDuelTable(screen(GetParam())) {}
    std::string prefix() const {
        return GetParam() == Screens::Tablet      ? "tablet-"
               : GetParam() == Screens::Landscape ? "landscape-"
                                                  : "phone-";
    }

    Box cardBox(int index) const {
        return boxOf(views.cards->Card(index).Node().WorldTransform(), -55.0f, -83.0f, 110.0f,
                     166.0f);
    }
    void checkAndShoot(const std::string& state, const std::vector<int>& cards) {
        Shot(prefix() + state);
        std::vector<std::pair<std::string, Box>> texts;
        shownTexts(views.hud.mainSub->Node(), texts);
        shownTexts(*views.hud.mainSub->Node().Find("subTop"), texts, true);
        shownTexts(*views.hud.mainSub->Node().Find("subBottom"), texts, true);
        shownTexts(*views.subGame.info->container, texts);
        for (const int index : cards) {
            const Box box = cardBox(index);
            for (const auto& [words, at] : texts)
                EXPECT_FALSE(box.Overlaps(at))
                    << state << ": \"" << words << "\" on card " << index;
        }
    }
};

TEST_P(DuelLayout, TheMarkersBobClearOfTheDuelsTextsAndBoard) {
    Deal({12, 24}, {1, 16, 20, 28}, 32000);
    ASSERT_TRUE(DealShown());
    h.Frame();
    MgNode& host = *views.cards->Node().Parent()->Find("subGamePickers");
    const auto& markers = host.GetPart<MgUiSubGamePickerManager>()->pickers;
    std::vector<std::pair<std::string, Box>> texts;
    shownTexts(views.hud.mainSub->Node(), texts);
    shownTexts(*views.hud.mainSub->Node().Find("subTop"), texts, true);
    shownTexts(*views.hud.mainSub->Node().Find("subBottom"), texts, true);
    shownTexts(*views.subGame.info->container, texts);
    // A whole period of the wave, a frame at a time.
    for (int frame = 0; frame < 40; ++frame) {
        h.Frame(1.0 / 60.0);
        for (std::size_t i = 0; i < markers.size(); ++i) {
            ASSERT_TRUE(markers[i]->ActiveInHierarchy());
            const MgNode& picture = *markers[i]->Find("picture");
            const auto* image = picture.GetPart<MgImage>();
            const Box box = boxOf(picture.WorldTransform(), -image->Width() * 0.5f,
                                  -image->Height() * 0.5f, image->Width(), image->Height());
            for (const auto& [words, at] : texts)
                EXPECT_FALSE(box.Overlaps(at)) << "\"" << words << "\" on marker " << i;
        }
    }
    Shot(prefix() + "markers");
    EXPECT_EQ(h.subGame.NumIgnoredCalls(), 0);
}

TEST_P(DuelLayout, NothingLiesOnTheDuelsCards) {
    const std::string screen = prefix();
    // The longest amounts the money lines show.
    h.meter.SetCredits(123456789012);
    views.subGame.credits[0]->Refresh();
    Deal({12, 24}, {1, 16, 20, 28}, 32000);
    ASSERT_TRUE(DealShown());
    h.RunFor(1.0);
    checkAndShoot("deal", {12, 24, 0, 1, 16, 20, 28});
    views.subGame.buttons->OnClickPaytable();
    h.RunFor(0.6);
    Shot(screen + "paytable");
    views.subGame.paytable->OnClickClose();
    h.RunFor(1.2);
    ASSERT_TRUE(h.Tap(views.cards->Card(1).back->Node()));
    h.RunFor(0.3);
    checkAndShoot("pick", {12, 24, 0, 16, 20, 28});
    // Enlarged under its cover, the picked card keeps clear of the floor on a tablet, whose
    // floor lies close above the user's cards (a phone's meets the lower edge of one).
    ASSERT_TRUE(h.RunUntil([&] { return views.subGame.overCard->Revealing(); }, 5.0));
    h.RunFor(0.5);
    checkAndShoot("cover", {12, 24, 0, 1, 16, 20, 28});
    for (const int floor : {16, 20, 28})
        EXPECT_TRUE(GetParam() == Screens::Phone || !cardBox(1).Overlaps(cardBox(floor)))
            << "the picked card on card " << floor;
    ASSERT_TRUE(h.RunUntil([&] { return Time("SubGamePickCardOpenFinished") >= 0; }, 10.0));
    h.RunFor(1.2);
    checkAndShoot("reveal", {12, 24, 0, 1, 16, 20, 28});
    ASSERT_TRUE(h.RunUntil([&] { return views.subGame.result->IsOpened(); }, 10.0));
    h.RunFor(0.6);
    Shot(screen + "result");
    EXPECT_EQ(h.subGame.NumIgnoredCalls(), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryLayout, DuelLayout,
                         ::testing::Values(Screens::Phone, Screens::Tablet, Screens::Landscape),
                         [](const auto& info) {
                             return info.param == Screens::Tablet      ? "Tablet"
                                    : info.param == Screens::Landscape ? "Landscape"
                                                                       : "Phone";
                         });

}  // namespace
