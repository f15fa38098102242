/*
 * Checks that MgCardTextures paints a card at the given scale and then keeps handing out the same
 * texture for it. Indexes outside 0 to 63 yield the back.
 */
#include "scene/MgCardTextures.h"

#include <gtest/gtest.h>

namespace {

TEST(MgCardTextures, PaintsAtTheScaleAndKeepsEachCard) {
    MgCardTextures textures(1.5f);
    EXPECT_EQ(MgCardTextures::Instance, &textures);
    const auto& crane = textures.Face(0);
    ASSERT_TRUE(crane);
    EXPECT_EQ(crane->Width(), 165);
    EXPECT_EQ(crane->Height(), 249);
    EXPECT_EQ(textures.Face(0), crane);
    EXPECT_NE(textures.Face(1), crane);
}

TEST(MgCardTextures, PlaceholdersShareOneLookAndBadIndexesShowTheBack) {
    MgCardTextures textures(0.5f);
    // Indexes 51, 52 and 63 must give one shared texture, while 50 keeps a face apart from the
    // back.
    EXPECT_EQ(textures.Face(52), textures.Face(63));
    EXPECT_EQ(textures.Face(51), textures.Face(52));
    EXPECT_EQ(textures.Face(-1), textures.Back());
    EXPECT_EQ(textures.Face(64), textures.Back());
    EXPECT_NE(textures.Face(50), textures.Back());
}

TEST(MgCardTextures, WarmUpPaintsWhatIsAskedForOnlyOnce) {
    MgCardTextures textures(0.3f);
    // Card 7 is requested before the warm-up and card 30 before Wait, so both requests can meet
    // the background painting. Neither texture may be replaced by it.
    const auto& early = textures.Face(7);
    textures.WarmUp();
    const auto& during = textures.Face(30);
    textures.Wait();
    EXPECT_EQ(textures.Face(7), early);
    EXPECT_EQ(textures.Face(30), during);
    for (int i = 0; i < 64; ++i)
        EXPECT_TRUE(textures.Face(i)) << i;
}

}  // namespace
