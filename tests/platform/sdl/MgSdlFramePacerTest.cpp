#include "platform/sdl/MgSdlFramePacer.h"

#include <gtest/gtest.h>

namespace {

TEST(MgSdlFramePacer, SleepsOffTheRestOfEachFrame) {
    MgSdlFramePacer pacer(50.0f);  // 20 ms frames
    EXPECT_NEAR(pacer.SleepAfterFrame(1.000), 0.020, 1e-9);
    // The next frame took 5 ms of work after waking at 1.020.
    EXPECT_NEAR(pacer.SleepAfterFrame(1.025), 0.015, 1e-9);
    // Vsync already waited: nothing left.
    EXPECT_NEAR(pacer.SleepAfterFrame(1.060), 0.0, 1e-9);
}

TEST(MgSdlFramePacer, ALateFrameRestartsTheSchedule) {
    MgSdlFramePacer pacer(50.0f);
    pacer.SleepAfterFrame(1.0);
    EXPECT_EQ(pacer.SleepAfterFrame(1.5), 0.0);  // a half-second stall
    // Frames after the stall are paced from it, not squeezed to catch up.
    EXPECT_NEAR(pacer.SleepAfterFrame(1.505), 0.015, 1e-9);
}

TEST(MgSdlFramePacer, NeverSleepsMoreThanAFrame) {
    MgSdlFramePacer pacer(50.0f);
    pacer.SleepAfterFrame(10.0);
    EXPECT_NEAR(pacer.SleepAfterFrame(5.0), 0.020, 1e-9);  // the clock stepped back
}

TEST(MgSdlFramePacer, AnUnreportedRateIsSixty) {
    for (float rate : {0.0f, -1.0f, 0.5f}) {
        MgSdlFramePacer pacer(rate);
        EXPECT_EQ(pacer.Rate(), 60.0f) << rate;
    }
    MgSdlFramePacer pacer(120.0f);
    EXPECT_EQ(pacer.Rate(), 120.0f);
}

}  // namespace

namespace {

TEST(MgSdlFramePacer, TrustsVsyncOnlyWhilePresentingWaits) {
    MgSdlFramePacer pacer(60.0f);
    pacer.SetVsync(true);
    double now = 0.0;
    // Presents that wait: a frame every 1/60 s, never a sleep.
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(pacer.SleepAfterFrame(now += 1.0 / 60), 0.0);
    EXPECT_TRUE(pacer.TrustsVsync());
    // The driver stops waiting: frames every millisecond.
    for (int i = 0; i < 100 && pacer.TrustsVsync(); ++i)
        pacer.SleepAfterFrame(now += 0.001);
    EXPECT_FALSE(pacer.TrustsVsync());
    EXPECT_GT(pacer.SleepAfterFrame(now += 0.001), 0.01);
}

}  // namespace

namespace {

// A frame that draws nothing does not present, so vsync does not hold it back: the pacer
// sleeps it off on the display's beat, and the frames keep the display's rate.
TEST(MgSdlFramePacer, SleepsOffFramesThatWereNotPresentedEvenWithVsync) {
    MgSdlFramePacer pacer(50.0f);
    pacer.SetVsync(true);
    EXPECT_EQ(pacer.SleepAfterFrame(1.000), 0.0);
    EXPECT_NEAR(pacer.SleepAfterUnshownFrame(1.002), 0.018, 1e-9);
    EXPECT_NEAR(pacer.SleepAfterUnshownFrame(1.021), 0.019, 1e-9);
    EXPECT_NEAR(pacer.SleepAfterUnshownFrame(1.045), 0.015, 1e-9);
    EXPECT_TRUE(pacer.TrustsVsync());
    // Back to presenting: vsync waits again.
    EXPECT_EQ(pacer.SleepAfterFrame(1.080), 0.0);
}

}  // namespace
