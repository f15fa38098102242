#include "stage/MgUiTabletPosition.h"

#include "platform/MgNode.h"
#include "stage/MgGameManager.h"

void MgUiTabletPosition::OnStart() {
    if (target == nullptr) return;
    const bool tablet = MgGameManager::IsTablet();
    target->SetLocalPosition(tablet ? tabletPosition : defaultPosition);
    target->SetLocalScale(tablet ? tabletScale : defaultScale);
}
