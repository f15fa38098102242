#pragma once

// Pointer events as a handler receives them; positions in canvas units (y up).
struct MgPointerEvent {
    int pointerId = 0;
    float x = 0.0f;
    float y = 0.0f;
};

// Implemented by a part (usually a view) that answers pointer input. The input goes to the
// top-most effectively active node under the pointer whose hit rectangle contains it (see
// MgNode::SetHitRect); from there to the nearest node, itself or an ancestor, that has an enabled
// part implementing this, and to every such part of that node, in part order.
//
// Order for one press: Enter (when the pointer was not over it yet), Down, Up, Click (when
// released over the node that got the Down), and Exit for a touch as it lifts. A mouse sends
// Enter and Exit as it moves over and off; a held pointer that leaves the node and comes back
// sends Exit and Enter. Up always goes to the node that got the Down.
class MgPointerHandler {
public:
    virtual ~MgPointerHandler() = default;
    virtual void OnPointerDown(const MgPointerEvent&) {}
    virtual void OnPointerUp(const MgPointerEvent&) {}
    virtual void OnPointerEnter(const MgPointerEvent&) {}
    virtual void OnPointerExit(const MgPointerEvent&) {}
    virtual void OnPointerClick(const MgPointerEvent&) {}
};
