/*
 * Builds a clip from PCM samples and works out its length once, since the samples and rate have no
 * setters.
 */
#include "platform/MgAudioClip.h"

MgAudioClip::MgAudioClip(std::string name, std::vector<int16_t> samples, int sampleRate,
                         int channels)
    : _name(std::move(name)),
      _samples(std::move(samples)),
      _sampleRate(sampleRate),
      _channels(channels == 2 ? 2 : 1) {
    // Samples count both channels: 88200 of them in stereo at 44100 Hz give 1 second. A rate of
    // zero or less skips the division and leaves the length 0.
    if (_sampleRate > 0)
        _length =
            static_cast<float>(static_cast<double>(_samples.size()) / _channels / _sampleRate);
}

std::shared_ptr<MgAudioClip> MgAudioClip::FromPcm(std::string name, std::vector<int16_t> samples,
                                                  int sampleRate, int channels) {
    return std::make_shared<MgAudioClip>(std::move(name), std::move(samples), sampleRate, channels);
}
