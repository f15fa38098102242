/*
 * Swaps two nodes on press and release. Each handler sets both, so neither depends on the state
 * before it, and either may be null.
 */
#include "ui/MgUiResultToggle.h"

#include "platform/MgNode.h"

void MgUiResultToggle::OnPointerDown(const MgPointerEvent&) {
    if (desc != nullptr) desc->SetActive(false);
    if (details != nullptr) details->SetActive(true);
}

void MgUiResultToggle::OnPointerUp(const MgPointerEvent&) {
    if (desc != nullptr) desc->SetActive(true);
    if (details != nullptr) details->SetActive(false);
}
