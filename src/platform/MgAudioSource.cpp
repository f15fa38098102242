/*
 * Turns play, stop and volume calls into backend requests under the source's own id, and keeps an
 * end time on the game clock beside them. IsPlaying reads only that clock and the loop state, so
 * it works without a backend. A negative end time means stopped.
 */
#include "platform/MgAudioSource.h"

#include <algorithm>

#include "platform/MgBackend.h"
#include "platform/MgTime.h"

namespace {
std::uint32_t nextSourceId() {
    static std::uint32_t id = 0;
    return ++id;
}
}  // namespace

// Ids start at 1 and grow by one per source.
MgAudioSource::MgAudioSource() : _id(nextSourceId()) {}

MgAudioSource::~MgAudioSource() {
    if (IsPlaying())
        if (MgBackend* backend = MgBackend::Current()) backend->StopAudio(_id);
}

void MgAudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    if (MgBackend* backend = MgBackend::Current())
        backend->SetAudioVolume(_id, _mute ? 0.0f : _volume);
}

// The volume is kept while muted, so unmuting restores it.
void MgAudioSource::SetMute(bool mute) {
    _mute = mute;
    if (MgBackend* backend = MgBackend::Current())
        backend->SetAudioVolume(_id, _mute ? 0.0f : _volume);
}

void MgAudioSource::Play() {
    if (!_clip) return;
    _endTime = MgTime::TimeExact() + _clip->Length();
    if (MgBackend* backend = MgBackend::Current())
        backend->PlayAudio({_id, _clip, _mute ? 0.0f : _volume, _loop, false});
}

void MgAudioSource::PlayOneShot(const std::shared_ptr<MgAudioClip>& clip, float volumeScale) {
    if (!clip) return;
    // The later end wins: a 1-second one-shot at 11 s does not shorten a clip that ends at 13 s.
    _endTime = std::max(_endTime, MgTime::TimeExact() + clip->Length());
    if (MgBackend* backend = MgBackend::Current())
        backend->PlayAudio(
            {_id, clip, _mute ? 0.0f : std::clamp(_volume * volumeScale, 0.0f, 1.0f), false, true});
}

void MgAudioSource::Stop() {
    _endTime = -1.0;
    if (MgBackend* backend = MgBackend::Current()) backend->StopAudio(_id);
}

bool MgAudioSource::IsPlaying() const {
    if (_endTime < 0.0) return false;
    // A looping source with a clip stays playing past its end time, until Stop makes that time
    // negative.
    return (_loop && _clip) || MgTime::TimeExact() < _endTime;
}
