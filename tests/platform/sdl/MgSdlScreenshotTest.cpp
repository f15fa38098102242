/*
 * Checks that MgSdlScreenshot::Write saves what a renderer has drawn, with the right size, colours
 * and orientation, and that it reports failure by returning false. The tests draw known colours
 * with a software renderer, write a PNG and load it again through cairo. One test draws to the
 * surface itself, one to a texture set as render target, and one gives Write arguments it must
 * refuse.
 */
#include "platform/sdl/MgSdlScreenshot.h"

#include <SDL2/SDL.h>
#include <cairo/cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace {

// A software renderer on a plain surface needs no display.
TEST(MgSdlScreenshot, WritesTheDrawnPixelsAsPng) {
    // The renderer draws straight into this surface, so the surface has to outlive it and is freed
    // last.
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 40, 30, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(target, nullptr) << SDL_GetError();
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    SDL_SetRenderDrawColor(renderer, 200, 30, 20, 255);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawColor(renderer, 10, 40, 220, 255);
    // The box covers x 30 to 39 and y 20 to 29, the bottom-right corner alone, so a flipped or
    // mirrored picture would show up.
    const SDL_Rect box{30, 20, 10, 10};
    SDL_RenderFillRect(renderer, &box);

    const auto path =
        std::filesystem::temp_directory_path() / ("matgo-shot-" + std::to_string(getpid()) + "-" +
                                                  std::to_string(SDL_GetTicks64()) + ".png");
    std::string error;
    ASSERT_TRUE(MgSdlScreenshot::Write(renderer, path.string(), error)) << error;

    cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
    // Cairo returns an error surface rather than null when loading fails, so the status is what
    // tells.
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(png), 40);
    EXPECT_EQ(cairo_image_surface_get_height(png), 30);
    const auto* data = cairo_image_surface_get_data(png);
    const int stride = cairo_image_surface_get_stride(png);
    auto pixel = [&](int x, int y) {
        return *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4) & 0xffffffu;
    };
    // The clear colour 200, 30, 20 is c8, 1e, 14 in hex.
    EXPECT_EQ(pixel(0, 0), 0xc81e14u);    // top-left stays top-left
    EXPECT_EQ(pixel(35, 25), 0x0a28dcu);  // the box, bottom-right
    cairo_surface_destroy(png);
    std::filesystem::remove(path);

    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

TEST(MgSdlScreenshot, ReadsTheRenderTargetWhenOneIsSet) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 40, 30, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    // At 12 by 20 the texture differs from the 40 by 30 surface in both directions, so the PNG's
    // size shows which of the two was read.
    SDL_Texture* frame =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 12, 20);
    ASSERT_NE(frame, nullptr) << SDL_GetError();
    // Stays set through Write, which must read the current target.
    SDL_SetRenderTarget(renderer, frame);
    SDL_SetRenderDrawColor(renderer, 0, 255, 0, 255);
    SDL_RenderClear(renderer);
    const auto path =
        std::filesystem::temp_directory_path() / ("matgo-target-" + std::to_string(getpid()) + "-" +
                                                  std::to_string(SDL_GetTicks64()) + ".png");
    std::string error;
    ASSERT_TRUE(MgSdlScreenshot::Write(renderer, path.string(), error)) << error;
    cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
    EXPECT_EQ(cairo_image_surface_get_width(png), 12);
    EXPECT_EQ(cairo_image_surface_get_height(png), 20);
    // The first four bytes are the top-left pixel, so no stride is needed.
    EXPECT_EQ(
        *reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(png)) & 0xffffffu,
        0x00ff00u);
    cairo_surface_destroy(png);
    std::filesystem::remove(path);
    SDL_DestroyTexture(frame);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

TEST(MgSdlScreenshot, AnUnwritablePathIsReportedNotThrown) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    std::string error;
    EXPECT_FALSE(MgSdlScreenshot::Write(renderer, "/no/such/dir/shot.png", error));
    // The message must name the path, so that a user can see which file failed.
    EXPECT_NE(error.find("/no/such/dir/shot.png"), std::string::npos) << error;
    // A null renderer must also come back as false instead of crashing.
    EXPECT_FALSE(MgSdlScreenshot::Write(nullptr, "x.png", error));
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

}  // namespace
