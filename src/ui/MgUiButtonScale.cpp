/*
 * Tweens the target between its rest scale and `downed` as the pointer moves, and runs the click
 * actions.
 */
#include "ui/MgUiButtonScale.h"

#include "platform/MgNode.h"
#include "platform/MgTween.h"

void MgUiButtonScale::OnStart() {
    // The scale set in the scene is the one to return to, so it is read before the first press
    // changes it.
    if (target != nullptr) _scale = target->LocalScale();
}

void MgUiButtonScale::OnPointerDown(const MgPointerEvent&) {
    if (!interactable) return;
    _downed = true;
    _tweenTo(downed);
}

void MgUiButtonScale::OnPointerUp(const MgPointerEvent&) {
    if (!interactable) return;
    _downed = false;
    _tweenTo(_scale);
}

void MgUiButtonScale::OnPointerEnter(const MgPointerEvent&) {
    if (interactable && _downed) _tweenTo(downed);
}

void MgUiButtonScale::OnPointerExit(const MgPointerEvent&) {
    if (interactable && _downed) _tweenTo(_scale);
}

void MgUiButtonScale::OnPointerClick(const MgPointerEvent&) {
    Click();
}

void MgUiButtonScale::Click() {
    if (!interactable) return;
    // Empty entries are skipped, since calling an empty std::function throws.
    for (const auto& action : onClick)
        if (action) action();
}

void MgUiButtonScale::_tweenTo(const MgVec3& scale) {
    if (target != nullptr) MgTween::Scale(*target, scale, duration);
}
