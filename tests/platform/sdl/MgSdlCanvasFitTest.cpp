#include "platform/sdl/MgSdlCanvasFit.h"

#include <gtest/gtest.h>

namespace {

struct FitCase {
    const char* name;
    int windowW, windowH, pixelW, pixelH;
    float scale, originX, originY;
};

// The default window, the same window on a double-density screen, a wide window (bands left and
// right) and a tall one (bands above and below).
const FitCase kFits[] = {
    {"default", 540, 960, 540, 960, 0.5f, 0.0f, 0.0f},
    {"high density", 540, 960, 1080, 1920, 1.0f, 0.0f, 0.0f},
    {"wide", 1000, 960, 1000, 960, 0.5f, 230.0f, 0.0f},
    {"tall", 540, 1200, 540, 1200, 0.5f, 0.0f, 120.0f},
};

TEST(MgSdlCanvasFit, LetterboxesThePortraitCanvas) {
    for (const FitCase& c : kFits) {
        MgSdlCanvasFit fit(1080, 1920);
        fit.Resize(c.windowW, c.windowH, c.pixelW, c.pixelH);
        EXPECT_FLOAT_EQ(fit.Scale(), c.scale) << c.name;
        EXPECT_FLOAT_EQ(fit.Origin().x, c.originX) << c.name;
        EXPECT_FLOAT_EQ(fit.Origin().y, c.originY) << c.name;
        // The canvas's corners land on the fitted rectangle, and back.
        const auto far = fit.PixelsFromCanvas({1080, 1920});
        EXPECT_FLOAT_EQ(far.x, c.originX + 1080 * c.scale) << c.name;
        EXPECT_FLOAT_EQ(far.y, c.originY + 1920 * c.scale) << c.name;
    }
}

TEST(MgSdlCanvasFit, MapsWindowPointsToCanvasUnits) {
    MgSdlCanvasFit fit(1080, 1920);
    // A double-density screen: mouse positions are in points, half the pixels.
    fit.Resize(1000, 960, 2000, 1920);
    const auto centre = fit.CanvasFromWindow(500, 480);
    EXPECT_FLOAT_EQ(centre.x, 540);
    EXPECT_FLOAT_EQ(centre.y, 960);
    EXPECT_TRUE(fit.Contains(centre));
    const auto corner = fit.CanvasFromWindow(230, 0);
    EXPECT_FLOAT_EQ(corner.x, 0);
    EXPECT_FLOAT_EQ(corner.y, 0);
    // Touch positions are fractions of the window.
    const auto touched = fit.CanvasFromNormalized(0.5f, 0.25f);
    EXPECT_FLOAT_EQ(touched.x, 540);
    EXPECT_FLOAT_EQ(touched.y, 480);
}

TEST(MgSdlCanvasFit, PointsOnTheBandsAreOffTheCanvas) {
    MgSdlCanvasFit fit(1080, 1920);
    fit.Resize(1000, 960, 1000, 960);  // bands of 230 points left and right
    struct Probe {
        float x, y;
        bool inside;
    };
    for (const Probe& p : {Probe{229, 480, false}, Probe{230, 480, true}, Probe{769, 480, true},
                           Probe{770, 480, false}, Probe{500, -1, false}, Probe{500, 960, false},
                           Probe{500, 959, true}}) {
        EXPECT_EQ(fit.Contains(fit.CanvasFromWindow(p.x, p.y)), p.inside) << p.x << "," << p.y;
    }
}

TEST(MgSdlCanvasFit, AZeroSizedWindowDoesNotDivideByZero) {
    MgSdlCanvasFit fit(1080, 1920);
    fit.Resize(0, 0, 0, 0);  // a minimised window reports no size
    EXPECT_GT(fit.Scale(), 0.0f);
    const auto p = fit.CanvasFromWindow(0, 0);
    EXPECT_EQ(p.x, p.x);  // not NaN
    EXPECT_EQ(p.y, p.y);
}

}  // namespace
