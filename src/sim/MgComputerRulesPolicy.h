#pragma once

#include "sim/MgTablePolicy.h"

class MgRulesKernel;

// Seat 0 played by the computer's own rules: the first card of the hand with a pile of its
// month on the floor, always shake, always a double pee, a random floor card, and go or stop by
// the other seat's score. For the questions the computer is never asked, fixed answers: finish
// a chongtong, accept the big game, watch the bankruptcy advertisement (never loaded), and take
// the double-up with the given chance. Random draws come from MgRandom, so a seed replays a
// session.
class MgComputerRulesPolicy : public MgTablePolicy {
public:
    // How often seat 0 stakes a won game's payout in the duel, here and in `matgo --autoplay`.
    static constexpr float DoubleUpChance = 0.2f;

    explicit MgComputerRulesPolicy(float doubleUpChance = DoubleUpChance)
        : _doubleUpChance(doubleUpChance) {}

    // The same rules on the rules kernel alone, for a table that plays without a game context.
    static int HandCardByRule(const MgRulesKernel& kernel);
    static int FloorCardByRule(int l, int r);
    static bool GoByRule(const MgRulesKernel& kernel);
    bool DoubleUpByChance(std::int64_t stake) const;
    static int DuelCardByRule(const std::vector<int>& floor);

    int ChooseHandCard(const MgGameContext& game) override;
    bool Shake(const MgGameContext&, int) override { return true; }
    bool FinishChongtong(const MgGameContext&, int) override { return true; }
    bool Mung2Pee(const MgGameContext&) override { return true; }
    int ChooseFloorCard(const MgGameContext& game, int l, int r) override;
    bool Go(const MgGameContext& game, int numGoes, std::int64_t expect, bool bankruptcy) override;
    bool AcceptJackpot(const MgGameContext&) override { return true; }
    // Watched whenever it pays more than the basic refill, the one offer the table makes.
    bool WatchBankruptcyAd(const MgGameContext& game) override;
    bool AdRewarded(AdTypes) override { return false; }
    bool DoubleUp(const MgGameContext& game, std::int64_t stake) override;
    int ChooseDuelCard(const std::vector<int>& floor) override;

private:
    float _doubleUpChance;
};
