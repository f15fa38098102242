/*
 * Answers the table's questions by fixed rules and draws from MgRandom. The overrides that take a
 * game context hand its kernel, or just their plain arguments, to the functions that work without
 * one, so both kinds of table decide alike; the bankruptcy offer alone is judged by the context
 * itself.
 */
#include "sim/MgComputerRulesPolicy.h"

#include "core/MgRandom.h"
#include "engine/MgGameContext.h"
#include "engine/MgKernelGame.h"

int MgComputerRulesPolicy::HandCardByRule(const MgRulesKernel& kernel) {
    if (kernel.seats[0].hand.Empty()) return -1;
    return MgKernelGame::ComputerHandCard(kernel, 0);
}

int MgComputerRulesPolicy::FloorCardByRule(int l, int r) {
    return MgRandom::Range(0, 2) == 0 ? l : r;
}

bool MgComputerRulesPolicy::GoByRule(const MgRulesKernel& kernel) {
    return kernel.GoesByRule(0);
}

bool MgComputerRulesPolicy::DoubleUpByChance(std::int64_t stake) const {
    // The draw comes last: without a stake or a chance above zero no random number is used up, and
    // the later draws of a seeded session stay the same.
    return stake > 0 && _doubleUpChance > 0.0f && MgRandom::Value() < _doubleUpChance;
}

int MgComputerRulesPolicy::DuelCardByRule(const std::vector<int>& floor) {
    if (floor.empty()) return -1;
    return floor[MgRandom::Range(0, static_cast<int>(floor.size()))];
}

int MgComputerRulesPolicy::ChooseHandCard(const MgGameContext& game) {
    // The kernel's hand, which holds whether or not the context keeps its lists.
    return HandCardByRule(game.Kernel());
}

int MgComputerRulesPolicy::ChooseFloorCard(const MgGameContext&, int l, int r) {
    return FloorCardByRule(l, r);
}

bool MgComputerRulesPolicy::Go(const MgGameContext& game, int, std::int64_t, bool) {
    return GoByRule(game.Kernel());
}

bool MgComputerRulesPolicy::DoubleUp(const MgGameContext&, std::int64_t stake) {
    return DoubleUpByChance(stake);
}

int MgComputerRulesPolicy::ChooseDuelCard(const std::vector<int>& floor) {
    return DuelCardByRule(floor);
}

bool MgComputerRulesPolicy::WatchBankruptcyAd(const MgGameContext& game) {
    return game.RefillAdPaysMore();
}
