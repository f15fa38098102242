/*
 * Checks the synthesised effects as plain samples: length, loudness, names, and silence for
 * numbers outside the table. No bank or audio device is involved.
 */
#include "scene/MgSoundSynth.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(MgSoundSynth, EveryEffectIsAudibleAndInRange) {
    // Starts at 1 because 0 stands for no sound, and stops before NumTypes, which is itself
    // silent.
    for (int type = 1; type < MgSoundSynth::NumTypes; ++type) {
        SCOPED_TRACE(MgSoundSynth::Name(type));
        const MgPcm pcm = MgSoundSynth::Effect(type);
        EXPECT_EQ(pcm.sampleRate, MgSoundSynth::SampleRate);
        EXPECT_GT(pcm.Seconds(), 0.02f);
        EXPECT_LT(pcm.Seconds(), 3.0f);
        EXPECT_GT(pcm.Rms(), 0.02f);
        EXPECT_LE(pcm.Peak(), 1.0f);
        EXPECT_FALSE(std::string(MgSoundSynth::Name(type)).empty());
    }
}

TEST(MgSoundSynth, NoneMaxAndUnknownValuesAreSilent) {
    for (int type : {0, MgSoundSynth::NumTypes, -1, 1000}) {
        EXPECT_TRUE(MgSoundSynth::Effect(type).samples.empty()) << type;
        EXPECT_STREQ(MgSoundSynth::Name(type), "") << type;
    }
}

TEST(MgSoundSynth, GoJinglesGrowWithTheCount) {
    // Each further go is a longer jingle than the one before, up to the longest.
    float last = 0.0f;
    // The type is 13 plus the go count, as the names below confirm: 13 is Go0 and 22 is Go9, so
    // the loop covers counts 1 to 9. Equal lengths pass, a shorter one fails.
    for (int type = 14; type <= 22; ++type) {
        const float len = MgSoundSynth::Effect(type).Seconds();
        EXPECT_GE(len, last) << MgSoundSynth::Name(type);
        last = len;
    }
    EXPECT_STREQ(MgSoundSynth::Name(13), "Go0");
    EXPECT_STREQ(MgSoundSynth::Name(22), "Go9");
    EXPECT_STREQ(MgSoundSynth::Name(33), "SubGame");
}

TEST(MgSoundSynth, TheSameEffectIsTheSameEveryTime) {
    // Sample for sample equality rules out any draw from a running random stream inside the
    // synthesis.
    EXPECT_EQ(MgSoundSynth::Effect(1).samples, MgSoundSynth::Effect(1).samples);
}

}  // namespace
