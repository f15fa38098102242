/*
 * Press feedback for a button: pointer events tween the target between its resting scale and the
 * downed one, while a separate click event runs the action.
 */
#include "scene/MgDemoButton.h"

#include "platform/MgNode.h"
#include "platform/MgTween.h"

void MgDemoButton::OnStart() {
    // The resting scale is read once, here; a release or a leave returns to it.
    if (target != nullptr) _scale = target->LocalScale();
}

void MgDemoButton::_tweenTo(const MgVec3& scale) {
    if (target == nullptr) return;
    MgTween::Kill(*target);
    MgTween::Scale(*target, scale, duration);
}

void MgDemoButton::OnPointerDown(const MgPointerEvent&) {
    _downed = true;
    _tweenTo(downed);
}

void MgDemoButton::OnPointerUp(const MgPointerEvent&) {
    _downed = false;
    _tweenTo(_scale);
}

void MgDemoButton::OnPointerEnter(const MgPointerEvent&) {
    if (_downed) _tweenTo(downed);
}

void MgDemoButton::OnPointerExit(const MgPointerEvent&) {
    if (_downed) _tweenTo(_scale);
}

void MgDemoButton::OnPointerClick(const MgPointerEvent&) {
    if (onClick) onClick();
}
