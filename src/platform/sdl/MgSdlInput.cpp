/*
 * Translates SDL events into game input appended to the caller's vector. Translate sorts them by
 * type: keys go through answerKey, mouse events through _mouse and touches through _finger, and
 * the last two convert positions with the canvas fit. The object remembers whether the mouse is
 * held or on the canvas and which finger has which slot, so events must be passed in the order
 * they happened. The mouse is pointer 0 and fingers are 1 to 9.
 */
#include "platform/sdl/MgSdlInput.h"

#include <SDL.h>

#include <optional>

namespace {
using Types = MgInputEvent::Types;

MgInputEvent pointerEvent(Types type, int id, bool touch, MgSdlCanvasFit::Point p) {
    MgInputEvent e;
    e.type = type;
    e.pointerId = id;
    e.touch = touch;
    e.x = p.x;
    e.y = p.y;
    return e;
}

// The letters by what the key says on the user's layout; Enter, the arrows and the digits by
// where the key sits.
std::optional<MgKeyTypes> answerKey(const SDL_Keysym& key) {
    // Letters are tried first; the key's position counts only when its symbol is none of these.
    switch (key.sym) {
        case SDLK_y:
            return MgKeyTypes::Yes;
        case SDLK_n:
            return MgKeyTypes::No;
        case SDLK_g:
            return MgKeyTypes::Go;
        case SDLK_s:
            return MgKeyTypes::Stop;
        case SDLK_h:
            return MgKeyTypes::Hint;
        case SDLK_m:
            return MgKeyTypes::Menu;
        case SDLK_r:
            return MgKeyTypes::Review;
        case SDLK_p:
            return MgKeyTypes::Replay;
        default:
            break;
    }
    // Positions make the digit row work on layouts such as French AZERTY, where those keys give
    // other symbols without Shift.
    switch (key.scancode) {
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_RETURN2:
        case SDL_SCANCODE_KP_ENTER:
            return MgKeyTypes::Enter;
        case SDL_SCANCODE_LEFT:
            return MgKeyTypes::Left;
        case SDL_SCANCODE_RIGHT:
            return MgKeyTypes::Right;
        case SDL_SCANCODE_UP:
            return MgKeyTypes::Up;
        case SDL_SCANCODE_DOWN:
            return MgKeyTypes::Down;
        case SDL_SCANCODE_F1:
            return MgKeyTypes::Help;
        case SDL_SCANCODE_0:
        case SDL_SCANCODE_KP_0:
            return MgKeyTypes::Digit0;
        case SDL_SCANCODE_SPACE:
            return MgKeyTypes::Space;
        case SDL_SCANCODE_F10:
            return MgKeyTypes::Menu;
        case SDL_SCANCODE_TAB:
            return MgKeyTypes::Tab;
        default:
            break;
    }
    // SDL counts 1 to 9 in a row, on the main block and on the keypad alike.
    if (key.scancode >= SDL_SCANCODE_1 && key.scancode <= SDL_SCANCODE_9)
        return static_cast<MgKeyTypes>(static_cast<int>(MgKeyTypes::Digit1) +
                                       (key.scancode - SDL_SCANCODE_1));
    // KP_3 lies 2 after KP_1 and so gives Digit1 + 2. This needs Digit1 to Digit9 to stay
    // consecutive in MgKeyTypes. Zero has its own case above because SDL numbers it after 9.
    if (key.scancode >= SDL_SCANCODE_KP_1 && key.scancode <= SDL_SCANCODE_KP_9)
        return static_cast<MgKeyTypes>(static_cast<int>(MgKeyTypes::Digit1) +
                                       (key.scancode - SDL_SCANCODE_KP_1));
    return std::nullopt;
}
}  // namespace

