#pragma once

#include "engine/MgRulesKernel.h"

// The loser's penalties that double the stake of a finished game.
struct MgBaks {
    bool Go = false;     // the loser had called go
    bool Pee = false;    // the winner scores on pees and the loser has 1 to 7
    bool Mung = false;   // the winner scores on animals and the loser has none
    bool Gwang = false;  // the winner scores on brights and the loser has none

    // The penalties of the loser of a game `winner` won; none while nobody has won.
    static MgBaks Of(const MgRulesKernel& k, int winner) {
        MgBaks baks;
        if (winner < 0) return baks;
        const MgKernelScore& w = k.seats[static_cast<std::size_t>(winner)].score;
        const auto& loser = k.seats[static_cast<std::size_t>(1 - winner)];
        const MgKernelScore& l = loser.score;
        baks.Go = loser.numGoes >= 1;
        // A loser without any pee is not penalised.
        baks.Pee = w.numPees > 9 && l.numPees >= 1 && l.numPees <= 7;
        baks.Mung = w.numMungs > 4 && l.numMungs == 0;
        baks.Gwang = w.numGwangs > 2 && l.numGwangs == 0;
        return baks;
    }

    // Each penalty doubles the stake.
    int Factor() const { return 1 << (int{Go} + int{Pee} + int{Mung} + int{Gwang}); }
};
