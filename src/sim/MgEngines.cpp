#include "sim/MgEngines.h"

MgEngines::MgEngines(MgKeyValueStore& store) : recovery(&game, store) {
    recovery.LoadAll();
}
