#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "progress/MgOption.h"
#include "stage/MgUiCardPosition.h"
#include "stage/MgUiCardSpeed.h"

namespace {

std::unique_ptr<MgUiCardPosition> layout(float w, float h, bool tablet) {
    auto p = std::make_unique<MgUiCardPosition>();
    p->Layout(w, h, tablet);
    return p;
}

TEST(MgUiCardPosition, APhoneOf1080By1920HasTheWorkedSlots) {
    const auto owned = layout(1080, 1920, false);
    const MgUiCardPosition& p = *owned;
    // Seven to a row, the eighth card starts the second row at the left.
    EXPECT_NEAR(p.MyHands()[0].Scale.x, 1.4026f, 1e-4f);
    EXPECT_NEAR(p.MyHands()[0].Position.x, -462.86f, 0.01f);
    EXPECT_NEAR(p.MyHands()[0].Position.y, -843.58f, 0.01f);
    EXPECT_NEAR(p.MyHands()[7].Position.x, -462.86f, 0.01f);
    EXPECT_NEAR(p.MyHands()[7].Position.y, -610.75f, 0.01f);
    // The floor: pitch 254.1, rows 237.38 apart, all around the deck at (0, 100).
    EXPECT_EQ(p.Deck().Position, (MgVec3{0, 100, 0}));
    EXPECT_NEAR(p.Badaks()[0].Position.x, 254.1f, 0.01f);
    EXPECT_NEAR(p.Badaks()[0].Position.y, 100.0f, 0.01f);
    EXPECT_NEAR(p.Badaks()[7].Position.x, -350.9f, 0.01f);
    EXPECT_NEAR(p.Badaks()[7].Position.y, 337.38f, 0.01f);
    EXPECT_FLOAT_EQ(p.Badaks()[11].Scale.x, 1.1f);
    EXPECT_FLOAT_EQ(p.PickScale().x, 2.6f);
    // The computer's row is lowered by 0.3 of its card height from the top edge.
    const float s = 108.0f / 110.0f;
    EXPECT_NEAR(p.Com0Hands()[0].Position.y, 960.0f - s * 166.0f * 0.3f, 0.01f);
    // Its ten cards overlap, 63.56 apart from x -486, so that the last (at 86, reaching 140)
    // stays 400 units clear of the right edge, where the top bar's buttons lie.
    EXPECT_NEAR(p.Com0Hands()[0].Position.x, -486.0f, 0.01f);
    EXPECT_NEAR(p.Com0Hands()[1].Position.x - p.Com0Hands()[0].Position.x, 63.56f, 0.01f);
    EXPECT_NEAR(p.Com0Hands()[9].Position.x, 86.0f, 0.01f);
}

TEST(MgUiCardPosition, ATabletRowHoldsNineCardsAndTheComputersRowSitsOnTheEdge) {
    const float w = 1080, h = 1440;
    const auto owned = layout(w, h, true);
    const MgUiCardPosition& p = *owned;
    const float cell = w / 9;
    EXPECT_NEAR(p.MyHands()[8].Position.x, cell * 8.5f - w / 2, 0.01f);
    EXPECT_FLOAT_EQ(p.MyHands()[8].Position.y, p.MyHands()[0].Position.y);
    EXPECT_NEAR(p.MyHands()[9].Position.x, cell * 0.5f - w / 2, 0.01f);
    EXPECT_GT(p.MyHands()[9].Position.y, p.MyHands()[8].Position.y);
    EXPECT_FLOAT_EQ(p.Com0Hands()[3].Position.y, h / 2);
    EXPECT_EQ(p.Deck().Position, (MgVec3{0, 50, 0}));
    EXPECT_FLOAT_EQ(p.Badaks()[0].Scale.x, 0.8f);
    EXPECT_FLOAT_EQ(p.PickScale().x, 2.0f);
}

TEST(MgUiCardPosition, CapturedPilesWrapIntoRowsAndUnknownPilesAreTheJunkPile) {
    for (bool tablet : {false, true}) {
        const auto owned = layout(1080, tablet ? 1440 : 1920, tablet);
        const MgUiCardPosition& p = *owned;
        // Junk card 9: second row (9 div 8), second column (9 mod 8).
        const MgUiPosition first = p.MyGet(3, 0), ninth = p.MyGet(3, 9);
        const float c = 1080 * 0.09f, s = c / 110;
        EXPECT_NEAR(ninth.Position.x - first.Position.x, c * 0.2f, 1e-3f);
        EXPECT_NEAR(first.Position.y - ninth.Position.y, 0.2f * s * 166, 1e-3f);
        for (int sub = 0; sub < 12; ++sub) {
            EXPECT_EQ(p.MyGet(7, sub).Position, p.MyGet(3, sub).Position);
            EXPECT_EQ(p.Com0Get(-1, sub).Position, p.Com0Get(3, sub).Position);
        }
        // The brights wrap after three cards, the computer's piles sit below its hand.
        EXPECT_LT(p.MyGet(0, 3).Position.y, p.MyGet(0, 2).Position.y);
        EXPECT_LT(p.Com0Get(0, 0).Position.y, p.Com0Hands()[0].Position.y);
        EXPECT_GT(p.MyGet(0, 0).Position.y, p.MyHands()[0].Position.y);
    }
}

// The corners of a slot's card, for the landscape checks below.
struct Extent {
    float left, bottom, right, top;
};
Extent extentOf(const MgUiPosition& slot) {
    const float w = 110 * slot.Scale.x * 0.5f, h = 166 * slot.Scale.y * 0.5f;
    return {slot.Position.x - w, slot.Position.y - h, slot.Position.x + w, slot.Position.y + h};
}

TEST(MgUiCardPosition, ALandscapeTableOf1920By1080HasTheWorkedSlots) {
    MgUiCardPosition p;
    p.LayoutLandscape(1920, 1080);
    EXPECT_TRUE(p.IsLandscape());
    EXPECT_FALSE(p.IsTablet());
    // One row of ten along the bottom edge, 24 from it, at 0.95; the computer's at 0.65 along
    // the top.
    EXPECT_NEAR(p.MyHands()[0].Position.x, -883.75f, 0.01f);
    EXPECT_NEAR(p.MyHands()[0].Position.y, -437.15f, 0.01f);
    EXPECT_NEAR(p.MyHands()[9].Position.x, 110.75f, 0.01f);
    EXPECT_FLOAT_EQ(p.MyHands()[9].Position.y, p.MyHands()[0].Position.y);
    EXPECT_NEAR(p.Com0Hands()[0].Position.x, -900.25f, 0.01f);
    EXPECT_NEAR(p.Com0Hands()[0].Position.y, 462.05f, 0.01f);
    // Larger cards than the phone gives at the same window height (1.4026 of a 1920-high canvas).
    EXPECT_GT(p.MyHands()[0].Scale.x / 1080, 1.4026f / 1920);
    EXPECT_GT(p.Com0Hands()[0].Scale.x / 1080, (108.0f / 110.0f) / 1920);
    // The user's piles start after the hand, level with its top; junk card 9 is in the second
    // row, second column of the fourth pile.
    EXPECT_NEAR(p.MyGet(0, 0).Position.x, 218.9f, 0.01f);
    EXPECT_NEAR(p.MyGet(0, 0).Position.y, -406.44f, 0.01f);
    EXPECT_NEAR(p.MyGet(3, 9).Position.x, 656.46f, 0.01f);
    EXPECT_NEAR(p.MyGet(3, 9).Position.y, -425.70f, 0.01f);
    // The floor fills the band the seats' warnings leave (-263.3 to 324.72): scale 0.984, the
    // deck at its middle, left of the money's column.
    EXPECT_NEAR(p.Deck().Position.x, -140.0f, 0.01f);
    EXPECT_NEAR(p.Deck().Position.y, 30.71f, 0.01f);
    EXPECT_NEAR(p.Badaks()[0].Scale.x, 0.98397f, 1e-4f);
    EXPECT_NEAR(p.Badaks()[0].Position.x, 87.30f, 0.01f);
    EXPECT_NEAR(p.Badaks()[7].Position.x, -453.89f, 0.01f);
    EXPECT_NEAR(p.Badaks()[7].Position.y, 243.05f, 0.01f);
}

TEST(MgUiCardPosition, EveryLandscapeShapeKeepsTheRegionsApartAndOnTheCanvas) {
    // 16:9, 16:10, 3:2, 4:3 and an ultra-wide 21:9, as their canvases measure them.
    const float shapes[][2] = {
        {1920, 1080}, {1920, 1200}, {1920, 1280}, {1920, 1440}, {2520, 1080}};
    for (const auto& shape : shapes) {
        const float w = shape[0], h = shape[1];
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        MgUiCardPosition p;
        p.LayoutLandscape(w, h);
        auto onCanvas = [&](const MgUiPosition& slot) {
            const Extent e = extentOf(slot);
            EXPECT_GE(e.left, -w / 2);
            EXPECT_LE(e.right, w / 2);
            EXPECT_GE(e.bottom, -h / 2);
            EXPECT_LE(e.top, h / 2);
        };
        // The money's column at the right edge and the menu's corner hold no card.
        const float column =
            w / 2 - MgUiCardPosition::Landscape::Margin - MgUiCardPosition::Landscape::ColumnWidth;
        float floorTop = -1e9f, floorBottom = 1e9f;
        for (const MgUiPosition& slot : p.Badaks()) {
            onCanvas(slot);
            const Extent e = extentOf(slot);
            EXPECT_LE(e.right, column);
            floorTop = std::max(floorTop, e.top);
            floorBottom = std::min(floorBottom, e.bottom);
        }
        for (int d = 0; d < 10; ++d) {
            onCanvas(p.MyHands()[d]);
            onCanvas(p.Com0Hands()[d]);
            EXPECT_LT(extentOf(p.MyHands()[d]).top, floorBottom);
            EXPECT_GT(extentOf(p.Com0Hands()[d]).bottom, floorTop);
            if (d > 0) {
                EXPECT_LE(extentOf(p.MyHands()[d - 1]).right, extentOf(p.MyHands()[d]).left);
            }
        }
        // Every pile's whole fan, 26 junk cards included, lies beside its hand and away from
        // the floor and the column's corner of the menu (the computer's piles end short of it).
        for (int kind = 0; kind < 4; ++kind)
            for (int sub = 0; sub < (kind == 3 ? 26 : 10); ++sub) {
                const Extent mine = extentOf(p.MyGet(kind, sub));
                const Extent its = extentOf(p.Com0Get(kind, sub));
                onCanvas(p.MyGet(kind, sub));
                onCanvas(p.Com0Get(kind, sub));
                EXPECT_GT(mine.left, extentOf(p.MyHands()[9]).right);
                EXPECT_GT(its.left, extentOf(p.Com0Hands()[9]).right);
                EXPECT_LT(mine.top, floorBottom);
                EXPECT_GT(its.bottom, floorTop);
                EXPECT_LT(its.right, w / 2 - MgUiCardPosition::Landscape::TopRightRoom);
            }
        // The duel: nothing of it off the canvas, the computer's cards above its floor, the
        // user's below, the picked card clear of the floor.
        for (const auto& slot : p.SuddaMyHands())
            onCanvas(slot);
        for (const auto& slot : p.SuddaComHands())
            onCanvas(slot);
        for (const auto& floor : p.SuddaBadaks()) {
            onCanvas(floor);
            EXPECT_GT(extentOf(floor).bottom, extentOf(p.SuddaMyHands()[0]).top);
            EXPECT_LT(extentOf(floor).top, extentOf(p.SuddaComHands()[0]).bottom);
            EXPECT_TRUE(extentOf(floor).right < extentOf(p.Deck()).left ||
                        extentOf(floor).left > extentOf(p.Deck()).right);
        }
        onCanvas(p.SuddaPick());
    }
}

TEST(MgUiCardSpeed, TheSpeedOptionScalesEveryDuration) {
    MgOption option;
    struct Case {
        int speed;
        float hand, pickOpen;
    } cases[] = {{0, 0.39f, 0.234f}, {1, 0.3f, 0.18f}, {2, 0.21f, 0.126f}, {7, 0.3f, 0.18f}};
    for (const Case& c : cases) {
        option.Speed = c.speed;
        EXPECT_NEAR(MgUiCardSpeed::Hand(), c.hand, 1e-6f) << c.speed;
        EXPECT_NEAR(MgUiCardSpeed::PickOpen(), c.pickOpen, 1e-6f) << c.speed;
    }
    option.Speed = 1;
    EXPECT_FLOAT_EQ(MgUiCardSpeed::Take() + MgUiCardSpeed::DeckOpen() + MgUiCardSpeed::Get(),
                    0.52f);
}

}  // namespace
