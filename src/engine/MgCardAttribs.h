#pragma once

#include <array>

// The fixed table of what kind each card index is (0..47 month cards, 48..50 bonus cards,
// 51..63 skip placeholders). Every rule classifies cards only through this table and the month.
class MgCardAttribs {
public:
    enum class Types : int {
        None = 0,
        Gwang = 1,
        Bigwang = 2,
        Mung = 4,
        Tee = 8,
        Chungdan = 16,
        Hongdan = 32,
        Chodan = 64,
        Pee = 128,
        _2Pee = 256,
        _3Pee = 512,
        Godori = 1024,
        Bidori = 2048,
        _8Ssari = 4096,
        Bonus = 8192,
        Skip = 16384,
    };

    static constexpr int NumCards = 64;
    static constexpr int NumDeckCards = 51;
    static constexpr int NumMonthCards = 48;

    // The kind of every card index, known when compiling, so that masks of kinds can be made
    // from it at compile time.
    // clang-format off
    static constexpr std::array<int, NumCards> Kinds = {
        1,    40,   128,  128,   // 1  pine: bright, red poem ribbon, pees
        3076, 40,   128,  128,   // 2  plum: bush warbler (godori), red poem ribbon, pees
        1,    40,   128,  128,   // 3  cherry: bright, red poem ribbon, pees
        7172, 4168, 4224, 4224,  // 4  black bush clover: cuckoo (godori), grass ribbon, pees
        4,    72,   128,  128,   // 5  orchid: animal, grass ribbon, pees
        4,    24,   128,  128,   // 6  peony: butterflies, blue ribbon, pees
        4100, 4168, 4224, 4224,  // 7  red bush clover: boar, grass ribbon, pees
        1,    3076, 128,  128,   // 8  pampas: full moon, geese (godori), pees
        260,  24,   128,  128,   // 9  chrysanthemum: sake cup (may count as double pee), blue ribbon
        4,    24,   128,  128,   // 10 maple: deer, blue ribbon, pees
        1,    384,  128,  128,   // 11 paulownia: phoenix, double pee, pees
        3,    2052, 8,    384,   // 12 rain: rain man (lowers three brights), swallow, ribbon, double
        8576, 8576, 8832,        // bonus cards: two worth two pees, one worth three
        16384, 16384, 16384, 16384, 16384, 16384, 16384,  // skip placeholders
        16384, 16384, 16384, 16384, 16384, 16384,
    };
    // clang-format on

    static inline MgCardAttribs* Instance = nullptr;

    MgCardAttribs();
    ~MgCardAttribs();
    MgCardAttribs(const MgCardAttribs&) = delete;
    MgCardAttribs& operator=(const MgCardAttribs&) = delete;

    // Nothing checks the range: callers pass indexes 0..63.
    bool HasAttrib(int index, Types type) const {
        const int bits = static_cast<int>(type);
        return (_cards[index] & bits) == bits;
    }
    bool HasOnlyAttrib(int index, Types type) const {
        return _cards[index] == static_cast<int>(type);
    }
    bool SameAttrib(int a, int b) const { return _cards[a] == _cards[b]; }
    int Attribs(int index) const { return _cards[index]; }

    static constexpr int Race(int index) { return index / 4; }
    static constexpr bool Same(int a, int b) { return a < 48 && b < 48 && a / 4 == b / 4; }

    // The table itself, for code that needs it without an instance (art, tools).
    static const std::array<int, NumCards>& Table();

private:
    std::array<int, NumCards> _cards;
};

constexpr MgCardAttribs::Types operator|(MgCardAttribs::Types a, MgCardAttribs::Types b) {
    return static_cast<MgCardAttribs::Types>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr MgCardAttribs::Types operator&(MgCardAttribs::Types a, MgCardAttribs::Types b) {
    return static_cast<MgCardAttribs::Types>(static_cast<int>(a) & static_cast<int>(b));
}
