#include "platform/MgSpeech.h"

#include <espeak-ng/speak_lib.h>

#include <cstdio>
#include <cstring>

namespace {
// The synthesizer calls back with no user pointer of ours in synchronous mode, so the clip being
// filled is held here; the mutex of MgSpeech guards it.
std::vector<int16_t>* gCollect = nullptr;

int collectSamples(short* wav, int numSamples, espeak_EVENT* /*events*/) {
    // The samples are copied because the buffer belongs to the synthesizer; returning 0 lets
    // synthesis continue.
    if (gCollect && wav && numSamples > 0) gCollect->insert(gCollect->end(), wav, wav + numSamples);
    return 0;
}
}  // namespace

MgSpeech& MgSpeech::Shared() {
    static MgSpeech speech;
    return speech;
}

MgSpeech::~MgSpeech() {
    // A failed voice selection has already terminated the library and left _ready false.
    if (_ready) espeak_Terminate();
}

void MgSpeech::_initialize() {
    if (_tried) return;
    // Set before the attempt, so a failure isn't retried or reported again.
    _tried = true;
    _sampleRate =
        espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (_sampleRate <= 0) {
        _problem = "the speech synthesizer (espeak-ng) could not start";
    } else if (espeak_SetVoiceByName("ko") != EE_OK) {
        _problem = "the speech synthesizer has no Korean voice";
        espeak_Terminate();
    } else {
        espeak_SetSynthCallback(collectSamples);
        _ready = true;
    }
    if (!_ready) std::fprintf(stderr, "matgo: %s; voices are silent.\n", _problem.c_str());
}

bool MgSpeech::Available() {
    std::lock_guard lock(_mutex);
    _initialize();
    return _ready;
}

std::string MgSpeech::Problem() {
    std::lock_guard lock(_mutex);
    _initialize();
    return _problem;
}

MgSpeechClip MgSpeech::Speak(std::string_view utf8, const MgSpeechVoice& voice) {
    std::lock_guard lock(_mutex);
    _initialize();
    MgSpeechClip clip;
    if (!_ready || utf8.empty()) return clip;
    const std::string language = voice.language != nullptr ? voice.language : "ko";
    if (language != _language) {
        // A missing voice keeps the one before: a line is better said than silent.
        if (espeak_SetVoiceByName(language.c_str()) == EE_OK) _language = language;
    }
    espeak_SetParameter(espeakRATE, voice.rate, 0);
    espeak_SetParameter(espeakPITCH, voice.pitch, 0);
    espeak_SetParameter(espeakRANGE, voice.range, 0);
    const std::string text(utf8);
    gCollect = &clip.samples;
    espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr,
                 nullptr);
    espeak_Synchronize();
    gCollect = nullptr;
    clip.sampleRate = _sampleRate;
    return clip;
}
