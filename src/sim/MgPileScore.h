#pragma once

#include <vector>

#include "engine/MgCardMasks.h"
#include "engine/MgHand.h"
#include "engine/MgKernelScore.h"

// A seat's score worked out from its captured piles as the lists show them, card by card (a
// pile is a list, not a set), so that a check sees what the views see rather than the masks the
// rules keep.
struct MgPileScore {
    // What scores besides the cards.
    struct Counts {
        int waves = 0;
        int goes = 0;
        int bombs = 0;
        bool chongtong = false;
    };

    static MgKernelScore Of(const MgHand& piles, const Counts& counts) {
        namespace M = MgCardMasks;
        auto count = [](const std::vector<int>& pile, M::Mask kind) {
            int n = 0;
            for (int card : pile)
                n += static_cast<int>((kind >> card) & 1);
            return n;
        };
        MgKernelScore::Counts in;
        in.gwangs = static_cast<int>(piles.Gwangs.size());
        in.mungs = static_cast<int>(piles.Mungs.size());
        in.tees = static_cast<int>(piles.Tees.size());
        in.peeValue = static_cast<int>(piles.Pees.size()) + count(piles.Pees, M::DoublePee) +
                      2 * count(piles.Pees, M::TriplePee);
        in.rainBright = count(piles.Gwangs, M::Bit(M::RainBright)) > 0;
        in.birds = count(piles.Mungs, M::Godori);
        in.blue = count(piles.Tees, M::Chungdan);
        in.red = count(piles.Tees, M::Hongdan);
        in.grass = count(piles.Tees, M::Chodan);
        in.waves = counts.waves;
        in.goes = counts.goes;
        in.bombs = counts.bombs;
        in.chongtong = counts.chongtong;
        return MgKernelScore::Of(in);
    }
};
