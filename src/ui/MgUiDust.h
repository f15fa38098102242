#pragma once

#include <vector>

#include "platform/MgSequence.h"
#include "platform/MgVec3.h"
#include "platform/MgView.h"

class MgNode;

// A puff of dust where a card lands: the entries of `objects` are used in turn, each shown at
// the position with its default clip and hidden again after `ShowSeconds`. An entry taken again
// while still showing starts over, with a fresh hide.
class MgUiDust : public MgView {
public:
    static inline MgUiDust* Instance = nullptr;
    static constexpr float ShowSeconds = 0.6f;

    std::vector<MgNode*> objects;

    void Play(const MgVec3& position);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    MgSequence _hideSequence(MgNode* object);
    std::vector<MgSequenceHandle> _hides;
    std::size_t _index = 0;
};
