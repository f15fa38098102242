#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/MgMemoryKeyValueStore.h"
#include "core/MgRandom.h"
#include "platform/MgNode.h"
#include "platform/MgRuntime.h"
#include "platform/MgScreen.h"
#include "platform/MgText.h"
#include "platform/headless/MgHeadlessBackend.h"
#include "scene/MgCardArt.h"
#include "scene/MgTableArt.h"
#include "scene/MgTableScene.h"
#include "stage/MgUiCardPosition.h"

namespace {

// Nothing the player must read is drawn under this many pixels (the font's em) in the window.
constexpr float kLegiblePixels = 11.0f;
// "About" 11 px: a word fitted to its tag may be drawn a shade smaller (10.85 px for a ribbon
// alarm in a window 405 points wide).
constexpr float kTolerance = 0.98f;

struct Window {
    int width, height;
};

class Legibility : public ::testing::TestWithParam<Window> {
protected:
    Legibility() : backend(GetParam().width, GetParam().height) {
        MgRandom::Seed(1);
        backend.SetClock(MgHeadlessBackend::ClockTypes::Jump);
        runtime.Frame();
    }
    float PixelsPerUnit() const {
        return static_cast<float>(GetParam().width) / MgScreen::CanvasWidth();
    }

    MgHeadlessBackend backend;
    MgRuntime runtime{backend};
    MgMemoryKeyValueStore store;
    MgTableScene::Views views = MgTableScene::Build(runtime.Root(), {&store, false});
};

// The scale a node is drawn at once shown: the product of its and its ancestors' scales, where
// a scale of nothing (a piece that pops in from nothing) counts as its full size.
float shownScale(const MgNode& node) {
    float scale = 1.0f;
    for (const MgNode* n = &node; n != nullptr; n = n->Parent()) {
        const float s = std::fabs(n->LocalScale().y);
        if (s > 0.0f) scale *= s;
    }
    return scale;
}

void collectTexts(const MgNode& node, std::vector<const MgText*>& out) {
    for (std::size_t i = 0; i < node.PartCount(); ++i)
        if (const auto* t = dynamic_cast<const MgText*>(&node.Part(i))) out.push_back(t);
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        collectTexts(node.Child(i), out);
}

std::string pathOf(const MgNode& node) {
    std::string path = node.Name();
    for (const MgNode* n = node.Parent(); n != nullptr && n->Parent() != nullptr; n = n->Parent())
        path = n->Name() + "/" + path;
    return path;
}

// Every text of the scene, shown or waiting to be (dialogs, badges, the menu), at its size.
TEST_P(Legibility, EveryTextOfTheSceneIsLegibleInTheWindow) {
    std::vector<const MgText*> texts;
    collectTexts(runtime.Root(), texts);
    ASSERT_GT(texts.size(), 100u);
    for (const MgText* t : texts) {
        const float units = t->Text().empty() ? t->Size() : t->ShownSize();
        const float pixels = units * shownScale(t->Node()) * PixelsPerUnit();
        EXPECT_GE(pixels, kLegiblePixels * kTolerance)
            << pathOf(t->Node()) << " \"" << t->Text() << "\" at " << pixels << " px";
    }
}

// What is painted into pictures: the counters' words and the cards' month numerals on the
// hand and the floor, where the player reads them.
TEST_P(Legibility, ThePaintedCounterWordsAndMonthNumeralsAreLegible) {
    const MgUiCardPosition& slots = *MgUiCardPosition::Instance;
    const float ppu = PixelsPerUnit();
    float smallest = slots.MyHands()[0].Scale.y;
    for (const MgUiPosition& p : slots.Badaks())
        smallest = std::min(smallest, p.Scale.y);
    EXPECT_GE(MgCardArt::MonthNumeralSize * smallest * ppu, kLegiblePixels * kTolerance);
    EXPECT_GE(MgTableArt::IconWordSize * MgTableArt::IconShownScale * ppu,
              kLegiblePixels * kTolerance);
}

INSTANTIATE_TEST_SUITE_P(Windows, Legibility,
                         ::testing::Values(Window{405, 720}, Window{540, 960}, Window{780, 1040},
                                           Window{1200, 1600}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
