#include "ui/MgUiTitle.h"

#include "engine/MgGameContext.h"
#include "platform/MgNode.h"

void MgUiTitle::OnClick() {
    // Once: a second tap in the same frame must not ask for a second game.
    if (container != nullptr) {
        if (!container->ActiveSelf()) return;
        container->SetActive(false);
    }
    if (MgGameContext::Instance == nullptr) return;
    MgGameContext::Instance->NewGame();
}
