/*
 * Hands out trails round-robin; `_index` moves on even when the entry is null, so that turn plays
 * nothing.
 */
#include "ui/MgUiGetParticle.h"

#include "ui/MgUiTrail.h"

void MgUiGetParticle::OnCreate() {
    Instance = this;
}

void MgUiGetParticle::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void MgUiGetParticle::Attach(MgNode& target, float duration) {
    if (trails.empty()) return;
    MgUiTrail* trail = trails[_index];
    _index = (_index + 1) % trails.size();
    if (trail != nullptr) trail->Play(target, duration);
}
