/*
 * Checks how text pictures are sized, cached and freed, using a software renderer on a plain
 * surface. The fixture builds the surface, the renderer and the picture cache in that order and
 * takes them down in reverse, skipping its tests when the font is not found. Each cache test
 * passes Get a text, a wanted pixel size and a rising frame number, then compares texture, size or
 * count to tell a kept picture from one made again.
 */
#include "platform/sdl/MgSdlTextPictures.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/MgText.h"
#include "platform/sdl/MgSdlFontCache.h"

namespace {

TEST(MgSdlTextPictures, PixelSizesAreWholeAndBounded) {
    struct Case {
        float wanted;
        int size;
    };
    for (const Case& c : {Case{10.0f, 10}, Case{22.4f, 22}, Case{22.6f, 23}, Case{0.2f, 1},
                          Case{-5.0f, 1}, Case{std::numeric_limits<float>::quiet_NaN(), 1},
                          Case{std::numeric_limits<float>::infinity(), 1}, Case{1e9f, 1024}})
        EXPECT_EQ(MgSdlTextPictures::PixelSizeFor(c.wanted), c.size) << c.wanted;
}

// A software renderer on a plain surface: pictures are made without any display.
class MgSdlTextPicturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        _surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        _renderer = SDL_CreateSoftwareRenderer(_surface);
        ASSERT_NE(_renderer, nullptr) << SDL_GetError();
        _pictures = std::make_unique<MgSdlTextPictures>(_renderer, _fonts);
        if (!_fonts.Get(MgFont::Regular(), 20)) GTEST_SKIP() << "no Korean font installed";
    }
    void TearDown() override {
        // SDL_DestroyRenderer frees the textures made from a renderer, so the pictures go before
        // it. The surface goes last because the renderer draws into it.
        _pictures.reset();
        if (_renderer) SDL_DestroyRenderer(_renderer);
        SDL_FreeSurface(_surface);
    }
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
    MgSdlFontCache _fonts;
    std::unique_ptr<MgSdlTextPictures> _pictures;
};

TEST_F(MgSdlTextPicturesTest, APictureIsMadeAgainOnlyWhenTheGlyphsChange) {
    MgText text("광박", 40.0f);
    const auto* first = _pictures->Get(text, 40, 1);
    ASSERT_NE(first, nullptr);
    // Texture and width are copied out so that the later checks do not depend on what the pointer
    // shows after another Get.
    SDL_Texture* texture = first->texture;
    const int width = first->width;
    EXPECT_GT(width, 40);
    EXPECT_EQ(first->pixelSize, 40);

    text.SetColor(MgColor::Rgb(0xff0000));  // the draw tints; the picture stays
    EXPECT_EQ(_pictures->Get(text, 40, 2)->texture, texture);

    text.SetText("광박 피박");
    const auto* longer = _pictures->Get(text, 40, 3);
    ASSERT_NE(longer, nullptr);
    EXPECT_GT(longer->width, width);

    const int longerHeight = longer->height;
    EXPECT_GT(_pictures->Get(text, 80, 4)->height, longerHeight) << "a larger pixel size";
    EXPECT_EQ(_pictures->Get(text, 80, 5)->pixelSize, 80);
    text.SetFont(MgFont::Bold());
    EXPECT_EQ(_pictures->Get(text, 80, 6)->pixelSize, 80);
    EXPECT_EQ(_pictures->Count(), 1u);

    text.SetText("");
    EXPECT_EQ(_pictures->Get(text, 80, 7), nullptr);
}

TEST_F(MgSdlTextPicturesTest, AGrowingTextIsMadeAgainOnlyInStepsThenAtItsFinalSize) {
    MgText text("고도리", 40.0f);
    int renders = 0;
    SDL_Texture* last = nullptr;
    std::uint64_t frame = 0;
    auto ask = [&](int size) {
        const auto* picture = _pictures->Get(text, size, ++frame);
        // A changed texture counts as one render. The first request counts too, since last starts
        // as null.
        if (picture->texture != last) ++renders;
        last = picture->texture;
        return picture->pixelSize;
    };
    // A scale tween: a new size every frame, from 40 to 100 pixels.
    for (int size = 40; size <= 100; ++size) {
        const int made = ask(size);
        EXPECT_LE(std::abs(made - size), MgSdlTextPictures::Tolerance * size + 1) << size;
    }
    // The loop asks for 61 sizes, so fewer than 30 renders means that over half of the frames
    // reused a picture.
    EXPECT_LT(renders, 30) << "not one picture a frame";
    // Held still at 100: made once more at exactly that size, then kept.
    EXPECT_EQ(ask(100), 100);
    const int settled = renders;
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(ask(100), 100);
    EXPECT_EQ(renders, settled);
}

TEST_F(MgSdlTextPicturesTest, PicturesNoFrameUsesAreFreed) {
    MgText kept("고", 30.0f), dropped("스톱", 30.0f);
    ASSERT_NE(_pictures->Get(kept, 30, 1), nullptr);
    ASSERT_NE(_pictures->Get(dropped, 30, 1), nullptr);
    for (std::uint64_t frame = 2; frame < 200; ++frame)
        _pictures->Get(kept, 30, frame);
    // At frame 200 with a limit of 120, dropped has been idle since frame 1 and goes, while kept
    // was used in frame 199 and stays.
    _pictures->Sweep(200, 120);
    EXPECT_EQ(_pictures->Count(), 1u);
    EXPECT_NE(_pictures->Get(kept, 30, 200), nullptr);
}

}  // namespace
