#pragma once

#include <memory>
#include <vector>

class MgAudioClip;

// Where the sound player takes its clips from. The scene makes the clips and hands the player
// this when it builds it, so that the player never reaches up for the synthesizer.
class MgSoundClips {
public:
    // `type` is a value of MgAudio::Types; None and unknown values give an empty clip.
    virtual std::shared_ptr<MgAudioClip> Effect(int type) = 0;
    // The variants of a MgAudio::VoiceTypes line (empty clips where speech is unavailable); an
    // empty list for None and unknown values. Said by the Korean caller, or the English one.
    virtual std::vector<std::shared_ptr<MgAudioClip>> Voices(int voiceType, bool english) = 0;
    // The spoken name of a duel hand by its SuddaPaytableTypes value.
    virtual std::shared_ptr<MgAudioClip> Hand(int paytableType, bool english) = 0;

protected:
    ~MgSoundClips() = default;
};
