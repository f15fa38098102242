#include "sim/MgComputerRulesPolicy.h"

#include "core/MgRandom.h"
#include "engine/MgGameContext.h"

int MgComputerRulesPolicy::ChooseHandCard(const MgGameContext& game) {
    // The kernel's hand, which holds whether or not the context keeps its lists.
    const auto& hand = game.Kernel().seats[0].hand;
    for (int i = 0; i < hand.size; ++i)
        if (game.PairInBadaks(hand[i])) return hand[i];
    return hand.Empty() ? -1 : hand.Front();
}

int MgComputerRulesPolicy::ChooseFloorCard(const MgGameContext&, int l, int r) {
    return MgRandom::Range(0, 2) == 0 ? l : r;
}

bool MgComputerRulesPolicy::Go(const MgGameContext& game, int, std::int64_t, bool) {
    // The computer's rule, seen from the other side of the table.
    const auto& other = game.Kernel().seats[1];
    if (other.numGoes >= 1 || other.score.score >= 4) return false;
    if (other.score.score == 0) return true;
    return MgRandom::Value() < 0.5f;
}

bool MgComputerRulesPolicy::DoubleUp(const MgGameContext&, std::int64_t stake) {
    return stake > 0 && _doubleUpChance > 0.0f && MgRandom::Value() < _doubleUpChance;
}

int MgComputerRulesPolicy::ChooseDuelCard(const std::vector<int>& floor) {
    if (floor.empty()) return -1;
    return floor[MgRandom::Range(0, static_cast<int>(floor.size()))];
}
