#pragma once

#include <cstdint>

#include "engine/MgCardMasks.h"
#include "engine/MgConst.h"

// A seat's score as one pure function of its captured cards and its counts: the breakdown from
// which the score lines and the announcements are written.
struct MgKernelScore {
    struct Inputs {
        MgCardMasks::Mask gwangs = 0;
        MgCardMasks::Mask mungs = 0;
        MgCardMasks::Mask tees = 0;
        MgCardMasks::Mask pees = 0;
        int waves = 0;
        int goes = 0;
        int bombs = 0;
        bool chongtong = false;
        bool operator==(const Inputs&) const = default;
    };

    int numGwangs = 0, numMungs = 0, numTees = 0, numPees = 0;
    // Points of brights, animals, ribbons and pees.
    int g = 0, a = 0, t = 0, p = 0;
    bool godori = false, chungdan = false, hongdan = false, chodan = false, chongtong = false;
    bool mungDouble = false;
    int goes = 0;
    int basicScore = 0, score = 0, finalScore = 0;
    int factorGo = 1, factorWave = 1, factorBomb = 1, factorMung = 1;
    // The combinations reached, as bits of MgConst::PaytableTypes.
    std::uint8_t reached = 0;

    static constexpr MgKernelScore Of(const Inputs& in);
};

constexpr MgKernelScore MgKernelScore::Of(const Inputs& in) {
    namespace M = MgCardMasks;
    using P = MgConst::PaytableTypes;
    auto bit = [](P type) { return static_cast<std::uint8_t>(1u << static_cast<int>(type)); };
    MgKernelScore s;
    s.numGwangs = __builtin_popcountll(in.gwangs);
    s.numMungs = __builtin_popcountll(in.mungs);
    s.numTees = __builtin_popcountll(in.tees);
    s.numPees = __builtin_popcountll(in.pees) + __builtin_popcountll(in.pees & M::DoublePee) +
                2 * __builtin_popcountll(in.pees & M::TriplePee);
    if (s.numGwangs == 3) {
        const bool rain = (in.gwangs & M::Bit(M::RainBright)) != 0;
        s.g = rain ? 2 : 3;
        s.reached |= bit(rain ? P::Bi3gwang : P::_3gwang);
    } else if (s.numGwangs == 4) {
        s.g = 4;
        s.reached |= bit(P::_4gwang);
    } else if (s.numGwangs == 5) {
        s.g = 15;
        s.reached |= bit(P::_5gwang);
    }
    if (s.numMungs > 4) {
        s.a = s.numMungs - 4;
        s.mungDouble = s.numMungs > 6;
    }
    s.t = s.numTees > 4 ? s.numTees - 4 : 0;
    s.p = s.numPees > 9 ? s.numPees - 9 : 0;
    s.godori = __builtin_popcountll(in.mungs & M::Godori) == 3;
    s.chungdan = __builtin_popcountll(in.tees & M::Chungdan) == 3;
    s.hongdan = __builtin_popcountll(in.tees & M::Hongdan) == 3;
    s.chodan = __builtin_popcountll(in.tees & M::Chodan) == 3;
    s.chongtong = in.chongtong;
    s.basicScore = s.a + s.g + s.t + s.p + (s.godori ? 5 : 0) + (s.chungdan ? 3 : 0) +
                   (s.hongdan ? 3 : 0) + (s.chodan ? 3 : 0) + (s.chongtong ? 7 : 0);
    s.goes = in.goes;
    s.factorGo = in.goes > 2 ? 1 << (in.goes - 2) : 1;
    s.factorWave = in.waves > 0 ? 1 << in.waves : 1;
    s.factorBomb = in.bombs > 0 ? 1 << in.bombs : 1;
    s.factorMung = s.mungDouble ? 2 : 1;
    s.score = s.basicScore + in.goes;
    s.finalScore = s.score * s.factorGo * s.factorWave * s.factorBomb * s.factorMung;
    if (s.chungdan) s.reached |= bit(P::Chungdan);
    if (s.hongdan) s.reached |= bit(P::Hongdan);
    if (s.chodan) s.reached |= bit(P::Chodan);
    if (s.godori) s.reached |= bit(P::Godori);
    return s;
}
