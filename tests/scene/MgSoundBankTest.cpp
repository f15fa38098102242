#include "scene/MgSoundBank.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(MgSoundBank, MakesEachEffectOnceAndKeepsIt) {
    MgSoundBank bank;
    EXPECT_EQ(MgSoundBank::Instance, &bank);
    const auto hit = bank.Effect(1);
    ASSERT_TRUE(hit);
    EXPECT_GT(hit->Length(), 0.0f);
    EXPECT_EQ(hit->SampleRate(), MgSoundSynth::SampleRate);
    EXPECT_EQ(hit->Name(), "fx.CardHit0");
    // Compares shared pointers, so this demands the same object and not just equal sound.
    EXPECT_EQ(bank.Effect(1), hit);
    // None and values outside the table share the empty clip
    ASSERT_TRUE(bank.Effect(0));
    EXPECT_EQ(bank.Effect(0)->Length(), 0.0f);
    EXPECT_EQ(bank.Effect(99), bank.Effect(0));
    EXPECT_EQ(bank.Effect(-1), bank.Effect(0));
}

TEST(MgSoundBank, AskedFromTwoThreadsTheClipIsMadeOnce) {
    MgSoundBank bank;
    std::shared_ptr<MgAudioClip> a, b;
    std::thread other([&] { a = bank.Effect(8); });
    b = bank.Effect(8);
    // The other thread writes a, so it must have ended before the two are compared.
    other.join();
    EXPECT_EQ(a, b);
}

TEST(MgSoundBank, VoiceLinesComeInVariants) {
    MgSoundBank bank;
    EXPECT_TRUE(bank.Voices(0, false).empty());
    EXPECT_TRUE(bank.Voices(MgVoiceBank::NumVoiceTypes, false).empty());
    const auto stop = bank.Voices(2, false);
    ASSERT_EQ(stop.size(), static_cast<size_t>(MgVoiceBank::NumVariants));
    for (const auto& clip : stop)
        ASSERT_TRUE(clip);
    EXPECT_EQ(bank.Voices(2, false), stop);
    if (!MgVoiceBank::Available()) GTEST_SKIP() << "no Korean speech on this machine";
    for (const auto& clip : stop)
        EXPECT_GT(clip->Length(), 0.1f);
    EXPECT_GT(bank.Hand(1, false)->Length(), 0.1f);
}

// Quitting while the sounds are still being made waits for one clip at most, not for all of
// them: what the warm-up had not made yet is made when it is first asked for.
TEST(MgSoundBank, AStoppedWarmUpEndsAtTheNextClip) {
    MgSoundBank bank;
    bank.WarmUp();
    bank.StopWarmUp();
    const int made = bank.NumMade();
    EXPECT_LT(made, MgSoundBank::NumClips / 2);
    bank.Hand(MgVoiceBank::NumHandNames - 1, false);
    EXPECT_EQ(bank.NumMade(), made + 1);
}

}  // namespace
