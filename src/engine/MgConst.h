#pragma once

// Enumerations shared by the engines and the views.
struct MgConst {
    // Labels shown over the table after a play.
    enum class DisplayInfoTypes {
        None = 0,
        Ddadak = 1,
        Bbuck = 2,
        Jjock = 3,
        GetMyBbuck = 4,
        GetBbuck = 5,
        Sseul = 6,
        Bomb = 7,
        Max = 8,
    };

    // Immediate payments during a seat's first turns, shown in a small window with the amount.
    enum class WindowInfoTypes {
        None = 0,
        _1bbuck = 1,
        _2bbuck = 2,
        _1jjock = 3,
        _1ddadak = 4,
    };

    // Combinations announced with a paytable display.
    enum class PaytableTypes {
        Chungdan = 0,
        Hongdan = 1,
        Chodan = 2,
        Godori = 3,
        _3gwang = 4,
        _4gwang = 5,
        _5gwang = 6,
        Bi3gwang = 7,
        Max = 8,
    };

    // Hands of the double-up duel; a smaller value is a stronger hand, 30 to 33 are special.
    enum class SuddaPaytableTypes {
        None = 0,
        _38Gwangthang = 1,
        _18Gwangthang = 2,
        _13Gwangthang = 3,
        _10thang = 4,
        _9thang = 5,
        _8thang = 6,
        _7thang = 7,
        _6thang = 8,
        _5thang = 9,
        _4thang = 10,
        _3thang = 11,
        _2thang = 12,
        _1thang = 13,
        Allee = 14,
        Doksa = 15,
        _9ping = 16,
        Jangping = 17,
        Jangsa = 18,
        Seryuk = 19,
        _9kut = 20,
        _8kut = 21,
        _7kut = 22,
        _6kut = 23,
        _5kut = 24,
        _4kut = 25,
        _3kut = 26,
        _2kut = 27,
        _1kut = 28,
        _0kut = 29,
        Amhaeng = 30,
        Thangjab = 31,
        Mung94 = 32,
        _94 = 33,
        Max = 34,
    };
};
