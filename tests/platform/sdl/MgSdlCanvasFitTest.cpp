#include "platform/sdl/MgSdlCanvasFit.h"

#include <gtest/gtest.h>

namespace {

struct FitCase {
    const char* name;
    int windowW, windowH, pixelW, pixelH;
    float scale, canvasHeight;
    int areaX, areaWidth;
};

// The default window, the same window on a double-density screen, a wide window (bands left and
// right, the canvas stays 9:16) and a tall one (the canvas grows taller, no bands).
const FitCase kFits[] = {
    {"default", 540, 960, 540, 960, 0.5f, 1920.0f, 0, 540},
    {"high density", 540, 960, 1080, 1920, 1.0f, 1920.0f, 0, 1080},
    {"wide", 1000, 960, 1000, 960, 0.5f, 1920.0f, 230, 540},
    {"landscape", 1920, 1080, 1920, 1080, 0.5625f, 1920.0f, 656, 608},
    {"tall", 540, 1200, 540, 1200, 0.5f, 2400.0f, 0, 540},
};

TEST(MgSdlCanvasFit, KeepsThePortraitCanvasWholeAndCentred) {
    for (const FitCase& c : kFits) {
        MgSdlCanvasFit fit;
        fit.Resize(c.windowW, c.windowH, c.pixelW, c.pixelH);
        EXPECT_NEAR(fit.Scale(), c.scale, 1e-3f) << c.name;
        // The area is whole pixels, so an odd size moves the height by a unit or two.
        EXPECT_NEAR(fit.CanvasHeight(), c.canvasHeight, 2.0f) << c.name;
        EXPECT_EQ(fit.AreaX(), c.areaX) << c.name;
        EXPECT_EQ(fit.AreaWidth(), c.areaWidth) << c.name;
        EXPECT_EQ(fit.AreaHeight(), c.pixelH) << c.name;
        // y up on the canvas, y down in pixels: the canvas's top-left corner is pixel (0, 0).
        const auto topLeft = fit.AreaPixelsFromCanvas({0, fit.CanvasHeight()});
        EXPECT_NEAR(topLeft.x, 0, 1e-3) << c.name;
        EXPECT_NEAR(topLeft.y, 0, 1e-3) << c.name;
        const auto bottomRight = fit.AreaPixelsFromCanvas({1080, 0});
        EXPECT_NEAR(bottomRight.x, c.areaWidth, 1e-2) << c.name;
        EXPECT_NEAR(bottomRight.y, c.pixelH, 1e-2) << c.name;
    }
}

TEST(MgSdlCanvasFit, MapsWindowPointsToCanvasUnitsYUp) {
    MgSdlCanvasFit fit;
    // A double-density screen: mouse positions are in points, half the pixels.
    fit.Resize(1000, 960, 2000, 1920);
    const auto centre = fit.CanvasFromWindow(500, 480);
    EXPECT_FLOAT_EQ(centre.x, 540);
    EXPECT_FLOAT_EQ(centre.y, 960);
    const auto topLeft = fit.CanvasFromWindow(230, 0);
    EXPECT_FLOAT_EQ(topLeft.x, 0);
    EXPECT_FLOAT_EQ(topLeft.y, 1920);
    const auto nearBottom = fit.CanvasFromWindow(230, 720);
    EXPECT_FLOAT_EQ(nearBottom.y, 480);
    // Touch positions are fractions of the window.
    const auto touched = fit.CanvasFromNormalized(0.5f, 0.25f);
    EXPECT_FLOAT_EQ(touched.x, 540);
    EXPECT_FLOAT_EQ(touched.y, 1440);
}

TEST(MgSdlCanvasFit, PointsOnTheBandsAreOffTheCanvas) {
    MgSdlCanvasFit fit;
    fit.Resize(1000, 960, 1000, 960);  // bands of 230 points left and right
    struct Probe {
        float x, y;
        bool inside;
    };
    for (const Probe& p : {Probe{229, 480, false}, Probe{230, 480, true}, Probe{769, 480, true},
                           Probe{770, 480, false}, Probe{500, -1, false}, Probe{500, 961, false},
                           Probe{500, 959, true}, Probe{500, 1, true}}) {
        EXPECT_EQ(fit.Contains(fit.CanvasFromWindow(p.x, p.y)), p.inside) << p.x << "," << p.y;
    }
}

TEST(MgSdlCanvasFit, AZeroSizedWindowDoesNotDivideByZero) {
    MgSdlCanvasFit fit;
    fit.Resize(0, 0, 0, 0);  // a minimised window reports no size
    EXPECT_GT(fit.Scale(), 0.0f);
    const auto p = fit.CanvasFromWindow(0, 0);
    EXPECT_EQ(p.x, p.x);  // not NaN
    EXPECT_EQ(p.y, p.y);
    EXPECT_GT(fit.CanvasHeight(), 0.0f);
}

}  // namespace

namespace {

TEST(MgSdlCanvasFit, ALockedCanvasKeepsItsAspectThroughResizes) {
    MgSdlCanvasFit fit;
    fit.Resize(540, 960, 540, 960);
    fit.LockAspect();
    struct Case {
        const char* name;
        int w, h;
        int areaX, areaY, areaW, areaH;
    };
    for (const Case& c : {Case{"taller: bands above and below", 540, 1200, 0, 120, 540, 960},
                          Case{"wider: bands left and right", 1000, 960, 230, 0, 540, 960},
                          Case{"larger", 1080, 1920, 0, 0, 1080, 1920}}) {
        fit.Resize(c.w, c.h, c.w, c.h);
        EXPECT_FLOAT_EQ(fit.CanvasHeight(), 1920.0f) << c.name;
        EXPECT_EQ(fit.AreaX(), c.areaX) << c.name;
        EXPECT_EQ(fit.AreaY(), c.areaY) << c.name;
        EXPECT_EQ(fit.AreaWidth(), c.areaW) << c.name;
        EXPECT_EQ(fit.AreaHeight(), c.areaH) << c.name;
    }
    // Above and below the canvas is off it, too.
    fit.Resize(540, 1200, 540, 1200);
    EXPECT_FALSE(fit.Contains(fit.CanvasFromWindow(270, 100)));
    EXPECT_TRUE(fit.Contains(fit.CanvasFromWindow(270, 130)));
    EXPECT_FLOAT_EQ(fit.CanvasFromWindow(270, 1079).y, 2.0f);  // one point above the band
}

}  // namespace

namespace {

TEST(MgSdlCanvasFit, ATabletShapedWindowGetsACanvasOfItsOwnShapeUpToThreeByFour) {
    // As the game's window makes it: any portrait shape up to 3:4 before the aspect is locked.
    struct Case {
        int w, h;
        float canvasHeight;
        int areaWidth;
    } cases[] = {
        {1200, 1600, 1440.0f, 1200}, {540, 960, 1920.0f, 540}, {1600, 1600, 1440.0f, 1200}};
    for (const Case& c : cases) {
        MgSdlCanvasFit fit(1080.0f, 3.0f / 4.0f);
        fit.Resize(c.w, c.h, c.w, c.h);
        EXPECT_NEAR(fit.CanvasHeight(), c.canvasHeight, 1.0f) << c.w << "x" << c.h;
        EXPECT_EQ(fit.AreaWidth(), c.areaWidth) << c.w << "x" << c.h;
    }
}

}  // namespace
