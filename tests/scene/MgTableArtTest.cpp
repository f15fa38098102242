#include "scene/MgTableArt.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <set>
#include <string>
#include <vector>

#include "platform/MgPainter.h"

namespace {

// Pixels are four bytes with the opacity last, so the walk starts at 3 and steps by 4. A pixel
// counts when its opacity is above 32 of 255.
int inkOf(const MgPicture& p) {
    int n = 0;
    for (size_t i = 3; i < p.rgba.size(); i += 4)
        n += p.rgba[i] > 32;
    return n;
}

// The mean colour of the clearly visible pixels.
std::vector<double> meanColor(const MgPicture& p) {
    std::vector<double> m(3, 0.0);
    int n = 0;
    // The higher limit of 160 keeps soft edges and glows out of the mean.
    for (size_t i = 0; i < p.rgba.size(); i += 4)
        if (p.rgba[i + 3] > 160) {
            for (int c = 0; c < 3; ++c)
                m[c] += p.rgba[i + c];
            ++n;
        }
    // With no pixel over the limit the divisor becomes 1, and the result is black instead of a
    // division by zero.
    for (double& v : m)
        v /= std::max(n, 1);
    return m;
}

TEST(MgTableArt, DeckPilesRunFromThickToThin) {
    // Larger than any pixel count here, so the first level passes and each later one must have
    // less ink than the one before.
    int last = 1 << 30;
    for (int level = 0; level < MgTableArt::DeckLevels; ++level) {
        const int ink = inkOf(MgTableArt::Deck(level, 1.0f));
        EXPECT_LT(ink, last) << "level " << level;
        last = ink;
    }
    // out-of-range levels fall back to the nearest picture instead of failing
    EXPECT_EQ(MgTableArt::Deck(-3, 1.0f).rgba, MgTableArt::Deck(0, 1.0f).rgba);
    EXPECT_EQ(MgTableArt::Deck(99, 1.0f).rgba, MgTableArt::Deck(4, 1.0f).rgba);
}

TEST(MgTableArt, PickerVariantsLookApart) {
    // the bomb hint reads red, the shake hint blue, the plain match green, the good match gold
    const auto match = meanColor(MgTableArt::Picker(0, 1.0f));
    const auto good = meanColor(MgTableArt::Picker(1, 1.0f));
    const auto bomb = meanColor(MgTableArt::Picker(2, 1.0f));
    const auto shake = meanColor(MgTableArt::Picker(3, 1.0f));
    EXPECT_GT(match[1], match[0]);
    EXPECT_GT(match[1], match[2]);
    // Gold means red and green both clearly above blue; the margin of 40 keeps a near grey from
    // passing.
    EXPECT_GT(good[0], good[2] + 40);
    EXPECT_GT(good[1], good[2] + 40);
    EXPECT_GT(bomb[0], bomb[1] + 40);
    EXPECT_GT(shake[2], shake[0] + 40);
    EXPECT_EQ(inkOf(MgTableArt::Picker(7, 1.0f)), 0);
}

// Without colour vision: the kinds of hint differ in their shape (the coverage of the frame away
// from the sign on top), not only in their colours.
TEST(MgTableArt, PickerVariantsDifferInShapeAsWellAsColour) {
    std::vector<MgPicture> variants;
    for (int v = 0; v < MgTableArt::PickerVariants; ++v) {
        variants.push_back(MgTableArt::Picker(v, 2.0f));
        // A picture of each, when MATGO_SHOTS names a folder.
        if (const char* dir = std::getenv("MATGO_SHOTS")) {
            const MgPicture& p = variants.back();
            MgPainter::WritePng(std::string(dir) + "/picker" + std::to_string(v) + ".png",
                                p.rgba.data(), p.width, p.height);
        }
    }
    for (int a = 0; a < MgTableArt::PickerVariants; ++a)
        for (int b = a + 1; b < MgTableArt::PickerVariants; ++b) {
            const MgPicture& p = variants[static_cast<size_t>(a)];
            const MgPicture& q = variants[static_cast<size_t>(b)];
            ASSERT_EQ(p.rgba.size(), q.rgba.size());
            int apart = 0;
            // The lower half: the frame's sides and bottom corners, far from the top sign.
            for (int y = p.height / 2; y < p.height; ++y)
                for (int x = 0; x < p.width; ++x) {
                    const size_t i = (static_cast<size_t>(y) * p.width + x) * 4 + 3;
                    if (std::abs(p.rgba[i] - q.rgba[i]) > 96) ++apart;
                }
            EXPECT_GT(apart, 60) << a << " and " << b << " have the same outline";
        }
}

TEST(MgTableArt, DigitsAreDistinctWhiteGlyphs) {
    std::set<std::vector<uint8_t>> seen;
    for (int d = 0; d < 10; ++d) {
        const MgPicture p = MgTableArt::Digit(d, 2.0f);
        // At scale 2 a digit is 32 by 48, so its size at scale 1 is 16 by 24.
        EXPECT_EQ(p.width, 32);
        EXPECT_EQ(p.height, 48);
        EXPECT_GT(inkOf(p), 40) << d;
        const auto m = meanColor(p);
        EXPECT_GT(m[0], 240) << d;
        // The set drops equal pictures, so ten entries at the end prove that no two digits look
        // the same.
        seen.insert(p.rgba);
    }
    EXPECT_EQ(seen.size(), 10u);
}

TEST(MgTableArt, ShadowsAreSoftAndDark) {
    for (const MgPicture& p : {MgTableArt::Shadow(1.0f), MgTableArt::OverShadow(1.0f)}) {
        ASSERT_GT(p.width, 110);
        // Row times width plus column gives the pixel, and times 4 its first byte.
        const uint8_t* centre =
            &p.rgba[(static_cast<size_t>(p.height / 2) * p.width + p.width / 2) * 4];
        EXPECT_LT(centre[0], 10);
        EXPECT_GT(centre[3], 60);
        // soft: the corner pixel is (nearly) clear
        EXPECT_LT(p.rgba[3], 10);
    }
}

TEST(MgTableArt, EveryPictureHasInk) {
    // the blanket covers its whole area, painted at no more than its own density
    const MgPicture table = MgTableArt::Table(108, 192, 1.0f);
    // The requested scale of 1 is capped: 108 by 192 comes out as 54 by 96, a scale of one half.
    // The request for 0.25 further down is below the cap and is kept, giving a width of 27.
    EXPECT_EQ(table.scale, MgTableArt::TableMaxScale);
    EXPECT_EQ(table.width, 54);
    EXPECT_EQ(table.height, 96);
    EXPECT_EQ(inkOf(table), 54 * 96);
    EXPECT_EQ(MgTableArt::Table(108, 192, 0.25f).width, 27);
    EXPECT_GT(inkOf(MgTableArt::Dust(1.0f)), 100);
    EXPECT_GT(inkOf(MgTableArt::Trail(1.0f)), 50);
    EXPECT_GT(inkOf(MgTableArt::BadgeBack(1.0f)), 500);
    EXPECT_GT(inkOf(MgTableArt::SubGameMarker(1.0f)), 100);
    for (auto icon : {MgTableArt::IconTypes::Goes, MgTableArt::IconTypes::Bbucks,
                      MgTableArt::IconTypes::Shakes})
        EXPECT_GT(inkOf(MgTableArt::Icon(icon, 1.0f)), 2000);
}

}  // namespace
