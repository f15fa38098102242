/*
 * Adds speed times the frame time to the target's angle; 359 plus 3 degrees wraps to 2.
 */
#include "ui/MgUiRotate.h"

#include "platform/MgNode.h"
#include "platform/MgTime.h"

void MgUiRotate::OnUpdate() {
    if (target == nullptr) return;
    float angle = target->LocalRotation() + speed * MgTime::DeltaTime();
    if (angle > 360.0f) angle -= 360.0f;
    if (angle < -360.0f) angle += 360.0f;
    target->SetLocalRotation(angle);
}
