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
