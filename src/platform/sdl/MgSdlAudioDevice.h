#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

struct Mix_Chunk;

// The mixer's output. A machine without a sound device (a server, a container, a CI runner)
// still plays the game: the mixer then runs on SDL's dummy driver, which consumes the sound in
// real time without playing it, so clip lengths, channels and completion behave the same.
class MgSdlAudioDevice {
public:
    // A sound converted to the device's format, ready to play on any channel.
    class Sound {
    public:
        ~Sound();
        Sound(const Sound&) = delete;
        Sound& operator=(const Sound&) = delete;
        Mix_Chunk* Chunk() const { return _chunk; }
        float Seconds() const { return _seconds; }

    private:
        friend class MgSdlAudioDevice;
        Sound() = default;
        Mix_Chunk* _chunk = nullptr;
        std::unique_ptr<std::uint8_t[]> _bytes;
        float _seconds = 0.0f;
    };

    MgSdlAudioDevice() = default;
    ~MgSdlAudioDevice();
    MgSdlAudioDevice(const MgSdlAudioDevice&) = delete;
    MgSdlAudioDevice& operator=(const MgSdlAudioDevice&) = delete;

    // Opens the default device, or the dummy driver when none opens. False only when even the
    // dummy driver fails; the game is then silent and says why once.
    bool Open(int channels = 32);
    void Close();
    bool IsOpen() const { return _open; }
    // The SDL audio driver in use ("pulseaudio", "alsa", "dummy", ...), empty when closed.
    const std::string& Driver() const { return _driver; }

    // Converts interleaved signed 16-bit samples to the device's format. Null when the device is
    // closed or the buffer is empty or malformed (channels outside 1..8, rate below 1).
    std::unique_ptr<Sound> MakeSound(const std::int16_t* samples, std::size_t sampleCount,
                                     int channels, int sampleRate) const;

    // Plays a sound on a free channel; returns the channel, or -1 when none is free or the device
    // is closed. loops: 0 plays once, -1 repeats until stopped. volume in 0..1.
    int Play(const Sound& sound, int loops, float volume);
    static void Stop(int channel);
    static void SetVolume(int channel, float volume);
    // Whether the channel is still playing this very sound (channels are reused).
    static bool IsPlaying(int channel, const Sound& sound);

private:
    bool _tryOpen(int channels);

    bool _open = false;
    int _frequency = 0;
    std::uint16_t _format = 0;
    int _deviceChannels = 0;
    std::string _driver;
};
