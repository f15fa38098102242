#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/MgAudioClip.h"
#include "scene/MgSoundSynth.h"
#include "scene/MgVoiceBank.h"
#include "stage/MgSoundClips.h"

// The clips of the table scene: every effect, every voice line in its variants and the sub-game
// hand names. A clip is made the first time it is asked for and kept; WarmUp() makes all of
// them on a worker thread so that start-up pays nothing and the first play rarely waits.
class MgSoundBank final : public MgSoundClips {
public:
    static inline MgSoundBank* Instance = nullptr;

    MgSoundBank();
    ~MgSoundBank();
    MgSoundBank(const MgSoundBank&) = delete;
    MgSoundBank& operator=(const MgSoundBank&) = delete;

    std::shared_ptr<MgAudioClip> Effect(int type) override;
    std::vector<std::shared_ptr<MgAudioClip>> Voices(int voiceType, bool english) override;
    std::shared_ptr<MgAudioClip> Hand(int paytableType, bool english) override;

    // Makes every clip on a worker thread; the game starts it once the first frame is shown, so
    // that it never competes with the first picture.
    void WarmUp();
    // Waits for a running warm-up to finish.
    void Wait();
    // Stops a running warm-up at the next clip and waits for that one: what is made is kept, the
    // rest is made when first asked for.
    void StopWarmUp();
    // The clips made so far, of NumClips.
    int NumMade() const { return _made; }
    static constexpr int NumClips = MgSoundSynth::NumTypes +
                                    MgVoiceBank::NumVoiceTypes * MgVoiceBank::NumVariants +
                                    MgVoiceBank::NumHandNames;

private:
    struct Slot {
        std::once_flag once;
        std::shared_ptr<MgAudioClip> clip;
    };

    std::array<Slot, MgSoundSynth::NumTypes> _effects;
    // The Korean caller's first (the warm-up makes those), the English caller's second.
    std::array<std::array<Slot, MgVoiceBank::NumVoiceTypes * MgVoiceBank::NumVariants>, 2> _voices;
    std::array<std::array<Slot, MgVoiceBank::NumHandNames>, 2> _hands;
    std::thread _warmUp;
    // set when the owner goes, so that a warm-up in progress stops at the next clip
    std::atomic<bool> _stopWarmUp{false};
    std::mutex _warmUpMutex;
    std::atomic<int> _made{0};
};
