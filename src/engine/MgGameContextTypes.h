#pragma once

// The main game's state and ways of ending, apart from the context so that the event catalogue
// can name them; MgGameContext publishes them as its StateTypes and ResultTypes.
enum class MgGameStateTypes {
    None = 0,
    Init = 1,
    NewGame = 2,
    MyTurn = 3,
    CardMoving = 4,
};

enum class MgGameResultTypes {
    None = 0,       // an ordinary end: a stop, a chongtong finish or a drawn game
    ChongTong = 1,  // the deal put all four cards of a month on the floor
    _3Bbuck = 2,    // a seat caused its third bbuck
};
