#pragma once

#include "platform/MgView.h"

class MgNode;
class MgParticleEmitter;

// A trail of sparks behind a card in flight: for `duration` seconds the container follows the
// target's world position every frame with its emitter running, then the emitter stops (the
// sparks already thrown fade out on their own).
class MgUiTrail : public MgView {
public:
    MgNode* container = nullptr;
    MgParticleEmitter* particle = nullptr;

    void Play(MgNode& target, float duration);
    bool IsFollowing() const { return _target != nullptr; }

protected:
    void OnUpdate() override;
    void OnDisable() override;

private:
    void _follow();
    MgNode* _target = nullptr;
    double _startTime = 0.0;
    float _duration = 0.0f;
};
