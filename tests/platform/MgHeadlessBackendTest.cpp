/*
 * Runs the headless backend through its two clock modes, the picture it paints, the measuring of
 * text and its record of played sounds. Where a runtime is used, it refers to the backend, which
 * is therefore declared first and destroyed last. Frame moves the time and the scene on, and Paint
 * and Screenshot then draw the latest frame.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/MgImage.h"
#include "platform/MgNode.h"
#include "platform/MgRuntime.h"
#include "platform/MgText.h"
#include "platform/MgTime.h"
#include "platform/MgUtilsWait.h"
#include "platform/MgView.h"
#include "platform/headless/MgHeadlessBackend.h"

namespace {

struct Waiter : MgView {
    MgSequence waits() {
        // 0.74 s is no whole number of frames: steps of 1/60 s would first pass it at 45 frames,
        // or 0.75 s, so the finishing time shows whether the clock really jumped.
        co_await MgUtils::WaitForSeconds(0.74f);
        done = MgTime::TimeExact();
    }
    double done = -1;
};

TEST(HeadlessBackend, TheClockStepsAFrameOrJumpsToTheNextWakeUp) {
    MgHeadlessBackend backend;
    MgRuntime runtime(backend);
    runtime.Frame();
    auto& w = runtime.Root().CreateChild().AddPart<Waiter>();
    runtime.Frame();
    EXPECT_NEAR(MgTime::DeltaTimeExact(), 1.0 / 60.0, 1e-12);
    backend.SetClock(MgHeadlessBackend::ClockTypes::Jump);
    const double start = MgTime::TimeExact();
    w.StartSequence(w.waits());
    // A single frame is enough, because the clock goes straight to the moment the sequence wakes
    // up.
    runtime.Frame();
    EXPECT_NEAR(w.done - start, 0.74, 1e-6);
    // Nothing waits: a plain frame step.
    runtime.Frame();
    EXPECT_NEAR(MgTime::DeltaTimeExact(), 1.0 / 60.0, 1e-12);
}

TEST(HeadlessBackend, PaintsTheLastFrameAndWritesItAsPng) {
    MgHeadlessBackend backend(108, 192);
    MgRuntime runtime(backend);
    // A red square in the lower-left quarter of the canvas (y up), a white text above it.
    MgNode& square = runtime.Root().CreateChild("square");
    // The canvas is 1080 units wide and the picture 108 pixels, a tenth. The square spans 0 to 540
    // across and 0 to 960 upwards, which gives columns 0 to 53 and, with y flipped, rows 96 to
    // 191.
    square.SetLocalPosition({270, 480});
    square.AddPart<MgImage>(nullptr, 540.0f, 960.0f).SetColor(MgColor::Rgb(0xff0000));
    MgNode& label = runtime.Root().CreateChild("label");
    label.SetLocalPosition({540, 1500});
    label.AddPart<MgText>("맞고", 200.0f);
    runtime.Frame();
    const std::vector<uint8_t> px = backend.Paint();
    ASSERT_EQ(px.size(), 108u * 192 * 4);
    // Points at the red byte of a pixel; four bytes make a pixel and 108 pixels a row.
    auto at = [&](int x, int y) { return &px[(static_cast<std::size_t>(y) * 108 + x) * 4]; };
    EXPECT_EQ(at(20, 170)[0], 255);  // lower left is red: y is flipped to the picture's rows
    EXPECT_EQ(at(20, 170)[1], 0);
    EXPECT_EQ(at(90, 170)[0], 0);  // lower right is the black background
    // The label at (540, 1500) falls on column 54 and row 192 - 150 = 42, inside the box searched.
    // Bright pixels are counted because the exact shapes depend on the installed font.
    int lit = 0;
    for (int y = 30; y < 60; ++y)
        for (int x = 20; x < 88; ++x)
            lit += at(x, y)[1] > 128;
    EXPECT_GT(lit, 20) << "the text drew nothing";

    const std::string path = testing::TempDir() + "headless-shot.png";
    ASSERT_TRUE(backend.Screenshot(path));
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    ASSERT_GT(bytes.size(), 8u);
    // The first byte of a PNG signature is not a letter, so the name starts at index 1.
    EXPECT_EQ(bytes.substr(1, 3), "PNG");
    std::remove(path.c_str());
    EXPECT_FALSE(backend.Screenshot("/nonexistent-dir/shot.png"));
}

TEST(HeadlessBackend, TextsAreMeasuredWithTheFontAndRemeasuredOnlyWhenChanged) {
    MgHeadlessBackend backend;
    MgRuntime runtime(backend);
    MgText text("1억", 40.0f);
    const float one = text.PreferredWidth();
    EXPECT_GT(one, 30.0f);
    EXPECT_LT(one, 100.0f);
    const auto revision = text.Revision();
    text.SetColor(MgColor::Black());
    // A colour does not alter the measured size, so the revision stays, while a new text must
    // change it.
    EXPECT_EQ(text.Revision(), revision);
    text.SetText("1억2000만");
    EXPECT_NE(text.Revision(), revision);
    EXPECT_GT(text.PreferredWidth(), one * 2);
    text.SetSize(80.0f);
    // The longer text was already over twice as wide, and doubling the size doubles that again,
    // hence more than four times.
    EXPECT_GT(text.PreferredWidth(), one * 4);
}

TEST(HeadlessBackend, AListOfSoundsPlayedIsKeptOnlyWhileAskedFor) {
    MgHeadlessBackend backend;
    MgAudioPlay play;
    play.sourceId = 3;
    backend.PlayAudio(play);
    ASSERT_EQ(backend.PlayedSounds().size(), 1u);
    EXPECT_EQ(backend.PlayedSounds()[0].sourceId, 3u);
    backend.KeepPlayedSounds(false);
    for (int i = 0; i < 1000; ++i)
        backend.PlayAudio(play);
    // Switching the record off also drops the sound that was kept before, not just the thousand
    // that follow.
    EXPECT_TRUE(backend.PlayedSounds().empty());
}

}  // namespace
