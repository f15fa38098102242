/*
 * Checks the audio device against SDL's dummy driver: how long sounds last, which buffers are
 * refused, what a channel reports while playing, and the fallback when no real device opens. The
 * driver is chosen through an environment variable that must be set before the device is opened.
 */
#include "platform/sdl/MgSdlAudioDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

// The dummy driver plays in real time without a sound card, so these run on any machine.
class MgSdlAudioDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Overwrites any earlier value, so the unusable driver set by the last test cannot leak in
        // here, whatever order the tests run in.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!_device.Open(8)) GTEST_SKIP() << "SDL audio cannot start even on the dummy driver";
    }
    MgSdlAudioDevice _device;
};

TEST_F(MgSdlAudioDeviceTest, SoundsKeepTheLengthOfTheirSamples) {
    EXPECT_EQ(_device.Driver(), "dummy");
    struct Case {
        int channels, rate;
        std::size_t samples;
        float seconds;
    };
    // The sample count covers all channels, so the length is samples / channels / rate: 88200 / 2
    // / 44100 is 1 second.
    for (const Case& c :
         {Case{1, 22050, 11025, 0.5f}, Case{2, 44100, 88200, 1.0f}, Case{1, 16000, 4000, 0.25f}}) {
        const std::vector<std::int16_t> pcm(c.samples, 1000);
        const auto sound = _device.MakeSound(pcm.data(), pcm.size(), c.channels, c.rate);
        ASSERT_NE(sound, nullptr) << c.rate;
        EXPECT_FLOAT_EQ(sound->Seconds(), c.seconds) << c.rate;
    }
}

TEST_F(MgSdlAudioDeviceTest, MalformedBuffersMakeNoSound) {
    // Each call below spoils one thing in an otherwise usable request, so each null has a single
    // cause.
    const std::vector<std::int16_t> pcm(100, 0);
    EXPECT_EQ(_device.MakeSound(nullptr, 100, 1, 44100), nullptr);
    EXPECT_EQ(_device.MakeSound(pcm.data(), 0, 1, 44100), nullptr);
    EXPECT_EQ(_device.MakeSound(pcm.data(), pcm.size(), 0, 44100), nullptr);
    EXPECT_EQ(_device.MakeSound(pcm.data(), pcm.size(), 9, 44100), nullptr);
    EXPECT_EQ(_device.MakeSound(pcm.data(), pcm.size(), 1, 0), nullptr);
    EXPECT_EQ(_device.MakeSound(pcm.data(), 1, 2, 44100), nullptr);  // not one whole frame
}

TEST_F(MgSdlAudioDeviceTest, AChannelPlaysItsSoundUntilStopped) {
    // Playback runs in real time, so the sound must be long enough to be still playing when the
    // checks below are made.
    const std::vector<std::int16_t> pcm(44100, 500);  // one second
    const auto a = _device.MakeSound(pcm.data(), pcm.size(), 1, 44100);
    const auto b = _device.MakeSound(pcm.data(), pcm.size(), 1, 44100);
    ASSERT_TRUE(a && b);
    const int channel = _device.Play(*a, 0, 0.5f);
    ASSERT_GE(channel, 0);
    EXPECT_TRUE(MgSdlAudioDevice::IsPlaying(channel, *a));
    // The question is about a channel and a sound together, so a channel number kept from an
    // earlier sound does not answer for whatever plays there now.
    EXPECT_FALSE(MgSdlAudioDevice::IsPlaying(channel, *b)) << "another sound on the channel";
    MgSdlAudioDevice::Stop(channel);
    EXPECT_FALSE(MgSdlAudioDevice::IsPlaying(channel, *a));
    _device.Close();
    // The sound itself is still held here, but a closed device refuses to play it and returns -1.
    EXPECT_EQ(_device.Play(*a, 0, 1.0f), -1);
}

// Stands outside the fixture, whose SetUp would select the dummy driver itself and so hide the
// fallback.
TEST(MgSdlAudioDevice, FallsBackToTheDummyDriverWhenNoDeviceOpens) {
    // A driver that cannot open stands for a machine without sound hardware or server.
    setenv("SDL_AUDIODRIVER", "no-such-sound-driver", 1);
    MgSdlAudioDevice device;
    ASSERT_TRUE(device.Open(4));
    EXPECT_EQ(device.Driver(), "dummy");
    const std::vector<std::int16_t> pcm(4410, 0);
    const auto sound = device.MakeSound(pcm.data(), pcm.size(), 1, 44100);
    ASSERT_NE(sound, nullptr);
    // Making and playing a sound shows that the fallback device really works and not only that
    // Open returned true.
    EXPECT_GE(device.Play(*sound, 0, 1.0f), 0);
}

}  // namespace
