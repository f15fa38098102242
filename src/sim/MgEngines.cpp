#include "sim/MgEngines.h"

MgEngines::Registered::Registered()
    : attribs(MgCardAttribs::Instance),
      game(MgGameContext::Instance),
      subGame(MgSubGameContext::Instance),
      meter(MgMeter::Instance),
      option(MgOption::Instance),
      recovery(MgRecovery::Instance) {}

MgEngines::Registered::~Registered() {
    // Each engine cleared its own pointer as it went; one still set belongs to a table that
    // outlives these engines and stays as it is.
    if (MgCardAttribs::Instance == nullptr) MgCardAttribs::Instance = attribs;
    if (MgGameContext::Instance == nullptr) MgGameContext::Instance = game;
    if (MgSubGameContext::Instance == nullptr) MgSubGameContext::Instance = subGame;
    if (MgMeter::Instance == nullptr) MgMeter::Instance = meter;
    if (MgOption::Instance == nullptr) MgOption::Instance = option;
    if (MgRecovery::Instance == nullptr) MgRecovery::Instance = recovery;
}

MgEngines::MgEngines(MgKeyValueStore* store) {
    if (store == nullptr) {
        // Saves asked of these engines go nowhere, never to the records of the table outside.
        MgRecovery::Instance = nullptr;
        return;
    }
    recovery.emplace(&game, *store);
    recovery->LoadAll();
}
