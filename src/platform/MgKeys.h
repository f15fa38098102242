#pragma once

#include <array>
#include <cstddef>

// The keys the game answers besides the back key: the letters of the dialogs' answers (Y yes,
// N no, G go, S stop, H the hint, M the menu, R the review, P a replay, by the letter on the key),
// Enter, Space, F10, F1 for the rules, the arrows and the digits (by the key's place, so that any
// keyboard layout has them).
enum class MgKeyTypes {
    Yes,
    No,
    Go,
    Stop,
    Enter,
    Left,
    Right,
    Up,
    Down,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    // H, by the letter: what the master would do now.
    Hint,
    // Space, by its place: starts the game from the title, as Enter does.
    Space,
    // M (by the letter) or F10: opens and closes the menu.
    Menu,
    // R, by the letter: the review of the game just played, from its result.
    Review,
    // F1: the rules guide.
    Help,
    // P, by the letter: a kept game played again (from the history).
    Replay,
    // Tab: the ring to the next button outside the dialogs (the top bar's, the duel's).
    Tab,
    Count,
};

// Which of those keys went down in this frame. The runtime sets it from the backend's input at
// the start of each frame (a held key counts once); views read it in their update. Tests press
// a key by injecting an MgInputEvent of type Key.
class MgKeys {
public:
    static bool WentDown(MgKeyTypes key) { return _down[_index(key)]; }
    static bool AnyWentDown() {
        for (const bool down : _down)
            if (down) return true;
        return false;
    }

    // The wheel's notches in this frame, positive away from the player.
    static int WheelSteps() { return _wheel; }

    // Used by the runtime.
    static void Clear() {
        _down.fill(false);
        _wheel = 0;
    }
    static void Wheel(int steps) { _wheel += steps; }
    static void Press(MgKeyTypes key) { _down[_index(key)] = true; }

private:
    static constexpr std::size_t Count = static_cast<std::size_t>(MgKeyTypes::Count);
    static std::size_t _index(MgKeyTypes key) {
        const auto i = static_cast<std::size_t>(key);
        return i < Count ? i : 0;
    }
    static inline std::array<bool, Count> _down{};
    static inline int _wheel = 0;
};
