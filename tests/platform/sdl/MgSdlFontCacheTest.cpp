#include "platform/sdl/MgSdlFontCache.h"

#include <gtest/gtest.h>

#include "platform/MgFont.h"

namespace {

TEST(MgSdlFontCache, ManySizesKeepABoundedNumberOpenAndTheOnesInUseStay) {
    MgSdlFontCache fonts;
    if (!fonts.Get(MgFont::Regular(), 20)) GTEST_SKIP() << "no Korean font installed";
    // A window edge dragged by hand: every frame a new size, while the title keeps its own.
    for (int size = 100; size < 300; ++size) {
        ASSERT_NE(fonts.Get(MgFont::Bold(), size), nullptr);
        ASSERT_NE(fonts.Get(MgFont::Regular(), 20), nullptr);
        ASSERT_LE(fonts.OpenFonts(), MgSdlFontCache::MaxFonts);
    }
    EXPECT_EQ(fonts.NumOpened(), 201u) << "the size in use was closed and opened again";
    // Back at the first sizes: what went is opened again, within the bound.
    for (int size = 100; size < 110; ++size)
        ASSERT_NE(fonts.Get(MgFont::Bold(), size), nullptr);
    EXPECT_EQ(fonts.NumOpened(), 211u);
    EXPECT_EQ(fonts.OpenFonts(), MgSdlFontCache::MaxFonts);
    fonts.Clear();
    EXPECT_EQ(fonts.OpenFonts(), 0u);
}

}  // namespace
