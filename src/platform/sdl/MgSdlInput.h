#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/MgInputEvent.h"
#include "platform/sdl/MgSdlCanvasFit.h"

union SDL_Event;
struct SDL_TouchFingerEvent;

// Turns SDL's events into the game's input, in canvas units. Each press is reported once: the
// mouse events SDL makes up from touches and the touches it makes up from the mouse are dropped.
// Input off the canvas (on the bands beside it, or outside the window) reaches no node: a press
// there is ignored, and a pointer that leaves the canvas is cancelled, so no click follows.
class MgSdlInput {
public:
    explicit MgSdlInput(const MgSdlCanvasFit& fit) : _fit(fit) {}

    // Appends what one SDL event means to the game (often nothing).
    void Translate(const SDL_Event& event, std::vector<MgInputEvent>& out);

private:
    static constexpr int kMaxTouches = 9;
    struct Touch {
        bool used = false;
        std::int64_t device = 0;  // SDL_TouchID
        std::int64_t finger = 0;  // SDL_FingerID
    };

    void _mouse(MgInputEvent::Types type, float x, float y, std::vector<MgInputEvent>& out);
    void _finger(const SDL_TouchFingerEvent& event, std::vector<MgInputEvent>& out);
    void _cancelMouse(std::vector<MgInputEvent>& out);
    int _touchSlot(const SDL_TouchFingerEvent& event) const;

    const MgSdlCanvasFit& _fit;
    bool _mouseDown = false;
    bool _mouseOnCanvas = false;
    std::array<Touch, kMaxTouches> _touches{};
};
