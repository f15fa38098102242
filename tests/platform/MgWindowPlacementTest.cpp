#include "platform/MgWindowPlacement.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using MgWindowPlacement::Area;

TEST(MgWindowPlacement, AnAskedSizeShrinksToThePrimaryScreenKeepingItsShapeAndCentred) {
    struct Case {
        Area usable;
        int askedW, askedH;
        float scale;
        MgWindowState expected;
    } cases[] = {
        // A tablet's shape on a 1920 x 1080 screen: wholly on it, not 260 points above its top.
        {{0, 0, 1920, 1080}, 1200, 1600, 1.0f, {573, 48, 774, 1032}},
        // A 1366 x 768 screen less its panel: the whole table shows.
        {{0, 0, 1366, 728}, 540, 960, 1.0f, {492, 48, 382, 680}},
        // Room enough: as asked, in the middle.
        {{0, 0, 1920, 1050}, 540, 960, 1.0f, {690, 69, 540, 960}},
        // A narrow screen limits the width.
        {{0, 0, 300, 2000}, 540, 960, 1.0f, {0, 757, 300, 533}},
        // At the desktop's scale 2, points are two pixels each.
        {{0, 0, 3840, 2160}, 540, 960, 2.0f, {1380, 144, 1080, 1920}},
        // A second screen's offset is kept.
        {{1920, 0, 1920, 1080}, 800, 600, 1.0f, {2480, 264, 800, 600}},
    };
    for (const Case& c : cases) {
        const MgWindowState placed =
            MgWindowPlacement::Choose({c.usable}, std::nullopt, c.askedW, c.askedH, c.scale);
        EXPECT_EQ(placed, c.expected)
            << c.askedW << "x" << c.askedH << " on " << c.usable.width << "x" << c.usable.height;
        EXPECT_GE(placed.y, c.usable.y);
        EXPECT_LE(placed.y + placed.height, c.usable.y + c.usable.height);
    }
}

TEST(MgWindowPlacement, AFirstStartTakesMostOfALandscapeScreenAndThePhoneShapeOnAPortraitOne) {
    // 1920 x 1050 usable (a panel of 30): 1536 x 840, centred below its title bar.
    const MgWindowState wide = MgWindowPlacement::Choose({{0, 0, 1920, 1050}}, {}, 0, 0, 1.0f);
    EXPECT_EQ(wide, (MgWindowState{192, 129, 1536, 840}));
    EXPECT_GT(wide.width, wide.height);
    // A portrait screen gets the phone's table, at the desktop's scale.
    const MgWindowState tall = MgWindowPlacement::Choose({{0, 0, 1080, 1920}}, {}, 0, 0, 1.5f);
    EXPECT_EQ(tall.width, 810);
    EXPECT_EQ(tall.height, 1440);
    // No screen told: the phone's size, wherever the system puts it.
    EXPECT_EQ(MgWindowPlacement::Choose({}, {}, 0, 0, 1.0f).width, 540);
}

TEST(MgWindowPlacement, AKeptWindowComesBackClampedToTheScreensPresent) {
    const std::vector<Area> two = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
    struct Case {
        const char* what;
        MgWindowState kept;
        std::vector<Area> screens;
        MgWindowState expected;
    } cases[] = {
        {"as it was", {100, 200, 1200, 700, true, false}, two, {100, 200, 1200, 700, true, false}},
        {"on the second screen", {2000, 100, 800, 600}, two, {2000, 100, 800, 600}},
        // The second screen is gone: back on the first, whole.
        {"its screen gone",
         {2000, 100, 800, 600, false, true},
         {two[0]},
         {1120, 100, 800, 600, false, true}},
        // Maximised on a screen now gone: maximised on the one present, its own place there to
        // come back to when it is restored.
        {"maximised, its screen gone",
         {2000, 100, 800, 600, true, false},
         {two[0]},
         {1120, 100, 800, 600, true, false}},
        // Larger than the screen now present: as large as it, its title bar on it.
        {"too large", {-50, -400, 2500, 1500}, {two[0]}, {0, 48, 1920, 1032}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MgWindowPlacement::Choose(c.screens, c.kept, 0, 0, 1.0f), c.expected) << c.what;
    // An asked size wins over the kept one, maximised or full screen as that was.
    EXPECT_EQ(MgWindowPlacement::Choose(two, MgWindowState{0, 0, 100, 100}, 800, 600, 1.0f).width,
              800);
    const MgWindowState asked =
        MgWindowPlacement::Choose(two, MgWindowState{0, 0, 100, 100, true, true}, 800, 600, 1.0f);
    EXPECT_FALSE(asked.maximized);
    EXPECT_FALSE(asked.fullScreen);
}

TEST(MgWindowState, KeepsItsLineAndRefusesAnyOther) {
    const MgWindowState state{-20, 35, 1536, 840, true, false};
    EXPECT_EQ(state.Encode(), "-20 35 1536 840 1 0");
    EXPECT_EQ(MgWindowState::Decode(state.Encode()), state);
    for (const char* bad :
         {"", "1 2 3", "1 2 3 4 0 0 5", "1 2 0 4 0 0", "1 2 3 -4 0 0", "1 2 3 4 2 0", "a b c d e f",
          "1  2 3 4 0 0", "1 2 3 4 0 0 ", "1 2 99999999 4 0 0", "1 2 3 4 0 1\n"})
        EXPECT_FALSE(MgWindowState::Decode(bad)) << '"' << bad << '"';
}

}  // namespace
