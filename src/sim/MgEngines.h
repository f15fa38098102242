#pragma once

#include <optional>

#include "engine/MgCardAttribs.h"
#include "engine/MgGameContext.h"
#include "progress/MgMeter.h"
#include "progress/MgOption.h"
#include "progress/MgRecovery.h"
#include "subgame/MgSubGameContext.h"

class MgKeyValueStore;

// The engines of one table, built in the game's start-up order: the card attributes, the match
// engine, the duel, the meter, the options and the record keeper on the given store, after which
// the saved progress is loaded. Each registers itself as its class's Instance when it is built;
// when the engines go, the Instance pointers are given back to the table registered before them
// (none for the first), so that a table built inside another's life (a rehearsal, a test's
// second table) leaves the outer one wired as it was. Tables built inside one another must go
// in the reverse order. The game's bootstrap, the headless table and the view tests' harness
// build their engines through this alone.
class MgEngines {
public:
    // The records kept in `store` and loaded from it.
    explicit MgEngines(MgKeyValueStore& store) : MgEngines(&store) {}
    // With no store the table keeps no records: nothing is read, encrypted or written, and no
    // save of these engines reaches a record keeper of another table.
    explicit MgEngines(MgKeyValueStore* store);
    MgEngines(const MgEngines&) = delete;
    MgEngines& operator=(const MgEngines&) = delete;

private:
    // The Instance pointers as they stood before these engines were built; first in, so given
    // back after every engine has gone.
    struct Registered {
        Registered();
        ~Registered();
        Registered(const Registered&) = delete;
        Registered& operator=(const Registered&) = delete;

        MgCardAttribs* attribs;
        MgGameContext* game;
        MgSubGameContext* subGame;
        MgMeter* meter;
        MgOption* option;
        MgRecovery* recovery;
    };
    Registered _before;

public:
    MgCardAttribs attribs;
    MgGameContext game;
    MgSubGameContext subGame;
    MgMeter meter;
    MgOption option;
    // The record keeper; none when the engines keep no records.
    std::optional<MgRecovery> recovery;
};
