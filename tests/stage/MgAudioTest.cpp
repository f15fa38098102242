/*
 * Plays sounds through MgAudio over a headless backend that records each one with its source and
 * clip, so the tests read channels and clip names from that record. The fixture wires the sources
 * and the bank by hand, and each test gets a new one with an empty record. The option switches
 * belong to the fixture, but the catalogue's language is static and has to be put back by the test
 * that changes it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/MgAudioSource.h"
#include "platform/MgCatalogue.h"
#include "platform/MgNode.h"
#include "platform/MgRuntime.h"
#include "platform/headless/MgHeadlessBackend.h"
#include "progress/MgOption.h"
#include "scene/MgSoundBank.h"
#include "stage/MgAudio.h"

namespace {

class Audio : public ::testing::Test {
protected:
    Audio() {
        runtime.Frame();
        MgNode& node = runtime.Root().CreateChild("audio");
        audio = &node.AddPart<MgAudio>();
        // Three effect channels, so a fourth effect has to come round to the first.
        for (int i = 0; i < 3; ++i)
            audio->fxSources.push_back(&node.CreateChild("fx").AddPart<MgAudioSource>());
        audio->voiceSources.push_back(&node.CreateChild("voice").AddPart<MgAudioSource>());
        audio->logoSource = &node.CreateChild("logo").AddPart<MgAudioSource>();
        audio->bank = &bank;
    }
    // The ids of the sources that played, in playing order and with repeats kept.
    std::vector<std::uint32_t> sources() const {
        std::vector<std::uint32_t> ids;
        for (const auto& played : backend.PlayedSounds())
            ids.push_back(played.sourceId);
        return ids;
    }
    MgHeadlessBackend backend;
    // Declared after the backend because members are built in that order and the runtime takes the
    // backend in its constructor.
    MgRuntime runtime{backend};
    MgOption option;
    MgSoundBank bank;
    MgAudio* audio = nullptr;
};

TEST_F(Audio, EffectsTakeTheChannelsInTurnAndTheLogoIgnoresTheOptions) {
    // Four plays over three channels use 0, 1, 2 and 0 again, which leaves channel 1 as the next.
    for (int i = 0; i < 4; ++i)
        audio->PlayFx(MgAudio::Types::CardMove);
    const std::vector<std::uint32_t> expected = {
        audio->fxSources[0]->Id(), audio->fxSources[1]->Id(), audio->fxSources[2]->Id(),
        audio->fxSources[0]->Id()};
    EXPECT_EQ(sources(), expected);
    EXPECT_EQ(backend.PlayedSounds().back().clip, "fx.CardMove");

    // Emptied so that the checks below see only what is played with effects switched off.
    backend.ClearPlayedSounds();
    option.Sfx = false;
    audio->PlayFx(MgAudio::Types::Click);
    EXPECT_TRUE(backend.PlayedSounds().empty());
    EXPECT_EQ(audio->FxIndex(), 1);  // a muted effect does not take a channel
    audio->PlayLogo(MgAudio::Types::Jackpot);
    EXPECT_EQ(sources(), std::vector<std::uint32_t>{audio->logoSource->Id()});
}

TEST_F(Audio, IdentifiersOutsideTheTablesPlayNothing) {
    // 0 is no effect either, just like the numbers below and beyond the table.
    for (int t : {-1, 0, 34, 1000})
        audio->PlayFx(static_cast<MgAudio::Types>(t));
    audio->PlayLogo(MgAudio::Types::Max);
    audio->PlayVoice(MgAudio::VoiceTypes::None);
    audio->PlayVoice(static_cast<MgAudio::VoiceTypes>(99));
    EXPECT_FLOAT_EQ(audio->PlaySuddaPaytable(-1), 0.0f);
    EXPECT_FLOAT_EQ(audio->PlaySuddaPaytable(33), 0.0f);
    EXPECT_TRUE(backend.PlayedSounds().empty());
    // Refused identifiers must not use up a channel, so the turn is still at the first.
    EXPECT_EQ(audio->FxIndex(), 0);
}

TEST_F(Audio, AHandNameTellsItsLengthUnlessVoicesAreOff) {
    const float length = audio->PlaySuddaPaytable(0);
    // The paytable counts from 0 and the bank's hands from 1, so entry 0 has the length of hand 1.
    EXPECT_FLOAT_EQ(length, bank.Hand(1, false)->Length());
    option.Voice = false;
    EXPECT_FLOAT_EQ(audio->PlaySuddaPaytable(0), 0.0f);
}

// The English caller speaks only while the game reads in English: chosen in Korean, the lines
// stay the Korean caller's; the game switched to English, the next line is English, and back.
TEST_F(Audio, TheEnglishCallerSpeaksOnlyWhileTheGameReadsInEnglish) {
    // Plays the same line each time and returns the newest clip name, or an empty string if
    // nothing has played yet.
    const auto lastVoice = [&] {
        audio->PlayVoice(MgAudio::VoiceTypes::Go0);
        return backend.PlayedSounds().empty() ? std::string() : backend.PlayedSounds().back().clip;
    };
    // Searching backwards from position 0 can match only at the very start, so this tests the
    // prefix. "voice.en.Go0." does not pass for "voice.Go0.", and the rest of the name is left
    // open.
    EXPECT_EQ(lastVoice().rfind("voice.Go0.", 0), 0u);
    audio->ChooseEnglishVoice(true);
    EXPECT_TRUE(audio->EnglishVoiceChosen());
    EXPECT_FALSE(audio->SpeaksEnglish());
    EXPECT_EQ(lastVoice().rfind("voice.Go0.", 0), 0u);
    // Only the language changes here; the voice chosen earlier must take effect without being
    // chosen again.
    ASSERT_TRUE(MgCatalogue::Choose(MgCatalogue::Languages::English));
    EXPECT_TRUE(audio->SpeaksEnglish());
    EXPECT_EQ(lastVoice().rfind("voice.en.Go0.", 0), 0u);
    audio->ChooseEnglishVoice(false);
    EXPECT_EQ(lastVoice().rfind("voice.Go0.", 0), 0u);
    // The language outlives the fixture, so later tests would otherwise start in English.
    MgCatalogue::Choose(MgCatalogue::Languages::Korean);
}

}  // namespace
