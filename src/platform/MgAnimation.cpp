/*
 * Plays named clips, each a length and a function that starts its tweens. That function must tag
 * the tweens with the component it receives, since Stop kills by that tag; IsPlaying looks at the
 * clock, not at the tweens.
 */
#include "platform/MgAnimation.h"

#include "platform/MgNode.h"
#include "platform/MgTime.h"
#include "platform/MgTween.h"

void MgAnimation::AddClip(Clip clip) {
    for (auto& c : _clips)
        if (c.name == clip.name) {
            // Replaced in place, so the first clip, the fallback default, keeps its position.
            c = std::move(clip);
            return;
        }
    _clips.push_back(std::move(clip));
}

const std::string& MgAnimation::DefaultClip() const {
    static const std::string none;
    if (!_defaultClip.empty()) return _defaultClip;
    return _clips.empty() ? none : _clips.front().name;
}

const MgAnimation::Clip* MgAnimation::_find(std::string_view name) const {
    for (const auto& c : _clips)
        if (c.name == name) return &c;
    return nullptr;
}

bool MgAnimation::HasClip(std::string_view name) const {
    return _find(name) != nullptr;
}

float MgAnimation::Length(std::string_view name) const {
    const Clip* c = _find(name);
    return c == nullptr ? 0.0f : c->length;
}

bool MgAnimation::Play() {
    return Play(DefaultClip());
}

bool MgAnimation::Play(std::string_view name) {
    const Clip* clip = _find(name);
    if (clip == nullptr || !IsAttached()) return false;
    // Comes after the checks, so a failed Play leaves the running clip alone.
    Stop();
    if (_current != clip->name) _current = clip->name;
    // Started at 10.0 with length 0.5, the clip counts as playing until 10.5.
    _endTime = MgTime::TimeExact() + clip->length;
    if (clip->play) clip->play(Node(), this);
    return true;
}

void MgAnimation::Stop() {
    MgTween::KillTag(this);
    _endTime = 0.0;
}

bool MgAnimation::IsPlaying() const {
    return !_current.empty() && MgTime::TimeExact() < _endTime;
}

std::unique_ptr<MgPart> MgAnimation::Clone(const MgCloneMap&) const {
    auto copy = std::make_unique<MgAnimation>();
    // The current clip and end time are not copied, so a clone starts idle.
    copy->_clips = _clips;
    copy->_defaultClip = _defaultClip;
    copy->_enabled = _enabled;
    return copy;
}
