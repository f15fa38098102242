/*
 * Animates node properties from a pool of reusable tween slots. The MgTween functions pass a
 * target to the current MgTweenSystem, which fills a slot, records it in creation order and
 * returns a reference made of slot and generation. Update walks that order once per frame, moves
 * each due tween along, writes the value to its node, and on completion frees the slot before
 * running the callback. Releasing a slot raises its generation, which is how old references and
 * order entries are recognised as stale. Each live tween is also counted on its node, so nodes
 * must still exist when their tweens are released.
 */
#include "platform/MgTween.h"

#include <cmath>

#include "platform/MgNode.h"
#include "platform/MgTime.h"

namespace {

// The signed angle from `from` to `to` the short way, in (-180, 180].
float shortestDelta(float from, float to) {
    // From 350 to 10, fmod leaves -340 and adding 360 gives 20. A half turn comes out as +180 in
    // either direction, because -180 is shifted too.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}

MgTweenRef add(MgNode& node, MgTweenSystem::PropertyTypes p, const MgVec3& to, float duration) {
    MgTweenSystem* system = MgTweenSystem::Instance();
    // The empty reference has generation 0, while slots start at generation 1, so configuring it
    // has no effect.
    if (system == nullptr) return {};
    return system->Add(node, p, to, duration);
}

}  // namespace

MgTweenRef MgTween::Move(MgNode& node, const MgVec3& to, float duration) {
    return add(node, MgTweenSystem::PropertyTypes::Position, to, duration);
}

MgTweenRef MgTween::Scale(MgNode& node, const MgVec3& to, float duration) {
    return add(node, MgTweenSystem::PropertyTypes::Scale, to, duration);
}

MgTweenRef MgTween::Rotate(MgNode& node, float toDegrees, float duration) {
    // Single-number properties travel in x. For a rotation, _begin fills y with the end angle to
    // interpolate towards.
    return add(node, MgTweenSystem::PropertyTypes::Rotation, {toDegrees, 0, 0}, duration);
}

MgTweenRef MgTween::Fade(MgNode& node, float toOpacity, float duration) {
    return add(node, MgTweenSystem::PropertyTypes::Opacity, {toOpacity, 0, 0}, duration);
}

// The tween has zero duration and touches no property, so it completes on the first update at
// which the delay is over. Without a tween system the action is dropped and not called.
MgTweenRef MgTween::Call(MgNode& node, float delay, MgAction action) {
    return add(node, MgTweenSystem::PropertyTypes::None, {}, 0.0f)
        .SetDelay(delay)
        .OnComplete(std::move(action));
}

void MgTween::Kill(MgNode& node) {
    if (MgTweenSystem* system = MgTweenSystem::Instance()) system->Kill(node);
}

void MgTween::KillTag(const void* tag) {
    if (MgTweenSystem* system = MgTweenSystem::Instance()) system->KillTag(tag);
}

bool MgTween::IsTweening(const MgNode& node) {
    // TweenCount() hands out a modifiable reference that the system counts with, hence the cast;
    // here it is only read.
    return const_cast<MgNode&>(node).TweenCount() > 0;
}

MgTweenRef& MgTweenRef::SetEase(MgEase ease) {
    if (auto* s = MgTweenSystem::Instance())
        if (auto* t = s->_get(*this)) t->ease = ease;
    return *this;
}

MgTweenRef& MgTweenRef::SetDelay(float seconds) {
    // The delay can change only until the tween has first advanced; later calls are ignored, since
    // the start value may already be in use.
    if (auto* s = MgTweenSystem::Instance())
        if (auto* t = s->_get(*this); t != nullptr && t->elapsed == 0.0) {
            t->delay = seconds;
            // It will take its start value when the delay is over.
            t->started = seconds <= 0.0f;
            // With no delay left, the start value is taken again from the node as it is now.
            if (t->started) s->_begin(*t);
        }
    return *this;
}

MgTweenRef& MgTweenRef::OnComplete(MgAction action) {
    if (auto* s = MgTweenSystem::Instance())
        if (auto* t = s->_get(*this)) t->onComplete = std::move(action);
    return *this;
}

MgTweenRef& MgTweenRef::SetTag(const void* tag) {
    if (auto* s = MgTweenSystem::Instance())
        if (auto* t = s->_get(*this)) t->tag = tag;
    return *this;
}

bool MgTweenRef::IsActive() const {
    auto* s = MgTweenSystem::Instance();
    return s != nullptr && s->_get(*this) != nullptr;
}

// Releases the slot without running the completion. The lookup comes first because the slot may
// already belong to a newer tween.
void MgTweenRef::Kill() {
    if (auto* s = MgTweenSystem::Instance())
        if (s->_get(*this) != nullptr) s->_release(_slot);
}

MgTweenSystem::MgTweenSystem() {
    // The newest system becomes the current one. The reserved room lets up to 512 slots be used
    // before the lists have to grow.
    _instance = this;
    _tweens.reserve(512);
    _free.reserve(512);
    _order.reserve(512);
}

MgTweenSystem::~MgTweenSystem() {
    // Releasing the live tweens brings the counts on their nodes back down, so those nodes must
    // still be alive here.
    for (std::uint32_t i = 0; i < _tweens.size(); ++i)
        if (_tweens[i].live) _release(i);
    // A system created later may have taken over as the current one, and it must stay so.
    if (_instance == this) _instance = nullptr;
}

MgTweenSystem::Tween* MgTweenSystem::_get(const MgTweenRef& ref) {
    if (ref._slot >= _tweens.size()) return nullptr;
    Tween& t = _tweens[ref._slot];
    // The generation tells a reused slot from the tween the reference was made for: after slot 3
    // ends at generation 1, its next tween has generation 2 and the old reference finds nothing.
    return t.live && t.generation == ref._generation ? &t : nullptr;
}

MgTweenRef MgTweenSystem::Add(MgNode& node, PropertyTypes property, const MgVec3& to,
                              float duration) {
    std::uint32_t slot;
    if (!_free.empty()) {
        slot = _free.back();
        _free.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(_tweens.size());
        // Growing the pool can move the tweens in memory, so no Tween pointer or reference may be
        // kept across a call to Add.
        _tweens.emplace_back();
    }
    Tween& t = _tweens[slot];
    t.node = &node;
    t.property = property;
    t.ease = MgTween::DefaultEase;
    t.to = to;
    t.elapsed = 0.0;
    t.duration = duration;
    t.delay = 0.0f;
    // Update skips tweens whose frame is not earlier than the current one, so this tween first
    // moves on the next frame.
    t.createdFrame = MgTime::FrameCount();
    t.tag = nullptr;
    t.onComplete.reset();
    t.live = true;
    t.started = false;
    ++node.TweenCount();
    ++_running;
    _order.push_back({slot, t.generation});
    // Without a delay the tween starts from the value the node has now.
    _begin(t);
    return MgTweenRef(slot, t.generation);
}

void MgTweenSystem::_begin(Tween& t) {
    t.started = true;
    MgNode& n = *t.node;
    switch (t.property) {
        case PropertyTypes::Position:
            t.from = n.LocalPosition();
            break;
        case PropertyTypes::Scale:
            t.from = n.LocalScale();
            break;
        case PropertyTypes::Rotation: {
            const float from = n.LocalRotation();
            t.from = {from, 0, 0};
            // x keeps the requested angle and y the unwrapped one. Turning from 350 to 10 gives a
            // y of 370, so the node passes through 360 instead of going back through 180.
            t.to.y = from + shortestDelta(from, t.to.x);
            break;
        }
        case PropertyTypes::Opacity:
            t.from = {n.Opacity(), 0, 0};
            break;
        case PropertyTypes::None:
            break;
    }
}

void MgTweenSystem::_apply(Tween& t, float progress) {
    MgNode& n = *t.node;
    const float e = progress >= 1.0f ? 1.0f : MgEaseEvaluate(t.ease, progress);
    switch (t.property) {
        case PropertyTypes::Position:
            // At the end the target itself is written, so neither easing nor rounding can leave
            // the node slightly off it.
            n.SetLocalPosition(progress >= 1.0f ? t.to : MgVec3::Lerp(t.from, t.to, e));
            break;
        case PropertyTypes::Scale:
            n.SetLocalScale(progress >= 1.0f ? t.to : MgVec3::Lerp(t.from, t.to, e));
            break;
        case PropertyTypes::Rotation:
            // Interpolates towards the unwrapped angle but finishes on the requested one: 350 to
            // 10 runs up towards 370, then sets 10.
            n.SetLocalRotation(progress >= 1.0f ? t.to.x : t.from.x + (t.to.y - t.from.x) * e);
            break;
        case PropertyTypes::Opacity:
            n.SetOpacity(progress >= 1.0f ? t.to.x : t.from.x + (t.to.x - t.from.x) * e);
            break;
        case PropertyTypes::None:
            break;
    }
}

void MgTweenSystem::Update(double dt) {
    const std::int64_t frame = MgTime::FrameCount();
    // Tolerance in seconds, so that rounding in the summed steps does not push a start or an end
    // into the following frame.
    constexpr double kEpsilon = 1e-9;
    // In order of creation, so that of two tweens of one property the newer has the last word
    // (a card sent elsewhere mid-flight follows its new flight). Tweens made by completion
    // callbacks below are appended and start next frame: walk only those there now.
    const std::size_t count = _order.size();
    for (std::size_t k = 0; k < count; ++k) {
        const std::uint32_t i = _order[k].slot;
        {
            Tween& t = _tweens[i];
            // The generation check matters within a single update as well: a callback may kill a
            // later tween, or reuse a freed slot whose old entry is still ahead in the list.
            if (!t.live || t.generation != _order[k].generation || t.createdFrame >= frame)
                continue;
            t.elapsed += dt;
            // With a delay of 0.5, a duration of 1 and steps of 0.25, the second update reaches 0
            // and takes the start value, and the sixth reaches 1 and completes.
            const double active = t.elapsed - t.delay;
            if (active < -kEpsilon) continue;
            if (!t.started) {
                // The delay is over: start from the value the node has now.
                _begin(t);
            }
            // A duration of zero or less completes as soon as the delay is over, which also avoids
            // dividing by zero.
            const float progress = t.duration <= 0.0f || active >= t.duration - kEpsilon
                                       ? 1.0f
                                       : static_cast<float>(std::max(active, 0.0) / t.duration);
            _apply(t, progress);
            if (progress < 1.0f) continue;
        }
        // Complete: free the slot first, so the callback may start tweens on the same node.
        MgAction done = std::move(_tweens[i].onComplete);
        _release(i);
        // Runs from a local copy, with no Tween reference in scope, because the callback may add
        // tweens and so make the pool move.
        if (done) done();
    }
    // Drop the entries of ended tweens, keeping the order of the rest.
    std::size_t kept = 0;
    // Compacts in place: the write position never passes the read position. Tweens added by
    // callbacks are in the list by now and are kept.
    for (const Entry& e : _order)
        if (_tweens[e.slot].live && _tweens[e.slot].generation == e.generation) _order[kept++] = e;
    _order.resize(kept);
}

void MgTweenSystem::_release(std::uint32_t slot) {
    Tween& t = _tweens[slot];
    // Makes a second release harmless; otherwise the node's count would drop twice and the slot
    // would be listed as free twice.
    if (!t.live) return;
    t.live = false;
    // From here on, references to the ended tween and its order entry no longer match, so the slot
    // can be reused at once.
    ++t.generation;
    t.onComplete.reset();
    if (t.node != nullptr) --t.node->TweenCount();
    t.node = nullptr;
    --_running;
    _free.push_back(slot);
}

void MgTweenSystem::Kill(MgNode& node) {
    if (node.TweenCount() <= 0) return;
    // Stops as soon as the node's count reaches zero, without scanning the rest of the pool.
    for (std::uint32_t i = 0; i < _tweens.size() && node.TweenCount() > 0; ++i)
        if (_tweens[i].live && _tweens[i].node == &node) _release(i);
}

void MgTweenSystem::KillTag(const void* tag) {
    // Untagged tweens carry a null tag, so a null argument would otherwise kill all of them.
    if (tag == nullptr) return;
    for (std::uint32_t i = 0; i < _tweens.size(); ++i)
        if (_tweens[i].live && _tweens[i].tag == tag) _release(i);
}
