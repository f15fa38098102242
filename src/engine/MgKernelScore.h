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

    // What the score is counted from: the size of each captured pile, the set cards among them
    // and the counts of the seat.
    struct Counts {
        int gwangs = 0, mungs = 0, tees = 0, peeValue = 0;
        bool rainBright = false;  // the month-12 bright is among the brights
        int birds = 0, blue = 0, red = 0, grass = 0;
        int waves = 0, goes = 0, bombs = 0;
        bool chongtong = false;
    };

    static constexpr MgKernelScore Of(const Inputs& in);
    static constexpr MgKernelScore Of(const Counts& in);
};

constexpr MgKernelScore MgKernelScore::Of(const Inputs& in) {
    namespace M = MgCardMasks;
    Counts c;
    c.gwangs = __builtin_popcountll(in.gwangs);
    c.mungs = __builtin_popcountll(in.mungs);
    c.tees = __builtin_popcountll(in.tees);
    c.peeValue = __builtin_popcountll(in.pees) + __builtin_popcountll(in.pees & M::DoublePee) +
                 2 * __builtin_popcountll(in.pees & M::TriplePee);
    c.rainBright = (in.gwangs & M::Bit(M::RainBright)) != 0;
    c.birds = __builtin_popcountll(in.mungs & M::Godori);
    c.blue = __builtin_popcountll(in.tees & M::Chungdan);
    c.red = __builtin_popcountll(in.tees & M::Hongdan);
    c.grass = __builtin_popcountll(in.tees & M::Chodan);
    c.waves = in.waves;
    c.goes = in.goes;
    c.bombs = in.bombs;
    c.chongtong = in.chongtong;
    return Of(c);
}

constexpr MgKernelScore MgKernelScore::Of(const Counts& in) {
    using P = MgConst::PaytableTypes;
    auto bit = [](P type) { return static_cast<std::uint8_t>(1u << static_cast<int>(type)); };
    MgKernelScore s;
    s.numGwangs = in.gwangs;
    s.numMungs = in.mungs;
    s.numTees = in.tees;
    s.numPees = in.peeValue;
    if (s.numGwangs == 3) {
        s.g = in.rainBright ? 2 : 3;
        s.reached |= bit(in.rainBright ? P::Bi3gwang : P::_3gwang);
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
    s.godori = in.birds == 3;
    s.chungdan = in.blue == 3;
    s.hongdan = in.red == 3;
    s.chodan = in.grass == 3;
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
