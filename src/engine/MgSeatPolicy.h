#pragma once

#include "engine/MgOpponentLevels.h"

class MgGameContext;
class MgRulesKernel;

// What a computer seat asks above the Normal level, where the computer's rules no longer
// decide: its hand card, and go or stop. The search stands above the kernel and the context
// and answers through this; the kernel and the auto player know it only by this face, so that
// the rules never call the search.
class MgSeatPolicy {
public:
    // The hand card `seat` plays now; its turn has started.
    virtual int HandCard(const MgGameContext& game, int seat, MgOpponentLevels level) = 0;
    // Whether `seat`, whose new score asks go or stop at the end of its turn, goes on; the
    // kernel as the rules stand when they ask.
    virtual bool Go(const MgRulesKernel& now, int seat, MgOpponentLevels level) = 0;

protected:
    ~MgSeatPolicy() = default;
};
