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
    bool operator==(const MgKernelScore&) const = default;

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
    // The same in place, without a copy of the whole breakdown. Every figure is worked out
    // again without a test: this runs after most captures, and which part of the score a
    // capture changed is a coin flip to the processor.
    constexpr void Set(const Inputs& in);
    constexpr void Set(const Counts& in) {
        numGwangs = in.gwangs;
        numMungs = in.mungs;
        numTees = in.tees;
        numPees = in.peeValue;
        const BrightsValue& brights = _brights[_brightsRow(in.gwangs, in.rainBright)];
        g = brights.points;
        // Animals and ribbons past the fourth count a point each, pees past the ninth.
        a = _over(in.mungs, 4);
        t = _over(in.tees, 4);
        p = _over(in.peeValue, 9);
        // Three of a set make its combination; seven animals double the score.
        godori = in.birds == 3;
        chungdan = in.blue == 3;
        hongdan = in.red == 3;
        chodan = in.grass == 3;
        chongtong = in.chongtong;
        mungDouble = in.mungs > 6;
        reached = static_cast<std::uint8_t>(brights.reached | _bit(P::Godori, godori) |
                                            _bit(P::Chungdan, chungdan) |
                                            _bit(P::Hongdan, hongdan) | _bit(P::Chodan, chodan));
        goes = in.goes;
        factorGo = 1 << _over(in.goes, 2);
        factorWave = 1 << in.waves;
        factorBomb = 1 << in.bombs;
        factorMung = 1 + mungDouble;
        basicScore = a + g + t + p + 5 * godori + 3 * (chungdan + hongdan + chodan) + 7 * chongtong;
        score = basicScore + goes;
        finalScore = score * factorGo * factorWave * factorBomb * factorMung;
    }

private:
    using P = MgConst::PaytableTypes;
    static constexpr unsigned _bit(P type, bool on) {
        return static_cast<unsigned>(on) << static_cast<unsigned>(type);
    }
    static constexpr int _over(int n, int free) { return n > free ? n - free : 0; }

    // What the brights are worth and which of their combinations they reach, by their count
    // (0 to 5) and whether the rain bright is among them: three with it are worth two.
    struct BrightsValue {
        int points = 0;
        unsigned reached = 0;
    };
    static constexpr int _brightsRow(int gwangs, bool rainBright) {
        return 2 * (static_cast<unsigned>(gwangs) <= 5u ? gwangs : 0) + rainBright;
    }
    static constexpr BrightsValue _brights[12] = {
        {0, 0},  // none
        {0, 0},
        {0, 0},  // one
        {0, 0},
        {0, 0},  // two
        {0, 0},
        {3, 1u << static_cast<int>(P::_3gwang)},  // three, without and with the rain bright
        {2, 1u << static_cast<int>(P::Bi3gwang)},
        {4, 1u << static_cast<int>(P::_4gwang)},  // four
        {4, 1u << static_cast<int>(P::_4gwang)},
        {15, 1u << static_cast<int>(P::_5gwang)},  // all five
        {15, 1u << static_cast<int>(P::_5gwang)},
    };
};

constexpr void MgKernelScore::Set(const Inputs& in) {
    namespace M = MgCardMasks;
    Counts counts;
    counts.gwangs = M::Count(in.gwangs);
    counts.mungs = M::Count(in.mungs);
    counts.tees = M::Count(in.tees);
    counts.peeValue = M::PeeValue(in.pees);
    counts.rainBright = (in.gwangs & M::Bit(M::RainBright)) != 0;
    counts.birds = M::Count(in.mungs & M::Godori);
    counts.blue = M::Count(in.tees & M::Chungdan);
    counts.red = M::Count(in.tees & M::Hongdan);
    counts.grass = M::Count(in.tees & M::Chodan);
    counts.waves = in.waves;
    counts.goes = in.goes;
    counts.bombs = in.bombs;
    counts.chongtong = in.chongtong;
    Set(counts);
}
