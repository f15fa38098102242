#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "engine/MgGameContext.h"
#include "events/MgGameEvent.h"
#include "platform/MgAffine.h"
#include "platform/MgApplication.h"
#include "platform/MgImage.h"
#include "platform/MgInputEvent.h"
#include "platform/MgKeys.h"
#include "platform/MgNode.h"
#include "scene/MgTableScene.h"
#include "support/MgTableRig.h"
#include "support/MgViewHarness.h"
#include "table/MgUiCard.h"
#include "table/MgUiCardManager.h"
#include "ui/MgUiButtonScale.h"
#include "ui/MgUiDialogExit.h"
#include "ui/MgUiMenu.h"
#include "ui/MgUiRulesGuide.h"
#include "ui/MgUiTitle.h"

namespace {

struct Box {
    float left, bottom, right, top;
    bool Overlaps(const Box& o) const {
        return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
    }
};

Box boxOf(const MgNode& node, float x, float y, float w, float h) {
    const MgAffine world = node.WorldTransform();
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    for (const auto& [px, py] : {std::pair{x, y}, {x + w, y}, {x, y + h}, {x + w, y + h}}) {
        float wx, wy;
        world.Apply(px, py, wx, wy);
        b = {std::min(b.left, wx), std::min(b.bottom, wy), std::max(b.right, wx),
             std::max(b.top, wy)};
    }
    return b;
}

// Every button that takes a tap while no dialog is open: the top bar's.
void shownButtons(const MgNode& node, std::vector<const MgNode*>& out) {
    if (!node.ActiveInHierarchy()) return;
    if (node.GetPart<MgUiButtonScale>() != nullptr && node.HitRect()) out.push_back(&node);
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        shownButtons(node.Child(i), out);
}

struct Screen {
    const char* name;
    int width, height;
    float dpi;
};

void PrintTo(const Screen& s, std::ostream* out) {
    *out << s.name;
}

class TopBar : public ::testing::TestWithParam<Screen> {
protected:
    static MgViewHarness::Options optionsOf(const Screen& s) {
        MgViewHarness::Options o;
        o.width = s.width;
        o.height = s.height;
        o.dpi = s.dpi;
        return o;
    }
    TopBar() : h(optionsOf(GetParam())) {
        MgTableScene::Options o = MgTableRig::Options(h);
        views = MgTableScene::Build(h.Root(), o);
        h.RunFor(0.5);
    }
    // A picture of the screen, when MATGO_SHOTS names a folder.
    void shot(const std::string& state) {
        if (const char* dir = std::getenv("MATGO_SHOTS")) {
            h.Frame();
            h.backend.Screenshot(std::string(dir) + "/" + state + "-" + GetParam().name + ".png");
        }
    }
    MgViewHarness h;
    MgTableScene::Views views;
};

TEST_P(TopBar, ItsButtonsLieClearOfTheComputersHand) {
    views.title->OnClick();
    // The deal done, the computer holds its ten cards in its ten slots.
    ASSERT_TRUE(
        h.RunUntil([&] { return h.game.State() == MgGameContext::StateTypes::MyTurn; }, 20.0));
    h.RunFor(0.5);
    std::vector<const MgNode*> buttons;
    shownButtons(h.Root(), buttons);
    ASSERT_FALSE(buttons.empty());
    int held = 0;
    for (int index = 0; index < 64; ++index) {
        const MgUiCard& card = views.cards->Card(index);
        if (card.Target() != MgUiCard::MoveTargetTypes::Com0Hand) continue;
        ++held;
        const Box cardBox = boxOf(card.Node(), -55.0f, -83.0f, 110.0f, 166.0f);
        for (const MgNode* button : buttons) {
            const MgRect& r = *button->HitRect();
            EXPECT_FALSE(cardBox.Overlaps(boxOf(*button, r.x, r.y, r.width, r.height)))
                << "\"" << button->Name() << "\" on the computer's slot " << card.TargetIndex();
        }
    }
    EXPECT_EQ(held, 10);
    EXPECT_EQ(h.game.NumIgnoredCalls(), 0);
}

// The keys of the title and the top bar: Return or Space deals the first game, M or F10 opens
// the menu and closes it again, and no key opens it over a question.
TEST_P(TopBar, TheTitleAndTheMenuAnswerTheirKeys) {
    auto press = [&](MgKeyTypes key) {
        MgInputEvent e{MgInputEvent::Types::Key};
        e.key = key;
        h.runtime.Inject(e);
        h.Frame();
    };
    press(MgKeyTypes::Space);
    ASSERT_TRUE(
        h.RunUntil([&] { return h.game.State() == MgGameContext::StateTypes::MyTurn; }, 20.0));
    EXPECT_FALSE(views.title->container->ActiveSelf());
    h.RunFor(0.5);
    shot("hand-frames");
    press(MgKeyTypes::Menu);
    h.RunFor(0.6);
    EXPECT_TRUE(views.menu.menu->IsOpened());
    shot("menu-ring-close");
    for (int i = 0; i < 4; ++i)
        press(MgKeyTypes::Up);
    press(MgKeyTypes::Right);
    h.RunFor(0.2);
    shot("menu-ring-speed");
    press(MgKeyTypes::Menu);
    h.RunFor(1.2);
    EXPECT_FALSE(views.menu.menu->IsOpened());
    // A question in front: the menu key leaves it alone.
    MgGameEvent::SelectGoStop.Emit(nullptr, 1, 1000, false);
    h.RunFor(0.6);
    press(MgKeyTypes::Menu);
    h.RunFor(0.6);
    EXPECT_FALSE(views.menu.menu->IsOpened());
    EXPECT_EQ(h.game.NumIgnoredCalls(), 0);
}

// The open menu keeps clear of the top bar's buttons, on every screen: the rows added to it over
// time must not push its panel under the 메뉴 button it was opened from.
TEST_P(TopBar, TheOpenMenuLeavesTheTopBarsButtonsClear) {
    views.title->OnClick();
    ASSERT_TRUE(
        h.RunUntil([&] { return h.game.State() == MgGameContext::StateTypes::MyTurn; }, 20.0));
    views.menu.menu->Open();
    h.RunFor(0.6);
    shot("menu-open");
    const MgNode* panel = views.menu.menu->container->Find("panel");
    ASSERT_NE(panel, nullptr);
    const MgImage* picture = panel->GetPart<MgImage>();
    ASSERT_NE(picture, nullptr);
    const Box panelBox = boxOf(*panel, -picture->Width() / 2, -picture->Height() / 2,
                               picture->Width(), picture->Height());
    for (const char* name : {"menuButton", "hintButton"}) {
        const MgNode* button = h.Root().Find(name);
        ASSERT_NE(button, nullptr) << name;
        const MgRect& r = *button->HitRect();
        EXPECT_FALSE(panelBox.Overlaps(boxOf(*button, r.x, r.y, r.width, r.height)))
            << "the menu's panel lies under \"" << name << '"';
    }
}

// Tab walks the top bar's buttons with the dialogs' gold ring round each, and Return presses
// the one it is on: the 메뉴 button opens the menu, and the ring goes away with it.
TEST_P(TopBar, TabRingsTheTopBarsButtonsAndReturnPressesTheOneRinged) {
    auto press = [&](MgKeyTypes key) {
        MgInputEvent e{MgInputEvent::Types::Key};
        e.key = key;
        h.runtime.Inject(e);
        h.Frame();
    };
    views.title->OnClick();
    ASSERT_TRUE(
        h.RunUntil([&] { return h.game.State() == MgGameContext::StateTypes::MyTurn; }, 20.0));
    h.RunFor(0.5);
    const MgNode* hint = h.Root().Find("hintButton");
    const MgNode* menu = h.Root().Find("menuButton");
    ASSERT_NE(hint, nullptr);
    ASSERT_NE(menu, nullptr);
    // The ring lies round its button, a little larger on every side.
    auto ringed = [&](const MgNode& button) {
        const MgNode* ring = button.Find("keyRing");
        if (ring == nullptr || !ring->ActiveInHierarchy()) return false;
        const MgImage* image = ring->GetPart<MgImage>();
        const MgRect& r = *button.HitRect();
        const Box b = boxOf(button, r.x, r.y, r.width, r.height);
        const Box g = boxOf(*ring, -image->Width() / 2, -image->Height() / 2, image->Width(),
                            image->Height());
        return g.left < b.left && g.right > b.right && g.bottom < b.bottom && g.top > b.top;
    };
    EXPECT_FALSE(ringed(*hint));
    EXPECT_FALSE(ringed(*menu));
    press(MgKeyTypes::Tab);
    EXPECT_TRUE(ringed(*hint));
    EXPECT_FALSE(ringed(*menu));
    shot("ring-hint");
    press(MgKeyTypes::Tab);
    EXPECT_FALSE(ringed(*hint));
    EXPECT_TRUE(ringed(*menu));
    shot("ring-menu");
    // A card's key puts the ring away; Tab brings it back from the start.
    press(MgKeyTypes::Left);
    EXPECT_FALSE(ringed(*menu));
    press(MgKeyTypes::Tab);
    press(MgKeyTypes::Tab);
    ASSERT_TRUE(ringed(*menu));
    const auto calls = h.Calls(true).size();
    press(MgKeyTypes::Enter);
    h.RunFor(0.6);
    EXPECT_TRUE(views.menu.menu->IsOpened());
    EXPECT_FALSE(ringed(*menu));
    EXPECT_EQ(h.Calls(true).size(), calls);
    EXPECT_EQ(h.game.State(), MgGameContext::StateTypes::MyTurn);
}

TEST(TitleKeys, ReturnStartsTheFirstGameOnce) {
    MgViewHarness h;
    MgTableScene::Options o = MgTableRig::Options(h);
    const MgTableScene::Views views = MgTableScene::Build(h.Root(), o);
    h.RunFor(0.5);
    for (int i = 0; i < 2; ++i) {
        MgInputEvent e{MgInputEvent::Types::Key};
        e.key = MgKeyTypes::Enter;
        h.runtime.Inject(e);
        h.Frame();
    }
    EXPECT_FALSE(views.title->container->ActiveSelf());
    const auto calls = h.Calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "NewGame"), 1);
}

