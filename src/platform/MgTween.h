#pragma once

#include <cstdint>
#include <vector>

#include "platform/MgAction.h"
#include "platform/MgEase.h"
#include "platform/MgVec3.h"

class MgNode;
class MgTweenSystem;

// A running tween, as MgTween hands it back to be configured:
//   MgTween::Move(node, to, 0.3f).SetEase(MgEase::OutCubic).SetDelay(0.1f).OnComplete([this]
//   {...});
// A reference to a tween that has ended or was killed does nothing.
class MgTweenRef {
public:
    MgTweenRef() = default;
    MgTweenRef& SetEase(MgEase ease);
    MgTweenRef& SetDelay(float seconds);
    // Called once when the tween reaches its end (not when it is killed).
    MgTweenRef& OnComplete(MgAction action);
    // Groups tweens (an animation clip tags its own), for KillTag.
    MgTweenRef& SetTag(const void* tag);
    bool IsActive() const;
    void Kill();

private:
    friend class MgTweenSystem;
    MgTweenRef(std::uint32_t slot, std::uint32_t generation)
        : _slot(slot), _generation(generation) {}
    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

// The tweening facility: animates one property of a node from its current value (taken when the
// tween starts, after its delay) to a target over a duration, on game time. The default easing is
// MgTween::DefaultEase (linear). Tweens advance in the tween phase of each frame, from the frame
// after the one that made them; a tween never outlives its node.
namespace MgTween {

inline constexpr MgEase DefaultEase = MgEase::Linear;

MgTweenRef Move(MgNode& node, const MgVec3& to, float duration);
MgTweenRef Scale(MgNode& node, const MgVec3& to, float duration);
// To a z rotation in degrees, the shortest way round.
MgTweenRef Rotate(MgNode& node, float toDegrees, float duration);
// The node's own opacity.
MgTweenRef Fade(MgNode& node, float toOpacity, float duration);
// A tween of nothing that calls back after `duration`, for clips that act at a moment.
MgTweenRef Call(MgNode& node, float delay, MgAction action);

// Kills every tween of the node (their completions are not called).
void Kill(MgNode& node);
void KillTag(const void* tag);
bool IsTweening(const MgNode& node);

}  // namespace MgTween

// Holds the running tweens in a pool that is reused, so that tweening allocates nothing in steady
// state. One per runtime (Instance()).
class MgTweenSystem {
public:
    enum class PropertyTypes { Position, Scale, Rotation, Opacity, None };

    MgTweenSystem();
    ~MgTweenSystem();
    MgTweenSystem(const MgTweenSystem&) = delete;
    MgTweenSystem& operator=(const MgTweenSystem&) = delete;
    static MgTweenSystem* Instance() { return _instance; }

    MgTweenRef Add(MgNode& node, PropertyTypes property, const MgVec3& to, float duration);
    // The tween phase: advances every tween made before this frame by `dt` seconds.
    void Update(double dt);
    void Kill(MgNode& node);
    void KillTag(const void* tag);
    std::size_t RunningCount() const { return _running; }

private:
    friend class MgTweenRef;
    struct Tween {
        MgNode* node = nullptr;
        PropertyTypes property = PropertyTypes::None;
        MgEase ease = MgTween::DefaultEase;
        MgVec3 from;
        MgVec3 to;
        double elapsed = 0.0;
        float duration = 0.0f;
        float delay = 0.0f;
        std::int64_t createdFrame = 0;
        const void* tag = nullptr;
        MgAction onComplete;
        std::uint32_t generation = 1;
        bool live = false;
        bool started = false;
    };
    Tween* _get(const MgTweenRef& ref);
    void _begin(Tween& t);  // takes the start value
    void _apply(Tween& t, float progress);
    void _release(std::uint32_t slot);

    struct Entry {
        std::uint32_t slot;
        std::uint32_t generation;
    };

    static inline MgTweenSystem* _instance = nullptr;
    std::vector<Tween> _tweens;
    // Live tweens in order of creation (entries of ended ones are dropped after each update).
    std::vector<Entry> _order;
    std::vector<std::uint32_t> _free;
    std::size_t _running = 0;
};
