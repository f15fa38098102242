/*
 * Turns a window state into one line of text and back. Decode is strict: it takes six numbers
 * parted by single spaces and checks their ranges before it returns a state.
 */
#include "platform/MgWindowState.h"

#include <charconv>

namespace {

// Far beyond any desktop, and small enough that no sum of two overflows.
constexpr int kLargest = 1 << 20;

}  // namespace

std::string MgWindowState::Encode() const {
    return std::to_string(x) + ' ' + std::to_string(y) + ' ' + std::to_string(width) + ' ' +
           std::to_string(height) + ' ' + (maximized ? '1' : '0') + ' ' + (fullScreen ? '1' : '0');
}

std::optional<MgWindowState> MgWindowState::Decode(std::string_view text) {
    int values[6] = {};
    const char* at = text.data();
    const char* end = text.data() + text.size();
    for (int i = 0; i < 6; ++i) {
        if (i > 0) {
            if (at == end || *at != ' ') return std::nullopt;
            ++at;
        }
        // from_chars skips no spaces and reports a number too large for int, so a doubled space or
        // an overflow rejects the line.
        const auto [next, ec] = std::from_chars(at, end, values[i]);
        if (ec != std::errc() || next == at) return std::nullopt;
        at = next;
    }
    // Anything after the sixth number, even a line break, rejects it.
    if (at != end) return std::nullopt;
    MgWindowState state{values[0], values[1], values[2], values[3], values[4] == 1, values[5] == 1};
    // Without this check a flag of 2 would silently read as false.
    const bool flags = (values[4] == 0 || values[4] == 1) && (values[5] == 0 || values[5] == 1);
    if (!flags || state.width < 1 || state.height < 1 || state.width > kLargest ||
        state.height > kLargest || state.x < -kLargest || state.x > kLargest ||
        state.y < -kLargest || state.y > kLargest)
        return std::nullopt;
    return state;
}
