/*
 * Gives MgSdlDesktopScale::Choose a table of settings and checks which source sets the scale. A
 * null, empty or unusable source passes the choice on to the next, and with none left the scale is
 * 1.
 */
#include "platform/sdl/MgSdlDesktopScale.h"

#include <gtest/gtest.h>

namespace {

TEST(MgSdlDesktopScale, GdkScaleThenXftDpiThenTheDisplaysDensity) {
    const char* gnome = "Xft.antialias:\t1\nXft.dpi:\t192\nXft.hinting:\t1\n";
    struct Case {
        const char* what;
        const char* gdk;
        const char* resources;
        // 96 dpi counts as scale 1, so 144 gives 1.5; a display of 141 dpi gives 1.47, which goes
        // to the nearest quarter, 1.5.
        float displayDpi;
        float scale;
    } cases[] = {
        {"GDK_SCALE first", "2", gnome, 96.0f, 2.0f},
        {"GDK_SCALE is whole", "1.5", "", 0.0f, 1.0f},
        {"Xft.dpi next", nullptr, gnome, 96.0f, 2.0f},
        {"a fractional desktop scale", "", "Xft.dpi: 144", 96.0f, 1.5f},
        {"the display's density, to a quarter", nullptr, "", 141.0f, 1.5f},
        {"nothing told", nullptr, "", 0.0f, 1.0f},
        {"below 1 is 1", nullptr, "Xft.dpi:\t72\n", 0.0f, 1.0f},
        {"a wild setting is kept in bounds", "40", "", 0.0f, 4.0f},
        {"a bad GDK_SCALE is passed over", "two", gnome, 0.0f, 2.0f},
        {"a bad Xft.dpi is passed over", nullptr, "Xft.dpi: lots\n", 192.0f, 2.0f},
        {"another resource's name", nullptr, "Xft.dpix: 192\n", 0.0f, 1.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(MgSdlDesktopScale::Choose(c.gdk, c.resources, c.displayDpi), c.scale)
            << c.what;
}

}  // namespace
