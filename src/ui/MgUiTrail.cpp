/*
 * Keeps a container on a moving node for a set time while its emitter runs. Play stores the target
 * and the start time, OnUpdate follows until the time is up, and a null _target means idle. The
 * target is held as a plain pointer, so it must outlive the follow.
 */
#include "ui/MgUiTrail.h"

#include "platform/MgAffine.h"
#include "platform/MgNode.h"
#include "platform/MgParticleEmitter.h"
#include "platform/MgTime.h"

void MgUiTrail::Play(MgNode& target, float duration) {
    _target = &target;
    _startTime = MgTime::TimeExact();
    _duration = duration;
    // Moved first, so the emitter does not start at the place of the last trail.
    _follow();
    if (particle != nullptr) particle->Play();
}

void MgUiTrail::OnUpdate() {
    if (_target == nullptr) return;
    if (MgTime::TimeExact() - _startTime < _duration) {
        _follow();
        return;
    }
    _target = nullptr;
    if (particle != nullptr) particle->StopEmitting();
}

void MgUiTrail::OnDisable() {
    _target = nullptr;
    if (particle != nullptr) particle->StopEmitting();
}

void MgUiTrail::_follow() {
    if (container == nullptr || _target == nullptr || !_target->InScene()) return;
    const MgVec3 world = _target->WorldPosition();
    MgVec3 local = world;
    MgAffine toParent;
    // The position is set in the parent's space; without a parent or an inverse, the world x and y
    // are used unchanged.
    if (container->Parent() != nullptr && container->Parent()->WorldTransform().Inverse(toParent))
        toParent.Apply(world.x, world.y, local.x, local.y);
    local.z = container->LocalPosition().z;
    container->SetLocalPosition(local);
}
