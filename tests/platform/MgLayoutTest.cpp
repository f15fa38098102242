#include <gtest/gtest.h>

#include "platform/MgNode.h"
#include "platform/MgRuntime.h"
#include "platform/MgTween.h"
#include "platform/headless/MgHeadlessBackend.h"

namespace {

void ExpectRect(const MgRect& r, float x, float y, float w, float h) {
    EXPECT_FLOAT_EQ(r.x, x);
    EXPECT_FLOAT_EQ(r.y, y);
    EXPECT_FLOAT_EQ(r.width, w);
    EXPECT_FLOAT_EQ(r.height, h);
}

class Layout : public ::testing::Test {
protected:
    // A phone of 1080 x 2400 pixels with a notch band of 100 pixels at the top: a canvas of
    // 1080 x 2400 units.
    Layout() {
        MgScreenInfo screen;
        screen.width = 1080;
        screen.height = 2400;
        screen.safeArea = {0, 0, 1080, 2300};
        backend.SetScreen(screen);
        runtime.Frame();
    }
    MgHeadlessBackend backend;
    MgRuntime runtime{backend};
};

TEST_F(Layout, AnchorsSizePivotAndOffsetPlaceANodeInItsParentsRectangle) {
    MgNode& safe = runtime.Root().CreateChild("safe area");
    safe.SetLayout({{0, 0}, {1, 2300.0f / 2400.0f}, {0, 0}, {0.5f, 0.5f}, {0, 0}});
    ExpectRect(safe.Rect(), -540, -1150, 1080, 2300);
    EXPECT_FLOAT_EQ(safe.LocalPosition().x, 540);
    EXPECT_FLOAT_EQ(safe.LocalPosition().y, 1150);

    // A bar pinned to the top edge, 20 units below it.
    MgNode& bar = safe.CreateChild("bar");
    bar.SetLayout(MgLayout::At({0.5f, 1}, {400, 100}, {0.5f, 1}, {0, -20}));
    EXPECT_FLOAT_EQ(bar.LocalPosition().x, 0);
    EXPECT_FLOAT_EQ(bar.LocalPosition().y, 1150 - 20);
    ExpectRect(bar.Rect(), -200, -100, 400, 100);

    // A plain group in between passes its parent's rectangle through, in its own units.
    MgNode& group = safe.CreateChild("scaled group");
    group.SetLocalPosition({100, 0, 0});
    group.SetLocalScale({0.5f, 0.5f, 1});
    MgNode& band = group.CreateChild("band");
    band.SetLayout({{0, 0}, {1, 0}, {0, 200}, {0.5f, 0}, {0, 0}});  // the bottom 200 units
    ExpectRect(band.Rect(), -1080, 0, 2160, 200);
    EXPECT_FLOAT_EQ(band.LocalPosition().x, -1080 - 200 + 1080);
    EXPECT_FLOAT_EQ(band.LocalPosition().y, -2300);
}

TEST_F(Layout, ASubtreeIsLaidOutWhenAttachedAndAgainOnlyWhenTheScreenChanges) {
    auto built = std::make_unique<MgNode>("dialog");
    built->SetLayout(MgLayout::Stretch());
    MgNode& corner = built->CreateChild("corner");
    corner.SetLayout(MgLayout::At({1, 1}, {50, 50}, {1, 1}));
    EXPECT_FLOAT_EQ(corner.LocalPosition().x, 0);  // detached: nowhere to lay out yet
    runtime.Root().AddChild(std::move(built));
    EXPECT_FLOAT_EQ(corner.LocalPosition().x, 540);
    EXPECT_FLOAT_EQ(corner.LocalPosition().y, 1200);

    // Between screen changes the position is the node's own.
    MgTween::Move(corner, {0, 0, 0}, 0.1f);
    runtime.RunFor(0.2);
    EXPECT_FLOAT_EQ(corner.LocalPosition().x, 0);

    MgScreenInfo tablet;
    tablet.width = 1600;
    tablet.height = 2560;
    tablet.safeArea = {0, 0, 1600, 2560};
    backend.SetScreen(tablet);
    runtime.Frame();
    EXPECT_FLOAT_EQ(corner.LocalPosition().x, 540);
    EXPECT_FLOAT_EQ(corner.LocalPosition().y, 1080.0f * 2560 / 1600 / 2);
}

}  // namespace
