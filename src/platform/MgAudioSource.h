#pragma once

#include <cstdint>
#include <memory>

#include "platform/MgAudioClip.h"
#include "platform/MgPart.h"

// A channel that plays clips, attached to a node: one clip at a time with Play (a new Play
// replaces the one playing), any number of overlapping ones with PlayOneShot. Whether it is
// playing is judged on game time from the clip's length, the same on every backend.
class MgAudioSource : public MgPart {
public:
    MgAudioSource();
    ~MgAudioSource() override;

    const std::shared_ptr<MgAudioClip>& Clip() const { return _clip; }
    void SetClip(std::shared_ptr<MgAudioClip> clip) { _clip = std::move(clip); }
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    bool Mute() const { return _mute; }
    void SetMute(bool mute);

    void Play();
    void PlayOneShot(const std::shared_ptr<MgAudioClip>& clip, float volumeScale = 1.0f);
    void Stop();
    bool IsPlaying() const;

    // A number that names this source to the backend.
    std::uint32_t Id() const { return _id; }

private:
    std::shared_ptr<MgAudioClip> _clip;
    float _volume = 1.0f;
    bool _loop = false;
    bool _mute = false;
    double _endTime = -1.0;
    std::uint32_t _id;
};
