/*
 * Draws with MgPainter on small surfaces in memory and reads the result back as single pixels, as
 * a byte array and as PNG files. A shape is first added as a path, then a colour or gradient is
 * chosen, and Fill paints the path with it. Shapes go through the current transform, whereas
 * PixelAt counts in plain surface pixels.
 */
#include "platform/MgPainter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

// The default tolerance of 0.02 is about five steps of an 8-bit channel, which leaves room for
// rounding.
void expectColor(MgPainterColor got, MgPainterColor want, float tolerance = 0.02f) {
    EXPECT_NEAR(got.r, want.r, tolerance);
    EXPECT_NEAR(got.g, want.g, tolerance);
    EXPECT_NEAR(got.b, want.b, tolerance);
    EXPECT_NEAR(got.a, want.a, tolerance);
}

TEST(MgPainter, FillsShapesUnderTheTransform) {
    MgPainter c(40, 20);
    EXPECT_EQ(c.Width(), 40);
    EXPECT_EQ(c.Height(), 20);
    expectColor(c.PixelAt(5, 5), {0, 0, 0, 0});
    c.Scale(2, 2);
    // Under the scale of 2 this covers pixels 0 to 19 each way. So (15, 15) is red only if the
    // transform was applied, and (25, 5) stays clear.
    c.Rect(0, 0, 10, 10);
    c.SetColor(MgPainterColor::Rgb(0xff0000));
    c.Fill();
    expectColor(c.PixelAt(15, 15), {1, 0, 0, 1});
    expectColor(c.PixelAt(25, 5), {0, 0, 0, 0});
    // Centre (15, 5) and radius 4 become pixel (30, 10) and radius 8.
    c.Circle(15, 5, 4);
    c.SetColor(MgPainterColor::Rgb(0x0000ff));
    c.Fill();
    expectColor(c.PixelAt(30, 10), {0, 0, 1, 1});
    // outside the surface reads as transparent instead of failing
    expectColor(c.PixelAt(-1, 100), {0, 0, 0, 0});
}

TEST(MgPainter, KeepsStraightAlpha) {
    MgPainter c(4, 4);
    c.Clear(MgPainterColor::Rgb(0x336699, 0.5f));
    const MgPainterColor p = c.PixelAt(1, 1);
    expectColor(p, MgPainterColor::Rgb(0x336699, 0.5f), 0.02f);
    const auto rgba = c.Rgba();
    ASSERT_EQ(rgba.size(), 4u * 4 * 4);
    // Colour multiplied by its alpha would give about 0x33 x 0.5 = 26 here; straight alpha keeps
    // 0x33 = 51. The alpha byte is 0.5 x 255, about 128.
    EXPECT_NEAR(rgba[0], 0x33, 2);
    EXPECT_NEAR(rgba[3], 128, 1);
}

TEST(MgPainter, GradientsRunBetweenTheirStops) {
    MgPainter c(100, 1);
    c.Rect(0, 0, 100, 1);
    c.SetLinearGradient(0, 0, 100, 0, {{0, {1, 1, 1, 1}}, {1, {0, 0, 0, 1}}});
    c.Fill();
    // Red falls from 1 at x = 0 to 0 at x = 100, so these pixels are near 0.98, 0.5 and 0.03.
    EXPECT_GT(c.PixelAt(2, 0).r, 0.9f);
    EXPECT_NEAR(c.PixelAt(50, 0).r, 0.5f, 0.05f);
    EXPECT_LT(c.PixelAt(97, 0).r, 0.1f);
}

TEST(MgPainter, DrawsKoreanText) {
    MgPainter c(120, 40);
    c.SetColor({0, 0, 0, 1});
    c.Text("고도리", 4, 30, 24, {});
    int ink = 0;
    const auto rgba = c.Rgba();
    // Looks at the fourth byte of each pixel: black ink on a clear surface differs from it in
    // alpha alone.
    for (size_t i = 3; i < rgba.size(); i += 4)
        ink += rgba[i] > 128;
    EXPECT_GT(ink, 60);
    EXPECT_GT(c.TextWidth("고도리", 24, {}), 40.0f);
    EXPECT_GT(c.TextWidth("고도리", 24, {}), c.TextWidth("고", 24, {}));
}

TEST(MgPainter, ComposesImagesAndWritesPng) {
    MgPainter src(2, 2);
    src.Clear(MgPainterColor::Rgb(0x00ff00));
    const auto pixels = src.Rgba();
    MgPainter dst(8, 8);
    // The 2 x 2 picture starts at (3, 3) and so covers pixels 3 and 4 each way, leaving (6, 6)
    // clear.
    dst.DrawRgba(pixels.data(), 2, 2, 3, 3);
    expectColor(dst.PixelAt(3, 3), {0, 1, 0, 1});
    expectColor(dst.PixelAt(6, 6), {0, 0, 0, 0});

    const auto path = std::filesystem::temp_directory_path() / "mgpainter-test.png";
    ASSERT_TRUE(dst.WritePng(path.string()));
    std::ifstream in(path, std::ios::binary);
    char sig[8] = {};
    in.read(sig, 8);
    EXPECT_EQ(std::string(sig + 1, 3), "PNG");
    std::filesystem::remove(path);
    EXPECT_FALSE(MgPainter::WritePng(path.string(), nullptr, 2, 2));
    EXPECT_FALSE(dst.WritePng("/nonexistent-dir/x.png"));
}

TEST(MgPainter, ASizeTooLargeGivesAOnePixelSurface) {
    // These sides ask for 2^40 pixels, or 4 TiB at four bytes each. The painter falls back to one
    // pixel and can still be drawn on; sides of zero or less end the same way.
    MgPainter c(1 << 20, 1 << 20);
    EXPECT_EQ(c.Width(), 1);
    EXPECT_EQ(c.Height(), 1);
    c.Rect(0, 0, 10, 10);
    c.SetColor({1, 0, 0, 1});
    c.Fill();
    EXPECT_EQ(c.Rgba().size(), 4u);
    MgPainter tiny(0, -5);
    EXPECT_EQ(tiny.Width(), 1);
    EXPECT_EQ(tiny.Height(), 1);
}

}  // namespace
