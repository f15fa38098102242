#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

// Spoken audio as mono 16-bit samples.
struct MgSpeechClip {
    std::vector<int16_t> samples;
    int sampleRate = 0;

    float Seconds() const {
        return sampleRate > 0 ? static_cast<float>(samples.size()) / sampleRate : 0.0f;
    }
};

// How a line is spoken: pitch and range 0..100 (50 is the voice's own), rate in words a minute.
// The voice is espeak-ng's of `language` ("ko", "en").
struct MgSpeechVoice {
    int pitch = 50;
    int range = 50;
    int rate = 175;
    const char* language = "ko";
};

// Korean speech synthesis for the voice lines. Where the synthesizer or its Korean voice is
// missing, every Speak returns an empty clip and the problem is reported once on stderr, so the
// game runs without voices instead of failing.
class MgSpeech {
public:
    static MgSpeech& Shared();

    MgSpeech(const MgSpeech&) = delete;
    MgSpeech& operator=(const MgSpeech&) = delete;

    bool Available();
    // Why speech is unavailable; empty while it works.
    std::string Problem();
    MgSpeechClip Speak(std::string_view utf8, const MgSpeechVoice& voice = {});

private:
    MgSpeech() = default;
    ~MgSpeech();
    void _initialize();

    std::mutex _mutex;
    bool _tried = false;
    bool _ready = false;
    int _sampleRate = 0;
    std::string _problem;
    // The synthesizer's voice now; a line in another language switches it.
    std::string _language = "ko";
};
