#pragma once

#include "engine/MgOpponentLevels.h"
#include "search/MgSearchOpponent.h"
#include "sim/MgComputerRulesPolicy.h"

// Seat 0 played by a level of the computer opponent, as the computer plays it: its hand cards
// and its go or stop from the search, the better of two floor cards, everything else by the
// computer's rules.
class MgSearchPolicy : public MgComputerRulesPolicy {
public:
    explicit MgSearchPolicy(MgOpponentLevels level) : _level(level) {}

    int ChooseHandCard(const MgGameContext& game) override {
        return MgSearchOpponent::ChooseHandCard(game, 0, _level);
    }
    bool Go(const MgGameContext& game, int, std::int64_t, bool) override {
        return MgSearchOpponent::ChooseGo(game, 0, _level);
    }
    int ChooseFloorCard(const MgGameContext&, int l, int r) override {
        return MgSearchOpponent::ChooseFloorCard(l, r);
    }

private:
    MgOpponentLevels _level;
};
