#pragma once

#include <optional>
#include <vector>

#include "platform/MgWindowState.h"

// Where the window opens. A rectangle of the desktop (top-left corner, y down, the window
// system's units) for each screen's usable area (the screen less its panels), the first being
// the primary screen's.
namespace MgWindowPlacement {

struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The phone's shape, which the game opens in on a portrait screen.
constexpr int PortraitWidth = 540;
constexpr int PortraitHeight = 960;
// A first start on a landscape screen takes this share of its usable width and height.
constexpr float FirstStartShare = 0.8f;
// Room kept above the window for the window manager's title bar and frame.
constexpr int Decoration = 48;

// A window of width x height shrunk, keeping its shape, until it fits in the area with its
// title bar, and centred in it; never grown.
MgWindowState Fitted(const Area& usable, int width, int height);

// A first start: on a landscape screen a landscape window of about 80% of the usable area; on a
// portrait one the phone's 540 x 960, times the desktop's scale, fitted.
MgWindowState FirstStart(const Area& usable, float scale);

// The kept state brought onto the screens present: on the screen that holds the most of it (the
// primary one when none does), no larger than its usable area and moved inside it.
MgWindowState Restored(const MgWindowState& kept, const std::vector<Area>& screens);

// The whole choice: an asked size (points, times the scale, fitted to the primary screen) wins,
// then the kept state, then the first start. No screens: the asked size or the phone's, at 0, 0.
MgWindowState Choose(const std::vector<Area>& screens, std::optional<MgWindowState> kept,
                     int askedWidth, int askedHeight, float scale);

}  // namespace MgWindowPlacement
