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

    static constexpr MgKernelScore Of(const Inputs& in) {
        MgKernelScore s;
        s.Set(in);
        return s;
    }
    static constexpr MgKernelScore Of(const Counts& in) {
        MgKernelScore s;
        s.Set(in);
        return s;
    }
    // The same in place, field by field, without a copy of the whole breakdown.
    constexpr void Set(const Inputs& in);
    constexpr void Set(const Counts& in);

private:
    static constexpr int brightPoints[6] = {0, 0, 0, 3, 4, 15};
};

constexpr void MgKernelScore::Set(const Inputs& in) {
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
    Set(c);
}

// Written without branches where it can be: a seat is scored after nearly every capture.
constexpr void MgKernelScore::Set(const Counts& in) {
    using P = MgConst::PaytableTypes;
    auto bit = [](P type, bool on) {
        return static_cast<std::uint8_t>(static_cast<unsigned>(on) << static_cast<int>(type));
    };
    auto over = [](int n, int free) { return n > free ? n - free : 0; };
    MgKernelScore& s = *this;
    s.numGwangs = in.gwangs;
    s.numMungs = in.mungs;
    s.numTees = in.tees;
    s.numPees = in.peeValue;
    // Three brights with the rain bright among them are worth two.
    const bool rain3 = s.numGwangs == 3 && in.rainBright;
    s.g = static_cast<unsigned>(s.numGwangs) <= 5u ? brightPoints[s.numGwangs] - rain3 : 0;
    s.a = over(s.numMungs, 4);
    s.mungDouble = s.numMungs > 6;
    s.t = over(s.numTees, 4);
    s.p = over(s.numPees, 9);
    s.godori = in.birds == 3;
    s.chungdan = in.blue == 3;
    s.hongdan = in.red == 3;
    s.chodan = in.grass == 3;
    s.chongtong = in.chongtong;
    s.basicScore = s.a + s.g + s.t + s.p + 5 * s.godori + 3 * (s.chungdan + s.hongdan + s.chodan) +
                   7 * s.chongtong;
    s.goes = in.goes;
    s.factorGo = 1 << over(in.goes, 2);
    s.factorWave = in.waves > 0 ? 1 << in.waves : 1;
    s.factorBomb = in.bombs > 0 ? 1 << in.bombs : 1;
    s.factorMung = 1 + s.mungDouble;
    s.score = s.basicScore + in.goes;
    s.finalScore = s.score * s.factorGo * s.factorWave * s.factorBomb * s.factorMung;
    s.reached = static_cast<std::uint8_t>(
        bit(P::_3gwang, s.numGwangs == 3 && !rain3) | bit(P::Bi3gwang, rain3) |
        bit(P::_4gwang, s.numGwangs == 4) | bit(P::_5gwang, s.numGwangs == 5) |
        bit(P::Chungdan, s.chungdan) | bit(P::Hongdan, s.hongdan) | bit(P::Chodan, s.chodan) |
        bit(P::Godori, s.godori));
}
