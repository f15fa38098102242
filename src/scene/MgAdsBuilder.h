#pragma once

#include "services/MgDesktopAdsSdk.h"

class MgNode;
class MgUiAdPanel;

// The full-screen panel that shows the desktop's stand-in advertisements, built last so that it
// covers everything, and handed to the stand-in SDK (built with the other services,
// MgServicesBuilder).
class MgAdsBuilder {
public:
    struct Views {
        MgUiAdPanel* panel = nullptr;
    };

    // `parent` spans the canvas; `scale` is pixels per canvas unit; `sdk` shows its
    // advertisements in the panel (none: the panel is built alone).
    static Views Build(MgNode& parent, MgDesktopAdsSdk* sdk, float scale);
};
