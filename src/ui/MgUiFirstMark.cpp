/*
 * Shows the target node when this view's index is the seat that plays first, and hides it
 * otherwise, on a new deal or a re-laid table.
 */
#include "ui/MgUiFirstMark.h"

#include "engine/MgGameContext.h"
#include "platform/MgNode.h"

void MgUiFirstMark::_onSyncAllCards(const void* sender) {
    // A sync from anything but the current, started game leaves the mark as it was.
    const auto* game = static_cast<const MgGameContext*>(sender);
    if (target != nullptr && game != nullptr && game == MgGameContext::Instance &&
        game->GameStarted())
        target->SetActive(game->First() == index);
}

void MgUiFirstMark::_onNewGame(const void*, int first, MgGameEvent::Cards, MgGameEvent::Cards,
                               MgGameEvent::Cards, MgGameEvent::Cards, MgGameEvent::Cards,
                               MgGameEvent::Cards) {
    if (target != nullptr) target->SetActive(first == index);
}