void MgSdlInput::Translate(const SDL_Event& event, std::vector<MgInputEvent>& out) {
    switch (event.type) {
        case SDL_QUIT:
            out.push_back({Types::Quit});
            break;
        case SDL_KEYDOWN:
            // A key held down acts once; its automatic repeats are dropped.
            if (event.key.repeat != 0) break;
            if (event.key.keysym.scancode == SDL_SCANCODE_ESCAPE ||
                event.key.keysym.scancode == SDL_SCANCODE_AC_BACK ||
                event.key.keysym.sym == SDLK_AC_BACK) {
                out.push_back({Types::Back});
            } else if (const auto key = answerKey(event.key.keysym)) {
                MgInputEvent e;
                e.type = Types::Key;
                e.key = *key;
                out.push_back(e);
            }
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                _mouse(Types::PointerMove, static_cast<float>(event.motion.x),
                       static_cast<float>(event.motion.y), out);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                _mouse(event.type == SDL_MOUSEBUTTONDOWN ? Types::PointerDown : Types::PointerUp,
                       static_cast<float>(event.button.x), static_cast<float>(event.button.y), out);
            break;
        case SDL_MOUSEWHEEL:
            if (event.wheel.which != SDL_TOUCH_MOUSEID && event.wheel.y != 0) {
                MgInputEvent e;
                e.type = Types::Wheel;
                // For a wheel event y holds wheel steps, not a canvas position. A flipped wheel
                // reports the opposite sign, which is turned back here.
                e.y = static_cast<float>(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED
                                             ? -event.wheel.y
                                             : event.wheel.y);
                out.push_back(e);
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            if (event.tfinger.touchId != SDL_MOUSE_TOUCHID) _finger(event.tfinger, out);
            break;
        // Only the mouse is let go here; fingers keep their slots until they lift or leave the
        // canvas.
        case SDL_WINDOWEVENT:
            // The pointer left the window, or the window lost it to another one.
            if (event.window.event == SDL_WINDOWEVENT_LEAVE ||
                event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                _cancelMouse(out);
            break;
        default:
            break;
    }
}

// Clearing both flags makes a leave followed by a focus loss yield one cancel, not two. The
// cancel's position is 0, 0 and not where the pointer was.
void MgSdlInput::_cancelMouse(std::vector<MgInputEvent>& out) {
    if (_mouseDown || _mouseOnCanvas)
        out.push_back(pointerEvent(Types::PointerCancel, 0, false, {}));
    _mouseDown = false;
    _mouseOnCanvas = false;
}

// Any mouse event off the canvas, a release included, becomes a cancel if the pointer was held or
// hovering. A pointer dragged off and back with the button down is then only hovering: its moves
// are reported, but its release is dropped because _mouseDown is already false.
void MgSdlInput::_mouse(Types type, float x, float y, std::vector<MgInputEvent>& out) {
    const auto p = _fit.CanvasFromWindow(x, y);
    if (!_fit.Contains(p)) {
        // Off the canvas: a press there is nobody's, a held or hovering pointer is let go.
        _cancelMouse(out);
        return;
    }
    _mouseOnCanvas = true;
    if (type == Types::PointerDown) {
        _mouseDown = true;
    } else if (type == Types::PointerUp) {
        // A release without a press on the canvas (pressed on a band, or in another window).
        if (!_mouseDown) return;
        _mouseDown = false;
    }
    out.push_back(pointerEvent(type, 0, false, p));
}

// Both ids are compared, since two touch devices may use the same finger id.
int MgSdlInput::_touchSlot(const SDL_TouchFingerEvent& event) const {
    for (int i = 0; i < kMaxTouches; ++i)
        if (_touches[i].used && _touches[i].device == event.touchId &&
            _touches[i].finger == event.fingerId)
            return i;
    return -1;
}

void MgSdlInput::_finger(const SDL_TouchFingerEvent& event, std::vector<MgInputEvent>& out) {
    const auto p = _fit.CanvasFromNormalized(event.x, event.y);
    const bool onCanvas = _fit.Contains(p);
    int slot = _touchSlot(event);
    if (event.type == SDL_FINGERDOWN) {
        // A press off the canvas gets no slot, so the finger's later motion and release are
        // dropped even if it slides onto the canvas. A second press from a finger already followed
        // is ignored.
        if (slot >= 0 || !onCanvas) return;
        // The lowest free slot is taken, so ids are reused: with fingers 1 and 2 down, once finger
        // 1 lifts the next press is 1 again.
        for (int i = 0; i < kMaxTouches && slot < 0; ++i)
            if (!_touches[i].used) slot = i;
        if (slot < 0) return;  // more fingers than the game follows
        _touches[slot] = {true, event.touchId, event.fingerId};
        // The added 1 keeps touch ids clear of the mouse's 0.
        out.push_back(pointerEvent(Types::PointerDown, slot + 1, true, p));
        return;
    }
    if (slot < 0) return;
    // This covers a finger lifted off the canvas as well as one sliding off. Its slot is freed, so
    // it stays ignored on coming back until it is pressed anew.
    if (!onCanvas) {
        out.push_back(pointerEvent(Types::PointerCancel, slot + 1, true, p));
        _touches[slot] = {};
        return;
    }
    if (event.type == SDL_FINGERUP) {
        out.push_back(pointerEvent(Types::PointerUp, slot + 1, true, p));
        _touches[slot] = {};
    } else {
        out.push_back(pointerEvent(Types::PointerMove, slot + 1, true, p));
    }
}
