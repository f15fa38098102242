#pragma once

#include "engine/MgCardAttribs.h"
#include "engine/MgGameContext.h"
#include "progress/MgMeter.h"
#include "progress/MgOption.h"
#include "progress/MgRecovery.h"
#include "subgame/MgSubGameContext.h"

class MgKeyValueStore;

// The engines of one table, built in the game's start-up order: the card attributes, the match
// engine, the duel, the meter, the options and the record keeper on the given store, after which
// the saved progress is loaded. Each registers itself as its class's Instance when it is built
// and clears it when it goes, in the reverse order. The game's bootstrap and the view tests'
// harness build them through this alone.
class MgEngines {
public:
    explicit MgEngines(MgKeyValueStore& store);
    MgEngines(const MgEngines&) = delete;
    MgEngines& operator=(const MgEngines&) = delete;

    MgCardAttribs attribs;
    MgGameContext game;
    MgSubGameContext subGame;
    MgMeter meter;
    MgOption option;
    MgRecovery recovery;
};
