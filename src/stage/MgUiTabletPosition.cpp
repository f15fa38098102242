/*
 * Gives the target one of two stored position and scale pairs, chosen by the tablet check; a relay
 * first takes over the pairs of the newly built view.
 */
#include "stage/MgUiTabletPosition.h"

#include "platform/MgNode.h"
#include "stage/MgGameManager.h"

void MgUiTabletPosition::OnStart() {
    if (target == nullptr) return;
    const bool tablet = MgGameManager::IsTablet();
    target->SetLocalPosition(tablet ? tabletPosition : defaultPosition);
    target->SetLocalScale(tablet ? tabletScale : defaultScale);
}

void MgUiTabletPosition::OnRelay(const MgView* built) {
    // The target is not copied: this view goes on placing its own node.
    if (const auto* twin = dynamic_cast<const MgUiTabletPosition*>(built)) {
        defaultPosition = twin->defaultPosition;
        defaultScale = twin->defaultScale;
        tabletPosition = twin->tabletPosition;
        tabletScale = twin->tabletScale;
    }
    OnStart();
}
