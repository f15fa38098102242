#pragma once

#include "engine/MgOpponentLevels.h"
#include "engine/MgSearchOpponent.h"
#include "sim/MgComputerRulesPolicy.h"

// Seat 0 played by a level of the computer opponent: its hand cards from the search, everything
// else by the computer's rules.
class MgSearchPolicy : public MgComputerRulesPolicy {
public:
    explicit MgSearchPolicy(MgOpponentLevels level) : _level(level) {}

    int ChooseHandCard(const MgGameContext& game) override {
        return MgSearchOpponent::ChooseHandCard(game, 0, _level);
    }

private:
    MgOpponentLevels _level;
};
