#pragma once

#include <vector>

#include "platform/MgView.h"

class MgNode;
class MgUiTrail;

// The pool of trails the card view attaches to a pee taken from the opponent's pile; entries
// are used in turn, an entry still busy being taken over.
class MgUiGetParticle : public MgView {
public:
    static inline MgUiGetParticle* Instance = nullptr;

    std::vector<MgUiTrail*> trails;

    void Attach(MgNode& target, float duration);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    std::size_t _index = 0;
};