// The exit question over the title takes its Enter for itself: no game starts under it.
TEST(TitleKeys, TheEnterThatAnswersTheExitQuestionStartsNoGame) {
    MgViewHarness h;
    MgTableScene::Options o = MgTableRig::Options(h);
    const MgTableScene::Views views = MgTableScene::Build(h.Root(), o);
    h.RunFor(0.5);
    h.runtime.Inject({MgInputEvent::Types::Back});
    h.RunFor(0.6);
    ASSERT_TRUE(views.menu.exit->IsOpened());
    MgInputEvent e{MgInputEvent::Types::Key};
    e.key = MgKeyTypes::Enter;
    h.runtime.Inject(e);
    h.RunFor(0.2);
    EXPECT_TRUE(views.title->container->ActiveSelf());
    const auto calls = h.Calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "NewGame"), 0);
    MgApplication::ClearQuit();
}

INSTANTIATE_TEST_SUITE_P(Screens, TopBar,
                         ::testing::Values(Screen{"Phone", 1080, 1920, 420.0f},
                                           Screen{"Tablet", 1536, 2048, 264.0f},
                                           Screen{"Landscape", 1366, 768, 96.0f},
                                           Screen{"Landscape1080", 1920, 1080, 96.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// The Return that opens a page from the menu is the menu's: the rules guide opens on its first
// page, not turned on by the same key, and the statistics stay open.
class MenuKeys : public ::testing::TestWithParam<const char*> {};

TEST_P(MenuKeys, TheReturnThatOpensAPageFromTheMenuIsNotThePagesToo) {
    MgViewHarness h;
    MgTableScene::Options o = MgTableRig::Options(h);
    const MgTableScene::Views views = MgTableScene::Build(h.Root(), o);
    h.RunFor(0.5);
    auto press = [&](MgKeyTypes key) {
        MgInputEvent e{MgInputEvent::Types::Key};
        e.key = key;
        h.runtime.Inject(e);
        h.Frame(1.0 / 60);
    };
    press(MgKeyTypes::Menu);
    h.RunFor(0.6);
    MgUiMenu& menu = *views.menu.menu;
    ASSERT_TRUE(menu.IsOpened());
    int row = -1, column = -1;
    for (std::size_t r = 0; r < menu.keyRows.size(); ++r)
        for (std::size_t c = 0; c < menu.keyRows[r].size(); ++c)
            if (menu.keyRows[r][c]->Node().Name() == GetParam()) {
                row = static_cast<int>(r);
                column = static_cast<int>(c);
            }
    ASSERT_GE(row, 0);
    for (int i = 0; i < static_cast<int>(menu.keyRows.size()); ++i)
        press(MgKeyTypes::Up);
    for (int i = 0; i < row; ++i)
        press(MgKeyTypes::Down);
    for (int i = 0; i < 5; ++i)
        press(MgKeyTypes::Left);
    for (int i = 0; i < column; ++i)
        press(MgKeyTypes::Right);
    ASSERT_NE(MgUiRulesGuide::Instance, nullptr);
    press(MgKeyTypes::Enter);
    h.RunFor(0.5);
    const MgUiDialogBase* front = MgUiDialogBase::FrontMost();
    ASSERT_NE(front, nullptr);
    EXPECT_NE(front, &menu) << "nothing opened over the menu";
    if (std::string(GetParam()) == "rules0") {
        ASSERT_TRUE(MgUiRulesGuide::Instance->IsOpened());
        EXPECT_EQ(MgUiRulesGuide::Instance->PageIndex(), 0);
    }
    EXPECT_EQ(h.game.NumIgnoredCalls(), 0);
}

INSTANTIATE_TEST_SUITE_P(Pages, MenuKeys, ::testing::Values("rules0", "stats0"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
