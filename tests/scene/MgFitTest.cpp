#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "engine/MgGameContext.h"
#include "events/MgGameEvent.h"
#include "platform/MgAffine.h"
#include "platform/MgCatalogue.h"
#include "platform/MgImage.h"
#include "platform/MgNode.h"
#include "platform/MgScreen.h"
#include "platform/MgText.h"
#include "progress/MgMeter.h"
#include "scene/MgTableScene.h"
#include "subgame/MgSubGameContextRig.h"
#include "support/MgTableRig.h"
#include "support/MgViewHarness.h"
#include "ui/MgUiCredit.h"
#include "ui/MgUiDialogResult.h"
#include "ui/MgUiMenu.h"
#include "ui/MgUiRulesGuide.h"
#include "ui/MgUiTitle.h"

// Every word of the table fits where it is drawn, in Korean and in English, on the phone, the
// tablet and the landscape window: inside the screen, inside the badge, chip or button it is
// written on, and clear of every other word of its piece (the HUD and the table, the menu, each
// page of the rules guide, the banners).
namespace {

using Languages = MgCatalogue::Languages;

struct Box {
    float left, bottom, right, top;
    bool Overlaps(const Box& o, float slack) const {
        return left + slack < o.right && o.left + slack < right && bottom + slack < o.top &&
               o.bottom + slack < top;
    }
    bool Within(const Box& o, float slack) const {
        return left >= o.left - slack && right <= o.right + slack && bottom >= o.bottom - slack &&
               top <= o.top + slack;
    }
    bool Holds(float x, float y) const {
        return x >= left && x <= right && y >= bottom && y <= top;
    }
};

Box worldBox(const MgNode& node, float x, float y, float w, float h) {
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

Box textBox(const MgText& t) {
    const float w = t.PreferredWidth(), h = t.PreferredHeight();
    const float x = t.Alignment() == MgText::AlignTypes::Left     ? 0.0f
                    : t.Alignment() == MgText::AlignTypes::Center ? -w / 2
                                                                  : -w;
    // The font's line box is taller than its letters: the glyphs' own height is what shows.
    const float inset = h * 0.15f;
    return worldBox(t.Node(), x, -h / 2 + inset, w, h - 2 * inset);
}

// The size a word is drawn at on the screen, in pixels (the font's em).
float pixels(const MgText& t) {
    float scale = 1.0f;
    for (const MgNode* n = &t.Node(); n != nullptr; n = n->Parent())
        scale *= std::fabs(n->LocalScale().y);
    return t.ShownSize() * scale * static_cast<float>(MgScreen::Width()) / MgScreen::CanvasWidth();
}

std::string pathOf(const MgNode& node) {
    std::string path = node.Name();
    for (const MgNode* n = node.Parent(); n != nullptr && n->Parent() != nullptr; n = n->Parent())
        path = n->Name() + "/" + path;
    return path;
}

bool shown(const MgNode& node) {
    return node.ActiveInHierarchy() && node.WorldOpacity() > 0.01f;
}

void collect(const MgNode& node, std::vector<const MgText*>& out) {
    if (!shown(node)) return;
    for (std::size_t i = 0; i < node.PartCount(); ++i)
        if (const auto* t = dynamic_cast<const MgText*>(&node.Part(i));
            t != nullptr && t->Enabled() && !t->Text().empty() && t->Color().a > 0.01f)
            out.push_back(t);
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        collect(node.Child(i), out);
}

// The duel's board marks a hand by laying its marker and the seat's badge over the hand's cell.
bool coversOnPurpose(const MgText& a, const MgText& b) {
    const std::string pa = pathOf(a.Node()), pb = pathOf(b.Node());
    const auto onBoard = [](const std::string& p) {
        return p.find("/board/") != std::string::npos;
    };
    const auto marker = [](const std::string& p) {
        return p.find("Marker/") != std::string::npos || p.find("Badge/") != std::string::npos;
    };
    return onBoard(pa) && onBoard(pb) && (marker(pa) || marker(pb));
}

// The picture a word is written on: an image on its node or its parent's whose box holds it.
const MgImage* backing(const MgText& t, const Box& words) {
    const float cx = (words.left + words.right) / 2, cy = (words.bottom + words.top) / 2;
    for (const MgNode* n = &t.Node(); n != nullptr && n != t.Node().Parent()->Parent();
         n = n->Parent())
        if (const auto* image = n->GetPart<MgImage>(); image != nullptr && image->Enabled()) {
            const MgRect r = image->LocalRect();
            if (worldBox(*n, r.x, r.y, r.width, r.height).Holds(cx, cy)) return image;
        }
    return nullptr;
}

struct Screen {
    const char* name;
    int width, height;
    Languages language;
};

void PrintTo(const Screen& s, std::ostream* out) {
    *out << s.name << "-" << MgCatalogue::Code(s.language);
}

class Fit : public ::testing::TestWithParam<Screen> {
protected:
    static MgViewHarness::Options optionsOf(const Screen& s) {
        MgCatalogue::Choose(s.language);
        MgViewHarness::Options o;
        o.width = s.width;
        o.height = s.height;
        return o;
    }
    Fit() : h(optionsOf(GetParam())) {
        views = MgTableRig::Build(h);
        h.RunFor(0.5);
    }
    ~Fit() override { MgCatalogue::Choose(Languages::Korean); }

    // Every word under `piece` inside the screen and its backing, and clear of the others.
    void expectFits(const MgNode& piece, const std::string& what) {
        h.Frame();
        std::vector<const MgText*> texts;
        collect(piece, texts);
        const Box screen{0, 0, MgScreen::CanvasWidth(), MgScreen::CanvasHeight()};
        std::vector<Box> boxes;
        for (const MgText* t : texts) {
            const Box b = textBox(*t);
            boxes.push_back(b);
            const std::string where = what + ": " + pathOf(t->Node()) + " \"" + t->Text() + "\"";
            EXPECT_TRUE(b.Within(screen, 1.0f)) << where << " leaves the screen";
            // Fitted into its place, a word still reads: about 11 pixels at least.
            EXPECT_GE(pixels(*t), 10.78f) << where << " is drawn at " << pixels(*t) << " px";
            if (const MgImage* image = backing(*t, b)) {
                const MgRect r = image->LocalRect();
                const Box under = worldBox(image->Node(), r.x, r.y, r.width, r.height);
                EXPECT_TRUE(b.Within(under, 2.0f)) << where << " runs off the picture under it";
            }
        }
        for (std::size_t i = 0; i < texts.size(); ++i)
            for (std::size_t j = i + 1; j < texts.size(); ++j)
                EXPECT_FALSE(boxes[i].Overlaps(boxes[j], 2.0f) &&
                             !coversOnPurpose(*texts[i], *texts[j]))
                    << what << ": \"" << texts[i]->Text() << "\" (" << pathOf(texts[i]->Node())
                    << ") and \"" << texts[j]->Text() << "\" (" << pathOf(texts[j]->Node())
                    << ") overlap";
        if (const char* dir = std::getenv("MATGO_SHOTS"))
            h.backend.Screenshot(std::string(dir) + "/fit-" + what + "-" + GetParam().name + "-" +
                                 std::string(MgCatalogue::Code(GetParam().language)) + ".png");
    }

    void deal() {
        views.title->OnClick();
        ASSERT_TRUE(
            h.RunUntil([&] { return h.game.State() == MgGameContext::StateTypes::MyTurn; }, 20.0));
        h.RunFor(1.0);
    }

    MgViewHarness h;
    MgTableScene::Views views;
};

TEST_P(Fit, TheHudAndTheTableFitTheirPlaces) {
    deal();
    expectFits(*views.root, "hud");
}

// Amounts of nine digits, a rich player's, still fit their places.
TEST_P(Fit, TheHudFitsTheLongestAmounts) {
    h.meter.SetCredits(987654321LL);
    for (MgUiCredit* credit : views.hud.credits)
        if (credit != nullptr) credit->Refresh();
    deal();
    expectFits(*views.root, "hud-rich");
}

TEST_P(Fit, TheMenuFitsItsPanel) {
    views.menu.menu->Open();
    h.RunFor(0.5);
    expectFits(*views.menu.menu->container, "menu");
}

TEST_P(Fit, EveryPageOfTheRulesGuideFits) {
    MgUiRulesGuide& guide = *views.rulesGuide;
    guide.Open();
    h.RunFor(0.5);
    for (std::size_t page = 0; page < guide.pages.size(); ++page) {
        guide.ShowPage(static_cast<int>(page));
        h.RunFor(0.1);
        expectFits(*guide.container, "guide" + std::to_string(page));
    }
}

TEST_P(Fit, TheDuelFitsItsTable) {
    // A duel follows a won game: the title screen is long gone.
    views.title->container->SetActive(false);
    h.meter.SetCredits(987654321LL);
    MgSubGameContextRig::Deal(h.subGame, {12, 24}, 0, {1, 16, 20, 28}, 32000);
    ASSERT_TRUE(h.RunUntil([&] { return h.TimeOf("SubGame.DrawFinished").has_value(); }, 10.0));
    h.RunFor(1.0);
    expectFits(*views.root, "duel");
}

// The result of a won game, with its sums.
TEST_P(Fit, TheResultFitsItsPanel) {
    deal();
    MgGameEvent::Result.Emit(&h.game, MgGameResultTypes::None, 0, h.game.Player(0), 7);
    h.RunFor(1.0);
    ASSERT_TRUE(views.dialogs.result->IsOpened());
    expectFits(*views.dialogs.result->container, "result");
}

// The banners of special plays, of combinations, of go and stop and of the level-up are pictures
// of their words: each one as shown is no wider than the screen.
TEST_P(Fit, EveryBannerIsNarrowerThanTheScreen) {
    int banners = 0;
    for (const char* host : {"displayInfo", "paytable", "goStopAnnouncement", "levelUp"}) {
        MgNode* node = views.root->Find(host);
        if (node == nullptr) node = views.root->Find(std::string("safeArea/") + host);
        ASSERT_NE(node, nullptr) << host;
        std::vector<MgNode*> pictures = {node};
        for (std::size_t k = 0; k < pictures.size(); ++k) {
            MgNode& n = *pictures[k];
            for (std::size_t i = 0; i < n.ChildCount(); ++i)
                pictures.push_back(&n.Child(i));
            const auto* image = n.GetPart<MgImage>();
            if (image == nullptr || image->Texture() == nullptr || &n == node) continue;
            n.SetActive(true);
            float scale = 1.0f;
            for (const MgNode* p = n.Parent(); p != nullptr; p = p->Parent())
                scale *= std::fabs(p->LocalScale().x);
            EXPECT_LE(image->Width() * scale, MgScreen::CanvasWidth()) << host << "/" << n.Name();
            ++banners;
        }
    }
    EXPECT_GT(banners, 20);
}

const Screen kScreens[] = {
    {"phone", 540, 960, Languages::Korean},      {"phone", 540, 960, Languages::English},
    {"tablet", 1200, 1600, Languages::Korean},   {"tablet", 1200, 1600, Languages::English},
    {"landscape", 1366, 768, Languages::Korean}, {"landscape", 1366, 768, Languages::English},
};

INSTANTIATE_TEST_SUITE_P(Layouts, Fit, ::testing::ValuesIn(kScreens), [](const auto& info) {
    return std::string(info.param.name) + "_" + std::string(MgCatalogue::Code(info.param.language));
});

}  // namespace
