#pragma once

// The duel's state and results, apart from the context so that the event catalogue can name
// them; MgSubGameContext publishes them as its StateTypes and ResultTypes.
enum class MgSubGameStateTypes {
    None = 0,
    Init = 1,
    MyTurn = 2,
    Result = 3,
};

enum class MgSubGameResultTypes {
    Win = 0,
    Lose = 1,
    Draw = 2,
    WinAmhaeng = 3,
    LoseAmhaeng = 4,
    WinThangJab = 5,
    LoseThangJab = 6,
    Rematch94 = 7,
    RematchM94 = 8,
};
