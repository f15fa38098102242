#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A sound: 16-bit PCM samples, interleaved when there are two channels, with a known length.
// The backend decides how to play it (SDL_mixer makes a chunk of it on first use and keeps it in
// BackendData()).
class MgAudioClip {
public:
    class BackendData {
    public:
        virtual ~BackendData() = default;
    };

    MgAudioClip(std::string name, std::vector<int16_t> samples, int sampleRate, int channels = 1);
    MgAudioClip(const MgAudioClip&) = delete;
    MgAudioClip& operator=(const MgAudioClip&) = delete;

    static std::shared_ptr<MgAudioClip> FromPcm(std::string name, std::vector<int16_t> samples,
                                                int sampleRate, int channels = 1);

    const std::string& Name() const { return _name; }
    const std::vector<int16_t>& Samples() const { return _samples; }
    int SampleRate() const { return _sampleRate; }
    int Channels() const { return _channels; }
    // Seconds; 0 for an empty clip or a bad rate.
    float Length() const { return _length; }

    BackendData* GetBackendData() const { return _backendData.get(); }
    void SetBackendData(std::unique_ptr<BackendData> data) const { _backendData = std::move(data); }

private:
    std::string _name;
    std::vector<int16_t> _samples;
    int _sampleRate = 0;
    int _channels = 1;
    float _length = 0.0f;
    mutable std::unique_ptr<BackendData> _backendData;
};
