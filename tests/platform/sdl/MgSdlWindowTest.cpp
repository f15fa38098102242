#include "platform/sdl/MgSdlWindow.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// SDL's offscreen video driver makes real windows and renderers without any display. The software
// renderer keeps the GL drivers out: once unloaded, their allocations read as leaks.
TEST(MgSdlWindow, OpensPortraitAtTheAskedSize) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    MgSdlWindow window;
    std::string error;
    if (!window.Open("Matgo", 0, 0, error)) GTEST_SKIP() << "no offscreen video: " << error;
    ASSERT_NE(window.Renderer(), nullptr);
    int ww = 0, wh = 0, pw = 0, ph = 0;
    window.Sizes(ww, wh, pw, ph);
    EXPECT_EQ(ww, 540);
    EXPECT_EQ(wh, 960);
    EXPECT_GE(pw, 540);
    EXPECT_GE(ph, 960);
    EXPECT_GE(window.RefreshRate(), 0.0f);
    EXPECT_GT(window.Dpi(), 0.0f);

    ASSERT_TRUE(window.Open("Matgo", 300, 500, error)) << error;  // reopening replaces it
    window.Sizes(ww, wh, pw, ph);
    EXPECT_EQ(ww, 300);
    EXPECT_EQ(wh, 500);
    window.Close();
    EXPECT_EQ(window.Window(), nullptr);
    for (const char* name :
         {"SDL_VIDEODRIVER", "SDL_RENDER_DRIVER", "SDL_FRAMEBUFFER_ACCELERATION"})
        unsetenv(name);
}

}  // namespace
