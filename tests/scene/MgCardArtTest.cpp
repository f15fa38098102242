/*
 * Renders cards with MgCardArt and holds the pictures against the attributes in MgCardAttribs, so
 * the drawing and the rules cannot drift apart. Each picture carries a marks record: its flags say
 * what was painted, and its probe points say where to look for it. The tests compare the flags
 * with the attributes first, then read the pixel at the probe to confirm that the mark is really
 * there. Further tests cover the transparent corners, the colour of the back and the pixel size at
 * a given scale.
 */
#include "scene/MgCardArt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/MgCardAttribs.h"

namespace {

using T = MgCardAttribs::Types;
using Ribbon = MgCardMarks::RibbonTypes;

// Pixels per card unit. The 220 by 332 pictures expected further down follow from this value, so
// the two change together.
constexpr float Scale = 2.0f;

// The Tee test comes first, so a card that is no ribbon is None whatever else it holds. A ribbon
// in none of the three named sets falls through to Rain.
Ribbon ribbonOf(const MgCardAttribs& a, int i) {
    if (!a.HasAttrib(i, T::Tee)) return Ribbon::None;
    if (a.HasAttrib(i, T::Hongdan)) return Ribbon::RedWritten;
    if (a.HasAttrib(i, T::Chungdan)) return Ribbon::Blue;
    if (a.HasAttrib(i, T::Chodan)) return Ribbon::RedPlain;
    return Ribbon::Rain;
}

// Only Blue has a colour of its own. The other kinds share the red, so a pixel cannot tell them
// apart and the comparison of the ribbon flag has to. None would get red too, hence callers rule
// it out first.
int expectedRibbonColor(Ribbon r) {
    return r == Ribbon::Blue ? MgCardMarks::BlueRibbonColor : MgCardMarks::RedRibbonColor;
}

// The picture's pixel at a probe point (card units) is the mark's colour, opaque.
::testing::AssertionResult showsColor(const MgCardArt::Picture& p, MgCardMarks::Point at,
                                      int color) {
    // Probes are in card units and are rounded to the nearest pixel: 10.3 at scale 2 is 20.6,
    // which reads column 21.
    const int x = static_cast<int>(std::lround(at.x * p.scale));
    const int y = static_cast<int>(std::lround(at.y * p.scale));
    // Checked before indexing. At scale 2 a probe at x = 110 gives column 220, one past the last
    // column, 219.
    if (x < 0 || y < 0 || x >= p.width || y >= p.height)
        return ::testing::AssertionFailure()
               << "probe (" << at.x << ", " << at.y << ") is off the card";
    const uint8_t* px = &p.rgba[(static_cast<size_t>(y) * p.width + x) * 4];
    // The colour is packed as 0xRRGGBB and is split into the byte order of the picture.
    const int want[3] = {(color >> 16) & 0xff, (color >> 8) & 0xff, color & 0xff};
    // Each channel may differ by up to 24, so a wanted 200 accepts 176 to 224, and alpha must be
    // at least 240.
    for (int c = 0; c < 3; ++c)
        if (std::abs(px[c] - want[c]) > 24 || px[3] < 240)
            return ::testing::AssertionFailure()
                   << "pixel at (" << x << ", " << y << ") is rgba(" << int(px[0]) << ", "
                   << int(px[1]) << ", " << int(px[2]) << ", " << int(px[3]) << "), want #"
                   << std::hex << color;
    return ::testing::AssertionSuccess();
}

TEST(MgCardArt, EveryCardShowsTheMarksOfItsKind) {
    MgCardAttribs attribs;
    for (int i = 0; i < MgCardAttribs::NumCards; ++i) {
        SCOPED_TRACE("card " + std::to_string(i));
        const MgCardArt::Picture p = MgCardArt::Render(i, Scale);
        const MgCardMarks& m = p.marks;

        const bool bonus = attribs.HasAttrib(i, T::Bonus);
        EXPECT_EQ(m.face == MgCardMarks::FaceTypes::Skip, attribs.HasAttrib(i, T::Skip));
        EXPECT_EQ(m.face == MgCardMarks::FaceTypes::Bonus, bonus);
        // Race counts from 0 and months from 1, so race 0 is month 1. Cards past the month cards
        // have month 0.
        EXPECT_EQ(m.month, i < MgCardAttribs::NumMonthCards ? MgCardAttribs::Race(i) + 1 : 0);
        EXPECT_EQ(m.bright, attribs.HasAttrib(i, T::Gwang));
        EXPECT_EQ(m.animal, attribs.HasAttrib(i, T::Mung));
        EXPECT_EQ(m.ribbon, ribbonOf(attribs, i));
        // A bonus card may hold _2Pee as well, but its worth is reported in bonusPees, so
        // doublePee has to stay false for it.
        EXPECT_EQ(m.doublePee, attribs.HasAttrib(i, T::_2Pee) && !bonus);
        // A bonus card without _3Pee counts as 2, and any other card as 0.
        EXPECT_EQ(m.bonusPees, bonus ? (attribs.HasAttrib(i, T::_3Pee) ? 3 : 2) : 0);

        if (m.bright) {
            EXPECT_TRUE(showsColor(p, m.brightProbe, MgCardMarks::BrightMarkColor));
        }
        if (m.ribbon != Ribbon::None) {
            EXPECT_TRUE(showsColor(p, m.ribbonProbe, expectedRibbonColor(m.ribbon)));
        }
        if (m.doublePee) {
            EXPECT_TRUE(showsColor(p, m.doublePeeProbe, MgCardMarks::DoublePeeColor));
        }
        if (bonus) {
            EXPECT_TRUE(showsColor(p, m.bonusProbe, MgCardMarks::BonusMarkColor));
        }

        // What the painter drew is what it says it draws for that index.
        const MgCardMarks d = MgCardArt::Describe(i);
        EXPECT_EQ(d.bright, m.bright);
        EXPECT_EQ(d.ribbon, m.ribbon);
        EXPECT_EQ(d.doublePee, m.doublePee);
        EXPECT_EQ(d.bonusPees, m.bonusPees);
    }
}

TEST(MgCardArt, NoOtherCardShowsABrightOrADoublePeeMark) {
    // Where the marks sit on the cards that carry them, every other card shows something else.
    MgCardAttribs attribs;
    // Cards 0 and 41 are the samples: their probe points are reused on all the other pictures.
    const MgCardMarks brightAt = MgCardArt::Render(0, Scale).marks;
    const MgCardMarks doubleAt = MgCardArt::Render(41, Scale).marks;
    for (int i = 0; i < MgCardAttribs::NumCards; ++i) {
        SCOPED_TRACE("card " + std::to_string(i));
        const MgCardArt::Picture p = MgCardArt::Render(i, Scale);
        if (!attribs.HasAttrib(i, T::Gwang)) {
            EXPECT_FALSE(showsColor(p, brightAt.brightProbe, MgCardMarks::BrightMarkColor));
        }
        // The picture's own flag decides here, not _2Pee, because a bonus card can have that
        // attribute without showing this mark.
        if (!p.marks.doublePee) {
            EXPECT_FALSE(showsColor(p, doubleAt.doublePeeProbe, MgCardMarks::DoublePeeColor));
        }
    }
}

TEST(MgCardArt, CardsHaveRoundedCornersAndAnOpaqueFace) {
    for (int i : {MgCardArt::Back, 0, 27, 47, 50, 52}) {
        SCOPED_TRACE("card " + std::to_string(i));
        const MgCardArt::Picture p = MgCardArt::Render(i, Scale);
        // 110 by 166 card units at scale 2.
        ASSERT_EQ(p.width, 220);
        ASSERT_EQ(p.height, 332);
        ASSERT_EQ(p.rgba.size(), static_cast<size_t>(p.width) * p.height * 4);
        auto alpha = [&](int x, int y) {
            return p.rgba[(static_cast<size_t>(y) * p.width + x) * 4 + 3];
        };
        EXPECT_EQ(alpha(0, 0), 0);
        EXPECT_EQ(alpha(p.width - 1, p.height - 1), 0);
        EXPECT_GT(alpha(p.width / 2, p.height / 2), 200);
    }
}

TEST(MgCardArt, TheBackIsDeepRed) {
    const MgCardArt::Picture p = MgCardArt::Render(MgCardArt::Back, 1.0f);
    EXPECT_EQ(p.marks.face, MgCardMarks::FaceTypes::Back);
    // Averaged over the face the back reads as red, whatever its pattern.
    double r = 0, g = 0, b = 0;
    int n = 0;
    // Only fully opaque pixels count, which keeps the clear corners and any half-covered edge out
    // of the average.
    for (size_t k = 0; k < p.rgba.size(); k += 4)
        if (p.rgba[k + 3] == 255) {
            r += p.rgba[k];
            g += p.rgba[k + 1];
            b += p.rgba[k + 2];
            ++n;
        }
    // Stops the test before the divisions below if no pixel was opaque.
    ASSERT_GT(n, 0);
    EXPECT_GT(r / n, 100.0);
    // Green and blue must each stay under half the red: with a mean red of 120, both have to be
    // below 60.
    EXPECT_LT(g / n, r / n / 2);
    EXPECT_LT(b / n, r / n / 2);
}

TEST(MgCardArt, SizeFollowsTheScale) {
    EXPECT_EQ(MgCardArt::PixelWidth(1.0f), 110);
    EXPECT_EQ(MgCardArt::PixelHeight(1.0f), 166);
    EXPECT_EQ(MgCardArt::PixelWidth(1.5f), 165);
    EXPECT_EQ(MgCardArt::PixelHeight(1.5f), 249);
    // Render must agree with the size functions when shrinking too: 110 and 166 halved are 55 and
    // 83.
    const MgCardArt::Picture p = MgCardArt::Render(5, 0.5f);
    EXPECT_EQ(p.width, 55);
    EXPECT_EQ(p.height, 83);
}

}  // namespace
