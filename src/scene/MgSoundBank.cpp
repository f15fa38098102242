/*
 * Turns the float samples of the synthesiser and the voice bank into 16-bit clips on first request
 * and keeps each in its own slot. A slot is filled under its once_flag, so a caller and the
 * warm-up thread may ask for the same clip together: one makes it, the other waits and shares it.
 * The warm-up simply calls the same getters and drops what they return.
 */
#include "scene/MgSoundBank.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {
std::shared_ptr<MgAudioClip> toClip(std::string name, const MgPcm& pcm) {
    std::vector<int16_t> samples(pcm.samples.size());
    std::transform(pcm.samples.begin(), pcm.samples.end(), samples.begin(), [](float s) {
        // The clamp keeps the cast within int16_t: 1.5 is held to 1.0 and gives 32767, -1.0 gives
        // -32767.
        return static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    });
    return MgAudioClip::FromPcm(std::move(name), std::move(samples),
                                pcm.sampleRate > 0 ? pcm.sampleRate : MgSoundSynth::SampleRate);
}
}  // namespace

MgSoundBank::MgSoundBank() {
    Instance = this;
}

MgSoundBank::~MgSoundBank() {
    // The worker uses the slots through `this`, so it must be joined before they are destroyed;
    // destroying a std::thread that is still joinable would also end the program.
    StopWarmUp();
    if (Instance == this) Instance = nullptr;
}

std::shared_ptr<MgAudioClip> MgSoundBank::Effect(int type) {
    // Types out of range share slot 0, which keeps the array index valid.
    const int t = type > 0 && type < MgSoundSynth::NumTypes ? type : 0;
    Slot& slot = _effects[static_cast<size_t>(t)];
    std::call_once(slot.once, [&] {
        slot.clip = toClip(std::string("fx.") + MgSoundSynth::Name(t), MgSoundSynth::Effect(t));
        ++_made;
    });
    return slot.clip;
}

std::vector<std::shared_ptr<MgAudioClip>> MgSoundBank::Voices(int voiceType, bool english) {
    std::vector<std::shared_ptr<MgAudioClip>> clips;
    if (voiceType <= 0 || voiceType >= MgVoiceBank::NumVoiceTypes) return clips;
    for (int v = 0; v < MgVoiceBank::NumVariants; ++v) {
        Slot& slot =
            _voices[english ? 1 : 0][static_cast<size_t>(voiceType * MgVoiceBank::NumVariants + v)];
        std::call_once(slot.once, [&] {
            slot.clip = toClip(std::string(english ? "voice.en." : "voice.") +
                                   MgVoiceBank::Name(voiceType) + "." + std::to_string(v),
                               MgVoiceBank::Voice(voiceType, v, english));
            ++_made;
        });
        clips.push_back(slot.clip);
    }
    return clips;
}

std::shared_ptr<MgAudioClip> MgSoundBank::Hand(int paytableType, bool english) {
    const int t = paytableType > 0 && paytableType < MgVoiceBank::NumHandNames ? paytableType : 0;
    Slot& slot = _hands[english ? 1 : 0][static_cast<size_t>(t)];
    std::call_once(slot.once, [&] {
        slot.clip = toClip(std::string(english ? "hand.en." : "hand.") + std::to_string(t),
                           MgVoiceBank::Hand(t, english));
        ++_made;
    });
    return slot.clip;
}

void MgSoundBank::WarmUp() {
    std::lock_guard lock(_warmUpMutex);
    // A finished thread stays joinable until Wait() joins it, so a second call starts nothing.
    if (_warmUp.joinable()) return;
    _warmUp = std::thread([this] {
        // The sounds of the first seconds of play come first; the owner's going stops the
        // warm-up at the next clip, so that quitting never waits for the voices to be spoken.
        for (int t : {5, 1, 2, 3, 4, 31, 8}) {
            if (_stopWarmUp) return;
            Effect(t);
        }
        // Clips made by the loop above cost only a once_flag check here.
        for (int t = 1; t < MgSoundSynth::NumTypes; ++t) {
            if (_stopWarmUp) return;
            Effect(t);
        }
        for (int v = 1; v < MgVoiceBank::NumVoiceTypes; ++v) {
            if (_stopWarmUp) return;
            Voices(v, false);
        }
        for (int h = 1; h < MgVoiceBank::NumHandNames; ++h) {
            if (_stopWarmUp) return;
            Hand(h, false);
        }
    });
}

void MgSoundBank::StopWarmUp() {
    _stopWarmUp = true;
    Wait();
}

void MgSoundBank::Wait() {
    // Holding the mutex during the join cannot deadlock, since the worker never takes it.
    std::lock_guard lock(_warmUpMutex);
    if (_warmUp.joinable()) _warmUp.join();
}
