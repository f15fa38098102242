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
    // The same in place, field by field, without a copy of the whole breakdown.
    constexpr void Set(const Inputs& in);
    constexpr void Set(const Counts& in) {
        _setBrights(in.gwangs, in.rainBright);
        _setAnimals(in.mungs, in.birds);
        _setRibbons(in.tees, in.blue, in.red, in.grass);
        _setPees(in.peeValue);
        _setCounts(in.waves, in.goes, in.bombs, in.chongtong);
        _total();
    }
    // After a capture or a steal that changed some of the captured piles and none of the
    // counts: the parts of the piles that changed, then the totals (Set, part by part).
    constexpr void SetPiles(const Inputs& in, bool brights, bool animals, bool ribbons, bool pees) {
        // Most captures add cards that are not yet worth a point.
        if (_setPiles(in, brights, animals, ribbons, pees)) _total();
    }

private:
    using P = MgConst::PaytableTypes;
    static constexpr unsigned _bit(P type, bool on) {
        return static_cast<unsigned>(on) << static_cast<unsigned>(type);
    }
    static constexpr unsigned _brightBits =
        1u << static_cast<int>(P::_3gwang) | 1u << static_cast<int>(P::Bi3gwang) |
        1u << static_cast<int>(P::_4gwang) | 1u << static_cast<int>(P::_5gwang);
    static constexpr unsigned _ribbonBits = 1u << static_cast<int>(P::Chungdan) |
                                            1u << static_cast<int>(P::Hongdan) |
                                            1u << static_cast<int>(P::Chodan);
    static constexpr int _over(int n, int free) { return n > free ? n - free : 0; }
    static constexpr int _brightPoints[6] = {0, 0, 0, 3, 4, 15};

    constexpr void _setReached(unsigned part, unsigned bits) {
        reached = static_cast<std::uint8_t>((reached & ~part) | bits);
    }
    constexpr bool _setPiles(const Inputs& in, bool brights, bool animals, bool ribbons, bool pees);
    // Each part says whether anything the totals are made of changed.
    constexpr bool _setBrights(int gwangs, bool rainBright) {
        numGwangs = gwangs;
        // Three brights with the rain bright among them are worth two.
        const bool rain3 = gwangs == 3 && rainBright;
        const int points = static_cast<unsigned>(gwangs) <= 5u ? _brightPoints[gwangs] - rain3 : 0;
        _setReached(_brightBits, _bit(P::_3gwang, gwangs == 3 && !rain3) |
                                     _bit(P::Bi3gwang, rain3) | _bit(P::_4gwang, gwangs == 4) |
                                     _bit(P::_5gwang, gwangs == 5));
        const bool changed = points != g;
        g = points;
        return changed;
    }
    constexpr bool _setAnimals(int mungs, int birds) {
        numMungs = mungs;
        const int points = _over(mungs, 4);
        const bool doubled = mungs > 6, five = birds == 3;
        const bool changed = points != a || doubled != mungDouble || five != godori;
        a = points;
        mungDouble = doubled;
        factorMung = 1 + doubled;
        godori = five;
        _setReached(_bit(P::Godori, true), _bit(P::Godori, godori));
        return changed;
    }
    constexpr bool _setRibbons(int tees, int blue, int red, int grass) {
        numTees = tees;
        const int points = _over(tees, 4);
        const bool b = blue == 3, r = red == 3, gr = grass == 3;
        const bool changed = points != t || b != chungdan || r != hongdan || gr != chodan;
        t = points;
        chungdan = b;
        hongdan = r;
        chodan = gr;
        _setReached(_ribbonBits, _bit(P::Chungdan, chungdan) | _bit(P::Hongdan, hongdan) |
                                     _bit(P::Chodan, chodan));
        return changed;
    }
    constexpr bool _setPees(int peeValue) {
        numPees = peeValue;
        const int points = _over(peeValue, 9);
        const bool changed = points != p;
        p = points;
        return changed;
    }
    constexpr void _setCounts(int waves, int goes_, int bombs, bool chongtong_) {
        chongtong = chongtong_;
        goes = goes_;
        factorGo = 1 << _over(goes_, 2);
        factorWave = waves > 0 ? 1 << waves : 1;
        factorBomb = bombs > 0 ? 1 << bombs : 1;
    }
    // The totals from the points of each kind, the combinations and the factors.
    constexpr void _total() {
        basicScore = a + g + t + p + 5 * godori + 3 * (chungdan + hongdan + chodan) + 7 * chongtong;
        score = basicScore + goes;
        finalScore = score * factorGo * factorWave * factorBomb * factorMung;
    }
};

constexpr void MgKernelScore::Set(const Inputs& in) {
    _setCounts(in.waves, in.goes, in.bombs, in.chongtong);
    _setPiles(in, true, true, true, true);
    _total();
}

constexpr bool MgKernelScore::_setPiles(const Inputs& in, bool brights, bool animals, bool ribbons,
                                        bool pees) {
    namespace M = MgCardMasks;
    bool changed = false;
    if (brights)
        changed |=
            _setBrights(__builtin_popcountll(in.gwangs), (in.gwangs & M::Bit(M::RainBright)) != 0);
    if (animals)
        changed |=
            _setAnimals(__builtin_popcountll(in.mungs), __builtin_popcountll(in.mungs & M::Godori));
    if (ribbons)
        changed |= _setRibbons(
            __builtin_popcountll(in.tees), __builtin_popcountll(in.tees & M::Chungdan),
            __builtin_popcountll(in.tees & M::Hongdan), __builtin_popcountll(in.tees & M::Chodan));
    if (pees) changed |= _setPees(M::PeeValue(in.pees));
    return changed;
}
