#pragma once

#include "services/MgDesktopAdsSdk.h"

class MgNode;
class MgAdMob;
class MgUiAdPanel;

// The advertising placements on the desktop's stand-in service, and the full-screen panel that
// shows an advertisement, built last so that it covers everything.
class MgAdsBuilder {
public:
    struct Views {
        MgDesktopAdsSdk* sdk = nullptr;
        MgAdMob* adMob = nullptr;
        MgUiAdPanel* panel = nullptr;
    };

    // `parent` spans the canvas; `scale` is pixels per canvas unit.
    static Views Build(MgNode& parent, MgDesktopAdsSdk::ModeTypes mode, float scale);
};
