/*
 * Checks that the voice bank gives audible speech for its numbered lines and duel hand names, in
 * Korean by default and in English on request, and that the words behind them are the expected
 * ones. The fixture's tests ask for real sound, so they are skipped where Korean speech is
 * unavailable. The plain test at the end needs only the word tables and the empty entry 0, so it
 * has no such condition.
 */
#include "scene/MgVoiceBank.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/MgCatalogue.h"

namespace {

class MgVoiceBankTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!MgVoiceBank::Available()) GTEST_SKIP() << "no Korean speech on this machine";
    }
};

TEST_F(MgVoiceBankTest, EveryVoiceLineSpeaksInEveryVariant) {
    // Entry 0 has no words and NumVoiceTypes is one past the last line, so the valid types start
    // at 1.
    for (int type = 1; type < MgVoiceBank::NumVoiceTypes; ++type) {
        for (int variant = 0; variant < MgVoiceBank::NumVariants; ++variant) {
            SCOPED_TRACE(std::string(MgVoiceBank::Name(type)) + " variant " +
                         std::to_string(variant));
            const MgPcm pcm = MgVoiceBank::Voice(type, variant);
            EXPECT_GT(pcm.sampleRate, 0);
            EXPECT_GT(pcm.Seconds(), 0.1f);
            EXPECT_LT(pcm.Seconds(), 3.0f);
            // Length alone would let a silent clip through; the RMS floor demands actual sound.
            EXPECT_GT(pcm.Rms(), 0.02f);
        }
    }
}

TEST_F(MgVoiceBankTest, VariantsDiffer) {
    const MgPcm a = MgVoiceBank::Voice(5, 0), b = MgVoiceBank::Voice(5, 1);
    EXPECT_NE(a.samples, b.samples);
}

TEST_F(MgVoiceBankTest, EverySubGameHandNameSpeaks) {
    for (int type = 1; type < MgVoiceBank::NumHandNames; ++type) {
        SCOPED_TRACE(MgVoiceBank::HandName(type));
        const MgPcm pcm = MgVoiceBank::Hand(type);
        EXPECT_GT(pcm.Seconds(), 0.1f);
        EXPECT_GT(pcm.Rms(), 0.02f);
    }
}

// The English caller says every line and every duel hand in English words (the hands as the
// English table writes them), not the Korean caller's sounds.
TEST_F(MgVoiceBankTest, TheEnglishCallerSaysEveryLineInEnglish) {
    ASSERT_TRUE(MgCatalogue::Choose(MgCatalogue::Languages::English));
    for (int type = 1; type < MgVoiceBank::NumVoiceTypes; ++type) {
        SCOPED_TRACE(MgVoiceBank::Name(type));
        const std::string words = MgVoiceBank::LineEnglish(type);
        ASSERT_FALSE(words.empty());
        // The cast matters where char is signed: a Hangul lead byte such as 0xEC would read as -20
        // and pass, but as unsigned it is 236 and fails.
        for (const char c : words)
            EXPECT_LT(static_cast<unsigned char>(c), 0x80) << words;
        const MgPcm english = MgVoiceBank::Voice(type, 0, true);
        EXPECT_GT(english.Seconds(), 0.1f);
        EXPECT_GT(english.Rms(), 0.02f);
        // Type and variant are the same on both sides, so only the language flag differs.
        EXPECT_NE(english.samples, MgVoiceBank::Voice(type, 0, false).samples);
    }
    for (int type = 1; type < MgVoiceBank::NumHandNames; ++type) {
        SCOPED_TRACE(MgVoiceBank::HandName(type));
        EXPECT_GT(MgVoiceBank::Hand(type, true).Seconds(), 0.1f);
    }
    // The catalogue's choice outlasts this test, so Korean is put back for those that follow.
    MgCatalogue::Choose(MgCatalogue::Languages::Korean);
}

TEST(MgVoiceBank, WordsOfTheLines) {
    EXPECT_STREQ(MgVoiceBank::Line(2), "스톱");
    EXPECT_STREQ(MgVoiceBank::Line(5), "쓰리고");
    EXPECT_STREQ(MgVoiceBank::Line(18), "고도리");
    EXPECT_STREQ(MgVoiceBank::Line(24), "흔들기");
    EXPECT_STREQ(MgVoiceBank::Name(11), "PaytableBi3Gwang");
    EXPECT_STREQ(MgVoiceBank::LineEnglish(2), "Stop");
    EXPECT_STREQ(MgVoiceBank::LineEnglish(5), "Three Go");
    EXPECT_STREQ(MgVoiceBank::LineEnglish(0), "");
    EXPECT_STREQ(MgVoiceBank::HandName(1), "삼팔광땡");
    EXPECT_STREQ(MgVoiceBank::HandName(33), "구사");
    // An index outside the table must give an empty string, not null, which EXPECT_STREQ would
    // tell apart.
    for (int bad : {0, -1, MgVoiceBank::NumVoiceTypes})
        EXPECT_STREQ(MgVoiceBank::Line(bad), "");
    for (int bad : {0, MgVoiceBank::NumHandNames})
        EXPECT_STREQ(MgVoiceBank::HandName(bad), "");
    EXPECT_TRUE(MgVoiceBank::Voice(0, 0).samples.empty());
    EXPECT_TRUE(MgVoiceBank::Hand(0).samples.empty());
}

}  // namespace
