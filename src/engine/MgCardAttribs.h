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
