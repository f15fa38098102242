/*
 * Builds the whole table scene on a headless backend and walks its rules guide with injected
 * clicks and keys, checking along the way which page is shown. GuideScene owns the backend, the
 * runtime and the built views, and its input helpers run the frames that let an event take effect,
 * so a test can read the guide's state right after a call. One test turns through the pages in
 * three window sizes, the other reads to the end with a single key.
 */
#include "scene/MgGuideBuilder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/MgMemoryKeyValueStore.h"
#include "engine/MgGameContext.h"
#include "platform/MgNode.h"
#include "platform/MgRuntime.h"
#include "platform/MgText.h"
#include "platform/headless/MgHeadlessBackend.h"
#include "scene/MgTableScene.h"
#include "ui/MgUiMenu.h"
#include "ui/MgUiRulesGuide.h"

namespace {

namespace fs = std::filesystem;

// The runtime is built on the backend and the scene is given the store's address, so both are
// declared ahead of the runtime and outlive it.
struct GuideScene {
    MgMemoryKeyValueStore store;
    MgHeadlessBackend backend;
    MgRuntime runtime{backend};
    MgTableScene::Views views;

    GuideScene(int width, int height) : backend(width, height) {
        backend.SetClock(MgHeadlessBackend::ClockTypes::Jump);
        MgTableScene::Options options;
        options.store = &store;
        options.warmUp = false;
        options.cloudFolder = fs::temp_directory_path() / "matgo-never-signed-in";
        views = MgTableScene::Build(runtime.Root(), options);
        runtime.Frame();
    }
    // Presses and releases at the node's own origin, carried into world coordinates, with a frame
    // after each so that the two arrive separately. A path that finds no node fails the assertion,
    // which returns from this helper alone: the calling test runs on.
    void Click(const char* path) {
        MgNode* node = runtime.Root().Find(path);
        ASSERT_NE(node, nullptr) << path;
        float x = 0, y = 0;
        node->WorldTransform().Apply(0, 0, x, y);
        runtime.Inject({MgInputEvent::Types::PointerDown, 0, false, x, y});
        runtime.Frame(1.0 / 60);
        runtime.Inject({MgInputEvent::Types::PointerUp, 0, false, x, y});
        runtime.Frame(1.0 / 60);
    }
    void Press(MgKeyTypes key) {
        MgInputEvent e;
        e.type = MgInputEvent::Types::Key;
        e.key = key;
        runtime.Inject(e);
        runtime.Frame(1.0 / 60);
    }
    void Shot(const std::string& name) {
        if (const char* dir = std::getenv("MATGO_SHOTS")) {
            runtime.RunFor(0.5);
            backend.Screenshot(std::string(dir) + "/" + name + ".png");
        }
    }
};

// The lowest point of a text block in the panel's units.
float bottomOf(const MgText& text) {
    // The node's position is taken as the middle of the block: at y 100 with a height of 60, the
    // bottom lies at 70.
    return text.Node().LocalPosition().y - text.PreferredHeight() / 2;
}

// From the menu's row to the last page and back out, by mouse and by keys; on every page the
// sentences end above the page number, in the phone's and the tablet's layout.
class GuideLayouts : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(GuideLayouts, EveryPageTurnsByKeysAndFitsItsPanel) {
    const auto [width, height] = GetParam();
    GuideScene s(width, height);
    MgUiRulesGuide* guide = s.views.rulesGuide;
    ASSERT_NE(guide, nullptr);
    s.views.menu.menu->Open();
    s.runtime.RunFor(0.5);
    s.Click("menu/container/panel/rules0");
    ASSERT_TRUE(guide->IsOpened());
    EXPECT_EQ(guide->PageIndex(), 0);
    const int pages = static_cast<int>(guide->pages.size());
    ASSERT_GE(pages, 10);
    const std::string layout = std::to_string(width) + "x" + std::to_string(height);
    for (int p = 0; p < pages; ++p) {
        EXPECT_EQ(guide->PageIndex(), p);
        ASSERT_NE(guide->body, nullptr);
        // Both heights are local positions, so they compare directly as long as the two nodes
        // share a parent.
        EXPECT_GT(bottomOf(*guide->body),
                  guide->pageNumber->Node().LocalPosition().y + guide->pageNumber->Size())
            << "page " << p + 1 << " runs into the page number";
        s.Shot("guide-" + layout + "-" + std::to_string(p + 1));
        s.Press(MgKeyTypes::Right);
    }
    // Right was pressed on the last page too: with 10 pages that is ten presses from index 0, and
    // the tenth must leave the guide at 9.
    EXPECT_EQ(guide->PageIndex(), pages - 1);
    s.Press(MgKeyTypes::Digit3);
    EXPECT_EQ(guide->PageIndex(), 2);
    s.Click("rulesGuide/container/panel/previous");
    EXPECT_EQ(guide->PageIndex(), 1);
    s.Press(MgKeyTypes::Left);
    EXPECT_EQ(guide->PageIndex(), 0);
    // The back key closes the guide and leaves the menu open beneath.
    s.runtime.Inject({MgInputEvent::Types::Back});
    s.runtime.Frame(1.0 / 60);
    EXPECT_FALSE(guide->IsOpened());
    EXPECT_TRUE(s.views.menu.menu->IsOpened());
    EXPECT_EQ(MgGameContext::Instance->NumIgnoredCalls(), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryLayout, GuideLayouts,
                         ::testing::Values(std::pair{540, 960}, std::pair{1200, 1600},
                                           std::pair{1366, 768}));

// F1 opens the guide from the table; Enter reads on to the end and closes it on the last page.
TEST(Guide, EnterReadsOnAndClosesOnTheLastPage) {
    GuideScene s(540, 960);
    MgUiRulesGuide* guide = s.views.rulesGuide;
    s.Press(MgKeyTypes::Help);
    ASSERT_TRUE(guide->IsOpened());
    EXPECT_EQ(guide->PageIndex(), 0);
    const int pages = static_cast<int>(guide->pages.size());
    // Ten pages take nine presses to go from index 0 to 9 with the guide still open; the press
    // after the loop is the one that closes it.
    for (int p = 1; p < pages; ++p)
        s.Press(MgKeyTypes::Enter);
    EXPECT_TRUE(guide->IsOpened());
    EXPECT_EQ(guide->PageIndex(), pages - 1);
    s.Press(MgKeyTypes::Enter);
    EXPECT_FALSE(guide->IsOpened());
}

}  // namespace
