/*
 * Opens real SDL windows under chosen environments and checks the size, the drawing surface and
 * the error text that MgSdlWindow reports. SDL picks its video driver from environment variables,
 * so each test sets them before Open. They belong to the whole process, so a change lasts beyond
 * the test that makes it unless it is undone.
 */
#include "platform/sdl/MgSdlWindow.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

// SDL's offscreen video driver makes real windows and renderers without any display. The software
// renderer keeps the GL drivers out: once unloaded, their allocations read as leaks.
TEST(MgSdlWindow, OpensPortraitAtTheAskedSize) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    MgSdlWindow window;
    std::string error;
    // A size of 0 by 0 asks for the default window, expected below as 540 by 960.
    if (!window.Open("Matgo", 0, 0, error)) GTEST_SKIP() << "no offscreen video: " << error;
    ASSERT_NE(window.Renderer(), nullptr);
    int ww = 0, wh = 0, pw = 0, ph = 0;
    window.Sizes(ww, wh, pw, ph);
    EXPECT_EQ(ww, 540);
    EXPECT_EQ(wh, 960);
    // The drawing surface is measured in pixels and may be larger than the window on a dense
    // display, so only a lower bound holds.
    EXPECT_GE(pw, 540);
    EXPECT_GE(ph, 960);
    // A rate of 0 is accepted, as a display need not report one.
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

TEST(MgSdlWindow, WithoutADisplayNoInvisibleWindowIsOpened) {
    // Kept to be put back: other tests of this process may run under a display.
    std::vector<std::pair<std::string, std::string>> saved;
    // The values are copied into strings because the pointer from getenv may not outlive the
    // changes below. A variable that was not set is not listed, and so stays unset at the end.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
        if (const char* value = getenv(name)) saved.emplace_back(name, value);
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
        unsetenv(name);
    // Unsetting WAYLAND_DISPLAY is not enough: the Wayland library then tries its default socket
    // name in this folder, so the folder must not exist.
    setenv("XDG_RUNTIME_DIR", "/nonexistent-matgo-test", 1);

    MgSdlWindow window;
    std::string error;
    if (window.Open("Matgo", 0, 0, error)) {
        // A machine that drives its screen directly (KMS) has a display after all.
        const std::string driver = SDL_GetCurrentVideoDriver();
        EXPECT_NE(driver, "offscreen");
        EXPECT_NE(driver, "dummy");
    } else {
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(window.Window(), nullptr);
    }
    window.Close();

    unsetenv("XDG_RUNTIME_DIR");
    for (const auto& [name, value] : saved)
        setenv(name.c_str(), value.c_str(), 1);
}

TEST(MgSdlWindow, ADisplayThatCannotBeReachedIsNamed) {
    std::vector<std::pair<std::string, std::string>> saved;
    const char* names[] = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "XDG_RUNTIME_DIR"};
    for (const char* name : names)
        if (const char* value = getenv(name)) saved.emplace_back(name, value);
    // A runtime folder with no compositor's socket in it, and an X display with no server.
    const std::string runtime = testing::TempDir() + "matgo-no-compositor";
    std::filesystem::create_directories(runtime);
    const struct {
        const char* wayland;
        const char* x11;
        // Fragments that must each occur somewhere in the error; the wording around them is left
        // free.
        std::vector<std::string> said;
    } cases[] = {
        {"wayland-gone",
         nullptr,
         {"the Wayland display \"wayland-gone\" cannot be reached",
          "no compositor answers at " + runtime + "/wayland-gone"}},
        {"wayland-gone",
         ":9871",
         {"neither the Wayland display \"wayland-gone\" nor the X display \":9871\""}},
        {nullptr, ":9871", {"the X display \":9871\" cannot be reached"}},
    };
    for (const auto& c : cases) {
        // Without this, a row would inherit from the one before: the last row sets no Wayland
        // display and would still find "wayland-gone".
        for (const char* name : names)
            unsetenv(name);
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        if (c.wayland != nullptr) setenv("WAYLAND_DISPLAY", c.wayland, 1);
        if (c.x11 != nullptr) setenv("DISPLAY", c.x11, 1);
        MgSdlWindow window;
        std::string error;
        EXPECT_FALSE(window.Open("Matgo", 0, 0, error));
        for (const std::string& words : c.said)
            EXPECT_NE(error.find(words), std::string::npos) << error;
        EXPECT_EQ(error.find("is set"), std::string::npos) << error;
        window.Close();
    }
    // Clears what the last row set before the saved values return, since a variable that was unset
    // at the start has no entry in saved.
    for (const char* name : names)
        unsetenv(name);
    for (const auto& [name, value] : saved)
        setenv(name.c_str(), value.c_str(), 1);
}

}  // namespace
