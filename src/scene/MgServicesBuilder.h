#pragma once

#include <filesystem>

#include "services/MgDesktopAdsSdk.h"

class MgAdMob;
class MgDesktopGamesService;
class MgGpgs;
class MgKeyValueStore;
class MgLocalNotification;
class MgNode;

// The platform services of the table scene, built in one place and in one order, on one node
// that stays active (they answer in its update): the reminders on the records' store, the games
// account (the desktop's service and MgGpgs over it), then the advertising (the desktop's stand-in
// for the ads SDK and the placements over it, MgAdMob). The store page needs no object (MgStorePage
// opens its address). Built once the bootstrap has loaded the records and before the views that
// use them: the menu reads the account's state when it is made, and the advertisement panel is
// handed to the SDK when it is built.
class MgServicesBuilder {
public:
    struct Options {
        // Where the reminders are kept: the records' store; none keeps no reminders.
        MgKeyValueStore* store = nullptr;
        // The cloud account's folder; empty for the default one (MATGO_CLOUD_DIR, else "cloud"
        // in the data directory).
        std::filesystem::path cloudFolder = {};
        // How the desktop's advertisements behave.
        MgDesktopAdsSdk::ModeTypes ads = MgDesktopAdsSdk::ModeTypes::None;
    };

    struct Views {
        MgLocalNotification* reminders = nullptr;
        MgDesktopGamesService* gamesService = nullptr;
        MgGpgs* gpgs = nullptr;
        MgDesktopAdsSdk* adsSdk = nullptr;
        MgAdMob* adMob = nullptr;
    };

    // `parent` is in the scene, after the bootstrap.
    static Views Build(MgNode& parent, const Options& options);
};
