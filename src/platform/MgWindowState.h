#pragma once

#include <optional>
#include <string>
#include <string_view>

// Where the game's window lies on the desktop and how it shows, as kept in the store between
// runs (under its own key, `Key`) and restored at the next start. Desktop coordinates in the
// window system's units (what SDL calls window coordinates), origin at the top-left corner of
// the desktop, y down. The rectangle is the window's own when it is neither maximised nor full
// screen, so that leaving either state brings it back.
struct MgWindowState {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool maximized = false;
    bool fullScreen = false;

    static constexpr std::string_view Key = "Window";

    constexpr bool operator==(const MgWindowState&) const = default;

    // One line of six whole numbers: "x y width height maximized fullScreen".
    std::string Encode() const;
    // The state a stored line names; nothing for a line that is not one (a foreign value, a
    // size below 1 or beyond any screen), which starts the window as on a first start.
    static std::optional<MgWindowState> Decode(std::string_view text);
};
