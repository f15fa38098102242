/*
 * Switches two node lists in opposition, so the tablet check activates one and deactivates the
 * other; null entries are skipped.
 */
#include "stage/MgUiTabletSelector.h"

#include "platform/MgNode.h"
#include "stage/MgGameManager.h"

void MgUiTabletSelector::OnStart() {
    const bool tablet = MgGameManager::IsTablet();
    for (MgNode* node : phones)
        if (node != nullptr) node->SetActive(!tablet);
    for (MgNode* node : tablets)
        if (node != nullptr) node->SetActive(tablet);
}
