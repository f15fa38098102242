/*
 * Checks that the shared speech engine turns Korean text into audible samples, or gives a reason
 * and silent clips where it is unavailable.
 */
#include "platform/MgSpeech.h"

#include <gtest/gtest.h>

namespace {

TEST(MgSpeech, SpeaksKoreanOrSaysWhyNot) {
    MgSpeech& speech = MgSpeech::Shared();
    if (!speech.Available()) {
        EXPECT_FALSE(speech.Problem().empty());
        EXPECT_TRUE(speech.Speak("스톱").samples.empty());
        GTEST_SKIP() << speech.Problem();
    }
    EXPECT_TRUE(speech.Problem().empty());
    const MgSpeechClip clip = speech.Speak("스톱");
    EXPECT_GT(clip.sampleRate, 8000);
    EXPECT_GT(clip.Seconds(), 0.2f);
    // Counts samples beyond 1000 either way, so a clip of the right length but near silence fails.
    int loud = 0;
    for (int16_t s : clip.samples)
        loud += s > 1000 || s < -1000;
    EXPECT_GT(loud, 100);
}

TEST(MgSpeech, FasterSpeechIsShorter) {
    MgSpeech& speech = MgSpeech::Shared();
    if (!speech.Available()) GTEST_SKIP() << speech.Problem();
    const float slow = speech.Speak("멍텅구리구사", {50, 50, 120}).Seconds();
    // Only the third number differs from the call above.
    const float fast = speech.Speak("멍텅구리구사", {50, 50, 260}).Seconds();
    EXPECT_LT(fast, slow);
    EXPECT_TRUE(speech.Speak("").samples.empty());
}

}  // namespace
