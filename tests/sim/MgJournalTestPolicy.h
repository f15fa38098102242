#pragma once

#include <algorithm>

#include "core/MgRandom.h"
#include "engine/MgGameContext.h"
#include "sim/MgTablePolicy.h"

// A user who answers every question by chance, from a stream of their own: a real player draws
// nothing from the rules' stream, so a game kept in the journal plays again from its shuffle's
// state. Every kind of answer comes up (no shake, no double pee, a chongtong declined).
class MgJournalTestPolicy : public MgTablePolicy {
public:
    explicit MgJournalTestPolicy(std::uint64_t seed) { _own.Seed(seed); }

    int ChooseHandCard(const MgGameContext& game) override {
        const auto& hand = game.Kernel().seats[0].hand;
        if (hand.Empty()) return -1;
        return hand[_draw(0, hand.size)];
    }
    bool Shake(const MgGameContext&, int) override { return _draw(0, 3) != 0; }
    bool FinishChongtong(const MgGameContext&, int) override { return _draw(0, 2) == 0; }
    bool Mung2Pee(const MgGameContext&) override { return _draw(0, 2) == 0; }
    int ChooseFloorCard(const MgGameContext&, int l, int r) override {
        return _draw(0, 2) == 0 ? l : r;
    }
    bool Go(const MgGameContext&, int numGoes, std::int64_t, bool) override {
        return _draw(0, 2 + numGoes) == 0;
    }
    bool AcceptJackpot(const MgGameContext&) override { return true; }
    bool WatchBankruptcyAd(const MgGameContext&) override { return false; }
    bool AdRewarded(AdTypes) override { return false; }
    bool DoubleUp(const MgGameContext&, std::int64_t stake) override {
        return stake > 0 && _draw(0, 4) == 0;
    }
    int ChooseDuelCard(const std::vector<int>& floor) override {
        if (floor.empty()) return -1;
        return floor[static_cast<std::size_t>(_draw(0, static_cast<int>(floor.size())))];
    }

private:
    int _draw(int a, int b) { return _own.Range(a, b); }

    MgRandomStream _own{};
};
