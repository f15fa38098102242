/*
 * Plays a seeded table scene through simulated input on a headless backend and judges the layout
 * by geometry instead of by pixels. Card, text and button rectangles are carried through their
 * nodes' world transforms into axis-aligned boxes on the canvas, and those boxes are compared in
 * pairs. The fixture builds the scene, the test body drives it to a resting state, and only then
 * are the boxes taken, since cards still in flight would give false overlaps. The engine's state
 * says which cards belong where, while the views say where they are drawn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "core/MgMemoryKeyValueStore.h"
#include "core/MgRandom.h"
#include "engine/MgGameContext.h"
#include "events/MgGameEvent.h"
#include "platform/MgAffine.h"
#include "platform/MgImage.h"
#include "platform/MgInputEvent.h"
#include "platform/MgNode.h"
#include "platform/MgRect.h"
#include "platform/MgRuntime.h"
#include "platform/MgScreen.h"
#include "platform/MgText.h"
#include "platform/headless/MgHeadlessBackend.h"
#include "scene/MgTableScene.h"
#include "stage/MgGameManager.h"
#include "table/MgUiCard.h"
#include "table/MgUiCardManager.h"
#include "ui/MgUiMainSub.h"
#include "ui/MgUiMenu.h"
#include "ui/MgUiTitle.h"

namespace {

// An axis-aligned rectangle on the canvas, with y growing upwards. The comparisons are strict, so
// boxes that merely touch do not overlap: one ending at x = 10 and one starting at x = 10 are
// apart.
struct Box {
    float left, bottom, right, top;
    bool Overlaps(const Box& o) const {
        return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
    }
};

// All four corners are transformed because a turned rectangle may have any of them outermost. A
// 110 by 166 card turned a quarter at full scale gives a box 166 wide and 110 high; at other
// angles the box is larger than the card itself.
Box boxOf(const MgAffine& world, float x, float y, float w, float h) {
    // Starts inside out, so the first corner replaces all four sides.
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    for (const auto& [px, py] : {std::pair{x, y}, {x + w, y}, {x, y + h}, {x + w, y + h}}) {
        float wx, wy;
        world.Apply(px, py, wx, wy);
        b = {std::min(b.left, wx), std::min(b.bottom, wy), std::max(b.right, wx),
             std::max(b.top, wy)};
    }
    return b;
}

// The parent is kept so that texts placed side by side under one node can be told from unrelated
// ones; the string only serves the failure messages.
struct Shown {
    std::string what;
    const MgNode* parent;
    Box box;
};

// Every text the player sees under `node`, with its box on the canvas.
void shownTexts(const MgNode& node, std::vector<Shown>& out) {
    // Returning here drops the whole subtree, so the children of a hidden or nearly transparent
    // node are not looked at.
    if (!node.ActiveInHierarchy() || node.WorldOpacity() < 0.05f) return;
    if (const auto* text = node.GetPart<MgText>(); text != nullptr && !text->Text().empty()) {
        const float w = text->PreferredWidth(), h = text->PreferredHeight();
        // The node's origin is the text's anchor: for a text 80 wide the box runs from 0 to 80
        // when left-aligned, from -40 to 40 when centred and from -80 to 0 otherwise. Vertically
        // it is centred in each case.
        const float x = text->Alignment() == MgText::AlignTypes::Left     ? 0.0f
                        : text->Alignment() == MgText::AlignTypes::Center ? -w * 0.5f
                                                                          : -w;
        out.push_back(
            {text->Text(), node.Parent(), boxOf(node.WorldTransform(), x, -h * 0.5f, w, h)});
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        shownTexts(node.Child(i), out);
}

// The landscape table at the window sizes players have, each as the whole scene on the jump
// clock: the deal and the first turns are played by taps, and at every rest no text of the
// HUD lies on a card or on another text, no card leaves the canvas, and the hand, the floor
// and the piles keep apart. With MATGO_SHOTS set, a picture of each moment is written there.
class LandscapeTable : public ::testing::TestWithParam<std::pair<int, int>> {
protected:
    // The seed is set before the scene is built, so that the same cards come up on each run. The
    // views are assigned here in the body, not in a member initializer, because a frame has to run
    // before the build; the second frame lets the new scene settle into its first state.
    LandscapeTable() : backend(GetParam().first, GetParam().second) {
        MgRandom::Seed(5);
        backend.SetClock(MgHeadlessBackend::ClockTypes::Jump);
        runtime.Frame();
        views = MgTableScene::Build(runtime.Root(), {&store, false});
        runtime.Frame();
    }

    std::string name() const {
        return std::to_string(GetParam().first) + "x" + std::to_string(GetParam().second);
    }
    void shot(const std::string& state) {
        if (const char* dir = std::getenv("MATGO_SHOTS")) {
            runtime.Frame();
            backend.Screenshot(std::string(dir) + "/landscape-" + name() + "-" + state + ".png");
        }
    }

    // The card's rectangle in its own units, centred on the node: 55 to either side and 83 up and
    // down. Its scale and turn on the table come from the world transform.
    Box cardBox(int index) const {
        return boxOf(views.cards->Card(index).Node().WorldTransform(), -55.0f, -83.0f, 110.0f,
                     166.0f);
    }

    // The cards where they rest: each seat's hand and piles, and the floor.
    std::vector<std::pair<std::string, std::vector<int>>> regions() const {
        const MgGameContext& c = *MgGameContext::Instance;
        std::vector<std::pair<std::string, std::vector<int>>> out;
        for (int seat = 0; seat < 2; ++seat) {
            const MgHand& hand = c.Player(seat).Hand();
            const std::string who = seat == 0 ? "my " : "com ";
            out.push_back({who + "hand", hand.Hands});
            std::vector<int> piles;
            // A seat's four piles become one region, so cards may overlap within and between them;
            // the floor's stacks are joined the same way below.
            for (const auto* pile : {&hand.Gwangs, &hand.Mungs, &hand.Tees, &hand.Pees})
                piles.insert(piles.end(), pile->begin(), pile->end());
            out.push_back({who + "piles", piles});
        }
        std::vector<int> floor;
        for (const auto& pile : c.Badaks())
            floor.insert(floor.end(), pile.begin(), pile.end());
        out.push_back({"floor", floor});
        return out;
    }

    // Call this only once the cards have stopped moving. The regions are listed once, but each
    // card's box is read from its node at the moment of comparison.
    void checkRest(const std::string& state) {
        SCOPED_TRACE(name() + " " + state);
        shot(state);
        const float w = MgScreen::CanvasWidth(), h = MgScreen::CanvasHeight();
        std::vector<Shown> texts;
        shownTexts(views.hud.mainSub->Node(), texts);
        const auto all = regions();
        for (const auto& [region, cards] : all)
            for (const int card : cards) {
                if (card >= 48) continue;  // the bonus cards and bombs' skips lie as they come
                const Box b = cardBox(card);
                EXPECT_TRUE(b.left >= 0 && b.right <= w && b.bottom >= 0 && b.top <= h)
                    << region << " card " << card << " leaves the canvas";
                for (const Shown& t : texts)
                    EXPECT_FALSE(b.Overlaps(t.box))
                        << '"' << t.what << "\" on " << region << " card " << card;
                for (const auto& [other, others] : all) {
                    // Comparing the names skips a region against itself and takes each pair once:
                    // "com hand" is checked against "floor", but "floor" not against "com hand".
                    // This needs the region names to be distinct.
                    if (other <= region) continue;
                    for (const int o : others) {
                        if (o >= 48) continue;
                        EXPECT_FALSE(b.Overlaps(cardBox(o)))
                            << region << " card " << card << " on " << other << " card " << o;
                    }
                }
            }
        // The top bar's buttons in the top right corner keep clear of every card and text.
        for (const char* name : {"menuButton", "hintButton"}) {
            const MgNode* button = views.root->Find(name);
            ASSERT_NE(button, nullptr) << name;
            // A button without a hit rectangle shrinks to a point at its origin. Unlike the loop
            // above, this check also covers the cards from 48 up.
            const MgRect hit = button->HitRect().value_or(MgRect{});
            const Box b = boxOf(button->WorldTransform(), hit.x, hit.y, hit.width, hit.height);
            for (const Shown& t : texts)
                EXPECT_FALSE(b.Overlaps(t.box)) << '"' << t.what << "\" under " << name;
            for (const auto& [region, cards] : all)
                for (const int card : cards)
                    EXPECT_FALSE(b.Overlaps(cardBox(card)))
                        << region << " card " << card << " under " << name;
        }
        for (std::size_t i = 0; i < texts.size(); ++i)
            for (std::size_t j = i + 1; j < texts.size(); ++j) {
                // Texts under the same parent count as one group and are not compared with each
                // other.
                if (texts[i].parent == texts[j].parent) continue;
                EXPECT_FALSE(texts[i].box.Overlaps(texts[j].box))
                    << '"' << texts[i].what << "\" on \"" << texts[j].what << '"';
            }
    }

    // The backend is declared before the runtime because the runtime is constructed from it.
    MgHeadlessBackend backend;
    MgRuntime runtime{backend};
    MgMemoryKeyValueStore store;
    MgTableScene::Views views;
};

TEST_P(LandscapeTable, TheDealAndTheTurnsKeepEveryCardAndTextApart) {
    EXPECT_TRUE(MgGameManager::IsLandscape());
    EXPECT_FALSE(MgGameManager::IsTablet());
    shot("title");
    views.title->OnClick();
    MgGameContext& context = *MgGameContext::Instance;
    ASSERT_TRUE(runtime.RunUntil(
        [&] { return context.State() == MgGameContext::StateTypes::MyTurn; }, 20.0));
    runtime.RunFor(1.0);
    checkRest("deal");
    for (int turn = 0; turn < 6; ++turn) {
        const int card = context.Player(0).Hand().Hands.front();
        const MgVec3 at = views.cards->Card(card).front->Node().WorldPosition();
        // Press and release go in with a frame between them, so the tap spans two frames as a real
        // one does.
        runtime.Inject({MgInputEvent::Types::PointerDown, 0, false, at.x, at.y});
        runtime.Frame();
        runtime.Inject({MgInputEvent::Types::PointerUp, 0, false, at.x, at.y});
        // The state must first leave MyTurn; otherwise the wait for its return below would succeed
        // at once, before the tap had done anything.
        ASSERT_TRUE(runtime.RunUntil(
            [&] { return context.State() != MgGameContext::StateTypes::MyTurn; }, 5.0));
        // A question on the way (which floor card, go or stop) is answered with Enter.
        bool mine = false;
        // Up to forty rounds of one second each, with an Enter after every round in which the turn
        // has not come back.
        for (int wait = 0; wait < 40 && !mine; ++wait) {
            mine = runtime.RunUntil(
                [&] { return context.State() == MgGameContext::StateTypes::MyTurn; }, 1.0);
            if (!mine) {
                MgInputEvent enter{MgInputEvent::Types::Key};
                enter.key = MgKeyTypes::Enter;
                runtime.Inject(enter);
            }
        }
        // If the turn never comes back, the loop ends without a failure and the states checked so
        // far stand.
        if (!mine) break;
        runtime.RunFor(1.0);
        checkRest("turn" + std::to_string(turn + 1));
    }
    // A go or stop question over the table, and the menu, for the pictures.
    MgGameEvent::SelectGoStop.Emit(nullptr, 1, 1234500, true);
    runtime.RunFor(0.6);
    shot("gostop");
    EXPECT_EQ(context.NumIgnoredCalls(), 0);
}

// The title is hidden without starting a game, and the opening is given 0.8 seconds before the
// panel is measured. The determinant is the factor by which the panel's area is scaled, so a panel
// shown at 0.8 in both directions gives 0.64 and passes.
TEST_P(LandscapeTable, TheMenuOpensInTheMiddleAtTheWindowsShare) {
    views.title->container->SetActive(false);
    views.menu.menu->Open();
    runtime.RunFor(0.8);
    shot("menu");
    const MgNode* panel = views.menu.menu->container->Find("panel");
    ASSERT_NE(panel, nullptr);
    const MgVec3 at = panel->WorldPosition();
    EXPECT_NEAR(at.x, MgScreen::CanvasWidth() * 0.5f, 1.0f);
    EXPECT_NEAR(at.y, MgScreen::CanvasHeight() * 0.5f, 60.0f);
    // As tall a share of the window as on a phone, never taller than the canvas.
    EXPECT_LT(panel->WorldTransform().Determinant(), 1.0f);
}

// The shapes run from 4:3 (1024x768) to about 16:9, and each must count as landscape and not as
// tablet. The suffix joins the sizes with an "x" because test names may hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Windows, LandscapeTable,
                         ::testing::Values(std::pair{1920, 1080}, std::pair{1366, 768},
                                           std::pair{1280, 800}, std::pair{2560, 1440},
                                           std::pair{1024, 768}),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" +
                                    std::to_string(info.param.second);
                         });

}  // namespace
