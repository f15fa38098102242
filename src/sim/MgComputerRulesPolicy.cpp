#include "sim/MgComputerRulesPolicy.h"

#include "core/MgRandom.h"
#include "engine/MgGameContext.h"

int MgComputerRulesPolicy::ChooseHandCard(const MgGameContext& game) {
    const auto& hand = game.Player(0).Hand().Hands;
    for (int card : hand)
        if (game.PairInBadaks(card)) return card;
    return hand.empty() ? -1 : hand.front();
}

int MgComputerRulesPolicy::ChooseFloorCard(const MgGameContext&, int l, int r) {
    return MgRandom::Range(0, 2) == 0 ? l : r;
}

bool MgComputerRulesPolicy::Go(const MgGameContext& game, int, std::int64_t, bool) {
    // The computer's rule, seen from the other side of the table.
    const MgPlayer& other = game.Player(1);
    if (other.NumGoes() >= 1 || other.Score() >= 4) return false;
    if (other.Score() == 0) return true;
    return MgRandom::Value() < 0.5f;
}

bool MgComputerRulesPolicy::DoubleUp(const MgGameContext&, std::int64_t stake) {
    return stake > 0 && _doubleUpChance > 0.0f && MgRandom::Value() < _doubleUpChance;
}

int MgComputerRulesPolicy::ChooseDuelCard(const std::vector<int>& floor) {
    if (floor.empty()) return -1;
    return floor[MgRandom::Range(0, static_cast<int>(floor.size()))];
}
