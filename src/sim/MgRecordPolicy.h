#pragma once

#include <cstddef>

#include "progress/MgGameRecord.h"
#include "sim/MgTablePolicy.h"

class MgAutoPlayer;
class MgGameJournal;

// Seat 0 played again from a kept game: every question is answered as the record answered it.
// Which answer is due is read from a journal listening to the replayed game (the decisions it
// has heard so far), so that asking twice before the table takes the answer gives the same one.
// The computer decides by itself again, told its level as the record says it changed. A
// question the record does not answer (a game of another build) gets the first card, or no.
// After the game, nothing is staked and no advertisement is watched.
class MgRecordPolicy : public MgTablePolicy {
public:
    // `heard` listens to the replayed game; `computer` plays seat 1 in it. All three outlive
    // the policy.
    MgRecordPolicy(const MgGameRecord& record, const MgGameJournal& heard, MgAutoPlayer& computer);

    // The computer's level as the game began and as it stood before its first decision.
    void Start();
    // Seat 0's answers taken so far, and whether one did not match the record's question.
    int Answered() const;
    bool Mismatched() const { return _mismatched; }

    int ChooseHandCard(const MgGameContext& game) override;
    bool Shake(const MgGameContext& game, int card) override;
    bool FinishChongtong(const MgGameContext& game, int cardIndex) override;
    bool Mung2Pee(const MgGameContext& game) override;
    int ChooseFloorCard(const MgGameContext& game, int l, int r) override;
    bool Go(const MgGameContext& game, int numGoes, std::int64_t expect, bool bankruptcy) override;
    bool AcceptJackpot(const MgGameContext&) override { return false; }
    bool WatchBankruptcyAd(const MgGameContext&) override { return false; }
    bool AdRewarded(AdTypes) override { return false; }
    bool DoubleUp(const MgGameContext&, std::int64_t) override { return false; }
    int ChooseDuelCard(const std::vector<int>& floor) override {
        return floor.empty() ? -1 : floor.front();
    }

private:
    using Types = MgGameRecord::DecisionTypes;
    // Seat 0's next answer when it is one of `a` or `b`; nullptr otherwise. The computer is
    // told the level its decisions until seat 0's answer after this one were taken at.
    const MgGameRecord::Decision* _next(Types a, Types b);
    // The index in the record of seat 0's answer number `user`, or the record's size.
    std::size_t _indexOfUser(int user) const;
    void _levelBefore(std::size_t index);

    const MgGameRecord& _record;
    const MgGameJournal& _heard;
    MgAutoPlayer& _computer;
    bool _mismatched = false;
};
