#pragma once

#include <filesystem>

class MgKeyValueStore;
class MgNode;
class MgDesktopGamesService;
class MgGpgs;
class MgLocalNotification;

// What surrounds the game: the services behind the menu (the games account with its cloud copy,
// and the reminders), built over the table once the records are loaded.
class MgMenuBuilder {
public:
    struct Options {
        // The records' store, where the reminders are kept too.
        MgKeyValueStore* store = nullptr;
        // The cloud account's folder; empty for the default one (MATGO_CLOUD_DIR, else "cloud"
        // in the data directory).
        std::filesystem::path cloudFolder = {};
        // Pixels per canvas unit.
        float scale = 1.0f;
    };

    struct Views {
        MgDesktopGamesService* gamesService = nullptr;
        MgGpgs* gpgs = nullptr;
        MgLocalNotification* reminders = nullptr;
    };

    // `parent` spans the canvas (origin at its lower-left corner) and is in the scene, after
    // the records were loaded.
    static Views Build(MgNode& parent, const Options& options);
};
