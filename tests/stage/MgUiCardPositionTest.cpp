#include <gtest/gtest.h>

#include <memory>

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
