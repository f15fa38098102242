/*
 * Works out the rectangle the window opens in, from the screens' usable areas, a kept state and an
 * asked size. Choose decides which source counts. An asked size and a first start both end in
 * Fitted, which shrinks and centres, while a kept state goes through Restored, which clamps it to
 * one screen. The functions keep nothing between calls, so the result depends on the arguments
 * alone.
 */
#include "platform/MgWindowPlacement.h"

#include <algorithm>
#include <cmath>

namespace MgWindowPlacement {
namespace {

// Rounds to the nearest unit and never gives less than 1: 540 points at 1.25 become 675.
int scaled(int points, float scale) {
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(points) * scale)));
}

// The rows and columns the window and the area share.
long long overlap(const MgWindowState& w, const Area& a) {
    const long long dx = std::min(w.x + w.width, a.x + a.width) - std::max(w.x, a.x);
    const long long dy = std::min(w.y + w.height, a.y + a.height) - std::max(w.y, a.y);
    // Both gaps are tested because two negative ones would multiply into a positive area. Areas
    // that only touch share 0.
    return dx > 0 && dy > 0 ? dx * dy : 0;
}

}  // namespace

MgWindowState Fitted(const Area& usable, int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    const int roomHeight = usable.height - Decoration;
    if (usable.width > 0 && roomHeight > 0) {
        // The factor as a fraction, so that the side that limits it comes out whole and exact.
        const long long w = width, h = height;
        // Compares usable.width / w with roomHeight / h by cross-multiplying, so nothing is
        // rounded. For 540 x 2000 in a room of 1000 x 1000 the height limits: the factor is
        // 1000/2000 and the window becomes 270 x 1000.
        const bool byWidth = static_cast<long long>(usable.width) * h <= roomHeight * w;
        const long long num = byWidth ? usable.width : roomHeight;
        const long long den = byWidth ? w : h;
        if (num < den) {
            width = std::max(1, static_cast<int>(w * num / den));
            height = std::max(1, static_cast<int>(h * num / den));
        }
    }
    MgWindowState state;
    state.width = width;
    state.height = height;
    state.x = usable.x + (usable.width - width) / 2;
    state.y = usable.y + Decoration + (std::max(0, roomHeight) - height) / 2;
    return state;
}

MgWindowState FirstStart(const Area& usable, float scale) {
    // A square area counts as portrait. A landscape one of 1920 x 1080 at 0, 0 gives 1536 x 864,
    // placed at 192, 132.
    if (usable.width > usable.height)
        return Fitted(usable, static_cast<int>(static_cast<float>(usable.width) * FirstStartShare),
                      static_cast<int>(static_cast<float>(usable.height) * FirstStartShare));
    return Fitted(usable, scaled(PortraitWidth, scale), scaled(PortraitHeight, scale));
}

MgWindowState Restored(const MgWindowState& kept, const std::vector<Area>& screens) {
    if (screens.empty()) return kept;
    const Area* home = &screens.front();
    long long most = 0;
    // Only a strictly larger share moves the choice, so a tie keeps the earlier screen.
    for (const Area& screen : screens)
        if (const long long shared = overlap(kept, screen); shared > most) {
            most = shared;
            home = &screen;
        }
    // Starts from a copy, so the maximised and full-screen flags pass through unchanged.
    MgWindowState state = kept;
    // The size is settled before the position, whose upper limits depend on it. The inner max
    // keeps the upper bound at 1 or more, as std::clamp needs its bounds in order.
    state.width = std::clamp(kept.width, 1, std::max(1, home->width));
    state.height = std::clamp(kept.height, 1, std::max(1, home->height - Decoration));
    // Its title bar stays on the screen, so that it can still be dragged.
    state.x = std::clamp(kept.x, home->x, home->x + std::max(0, home->width - state.width));
    state.y =
        std::clamp(kept.y, home->y + Decoration,
                   home->y + Decoration + std::max(0, home->height - Decoration - state.height));
    return state;
}

MgWindowState Choose(const std::vector<Area>& screens, std::optional<MgWindowState> kept,
                     int askedWidth, int askedHeight, float scale) {
    // Written as a negated comparison so that NaN is caught along with zero and negative scales.
    if (!(scale > 0.0f) || !std::isfinite(scale)) scale = 1.0f;
    // Both sides must be positive; one alone counts as no asked size.
    const bool asked = askedWidth > 0 && askedHeight > 0;
    // Without a screen there is nothing to clamp against, so a kept state is left out here too.
    if (screens.empty()) {
        MgWindowState state;
        state.width = scaled(asked ? askedWidth : PortraitWidth, scale);
        state.height = scaled(asked ? askedHeight : PortraitHeight, scale);
        return state;
    }
    if (asked)
        return Fitted(screens.front(), scaled(askedWidth, scale), scaled(askedHeight, scale));
    if (kept) return Restored(*kept, screens);
    return FirstStart(screens.front(), scale);
}

}  // namespace MgWindowPlacement
