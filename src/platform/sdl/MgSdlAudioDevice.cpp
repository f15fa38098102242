#include "platform/sdl/MgSdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {
constexpr int kFrequency = 44100;
constexpr int kChunkFrames = 1024;

// The ALSA library prints a line of its own for every step of a device search that fails (eight
// on a machine without a sound card) before SDL gives up on it; the game says once, in its own
// words, that it plays silently.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}
}  // namespace

MgSdlAudioDevice::Sound::~Sound() {
    // The chunk points into _bytes, which is freed after it (QuickLoad chunks do not own data).
    if (_chunk) Mix_FreeChunk(_chunk);
}

MgSdlAudioDevice::~MgSdlAudioDevice() {
    Close();
}

bool MgSdlAudioDevice::_tryOpen(int channels) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, 2, kChunkFrames) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(channels);
    int frequency = 0, deviceChannels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &deviceChannels);
    _frequency = frequency;
    _format = format;
    _deviceChannels = deviceChannels;
    const char* driver = SDL_GetCurrentAudioDriver();
    _driver = driver ? driver : "";
    _open = true;
    return true;
}

bool MgSdlAudioDevice::Open(int channels) {
    if (_open) return true;
    // SDL loads the same libasound.so.2 when it tries ALSA, so the handler reaches its search.
    snd_lib_error_set_handler(quietAlsa);
    if (_tryOpen(channels)) return true;
    const std::string problem = SDL_GetError();
    // No device (or no sound server): the dummy driver keeps every sound's timing.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (_tryOpen(channels)) {
        std::fprintf(stderr, "matgo: no sound device (%s); playing silently\n", problem.c_str());
        return true;
    }
    std::fprintf(stderr, "matgo: sound is off: %s\n", SDL_GetError());
    return false;
}

void MgSdlAudioDevice::Close() {
    if (!_open) return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    _open = false;
    _driver.clear();
}

std::unique_ptr<MgSdlAudioDevice::Sound> MgSdlAudioDevice::MakeSound(const std::int16_t* samples,
                                                                     std::size_t sampleCount,
                                                                     int channels,
                                                                     int sampleRate) const {
    if (!_open || !samples || sampleCount == 0 || channels < 1 || channels > 8 || sampleRate < 1)
        return nullptr;
    const std::size_t frames = sampleCount / static_cast<std::size_t>(channels);
    const std::size_t inBytes = frames * static_cast<std::size_t>(channels) * sizeof(std::int16_t);
    if (frames == 0 || inBytes > static_cast<std::size_t>(INT32_MAX / 8)) return nullptr;

    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(channels), sampleRate, _format,
                          static_cast<Uint8>(_deviceChannels), _frequency) < 0)
        return nullptr;
    cvt.len = static_cast<int>(inBytes);
    auto bytes = std::make_unique<std::uint8_t[]>(
        inBytes * static_cast<std::size_t>(std::max(1, cvt.len_mult)));
    std::memcpy(bytes.get(), samples, inBytes);
    if (cvt.needed) {
        cvt.buf = bytes.get();
        if (SDL_ConvertAudio(&cvt) != 0) return nullptr;
    } else {
        cvt.len_cvt = cvt.len;
    }
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(bytes.get(), static_cast<Uint32>(cvt.len_cvt));
    if (!chunk) return nullptr;

    std::unique_ptr<Sound> sound(new Sound());
    sound->_chunk = chunk;
    sound->_bytes = std::move(bytes);
    sound->_seconds = static_cast<float>(frames) / static_cast<float>(sampleRate);
    return sound;
}

int MgSdlAudioDevice::Play(const Sound& sound, int loops, float volume) {
    if (!_open || !sound._chunk) return -1;
    const int channel = Mix_PlayChannel(-1, sound._chunk, loops < 0 ? -1 : loops);
    if (channel >= 0) SetVolume(channel, volume);
    return channel;
}

void MgSdlAudioDevice::Stop(int channel) {
    if (channel >= 0) Mix_HaltChannel(channel);
}

void MgSdlAudioDevice::SetVolume(int channel, float volume) {
    if (channel < 0) return;
    const float v = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    Mix_Volume(channel, static_cast<int>(std::lround(v * MIX_MAX_VOLUME)));
}

bool MgSdlAudioDevice::IsPlaying(int channel, const Sound& sound) {
    return channel >= 0 && Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == sound._chunk;
}
