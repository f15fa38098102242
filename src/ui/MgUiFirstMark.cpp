/*
 * Shows the target when the first seat of a new game equals `index`, and hides it otherwise.
 */
#include "ui/MgUiFirstMark.h"

#include "platform/MgNode.h"

void MgUiFirstMark::_onNewGame(const void*, int first, MgGameEvent::Cards, MgGameEvent::Cards,
                               MgGameEvent::Cards, MgGameEvent::Cards, MgGameEvent::Cards,
                               MgGameEvent::Cards) {
    if (target != nullptr) target->SetActive(first == index);
}
