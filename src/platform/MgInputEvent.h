#pragma once

#include "platform/MgKeys.h"

// What a backend reports from its input, in canvas units (y up). A backend maps window
// coordinates to the canvas and drops pointer input that falls outside it, and reports a touch
// once (not also as the mouse event the system synthesizes from it).
struct MgInputEvent {
    enum class Types {
        PointerDown,
        PointerMove,
        PointerUp,
        // The pointer is gone without a release (the window lost it): no click follows.
        PointerCancel,
        // The back key: Escape, or the platform's back button.
        Back,
        // The window was closed.
        Quit,
        // One of the answer keys went down (`key`).
        Key,
        // The mouse wheel turned by `y` notches, positive away from the player (up the page).
        Wheel,
    };

    Types type = Types::PointerMove;
    // 0 for the mouse; touches count from 1.
    int pointerId = 0;
    bool touch = false;
    float x = 0.0f;
    float y = 0.0f;
    MgKeyTypes key = MgKeyTypes::Enter;
};
