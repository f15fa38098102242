/*
 * Turns amounts and format strings into display text. FormatInto reads the format once from left
 * to right and only appends, so braces inside an argument's text are not taken for placeholders.
 */
#include "core/MgUtils.h"

#include <array>

namespace {

struct Unit {
    std::int64_t size;
    const char* name;
};

// Largest first: each step of NumberToHangul leaves a remainder smaller than the unit just
// written.
constexpr std::array<Unit, 3> units{{
    {1'000'000'000'000LL, "조"},
    {100'000'000LL, "억"},
    {10'000LL, "만"},
}};

}  // namespace

std::string MgUtils::NumberToHangul(std::int64_t n) {
    if (n < 0) return {};
    if (n == 0) return "0";
    std::string text;
    // A unit with no count is left out: 100000005 gives 1억5.
    for (const Unit& unit : units) {
        if (n >= unit.size) {
            text += std::to_string(n / unit.size);
            text += unit.name;
            n %= unit.size;
        }
    }
    if (n >= 1) text += std::to_string(n);
    return text;
}

void MgUtils::FormatInto(std::string& out, std::string_view format, const FormatArg* args,
                         std::size_t count) {
    // A text filled from itself (a view's text that holds its own format) is built aside.
    if (!out.empty() && format.data() >= out.data() && format.data() < out.data() + out.size()) {
        // Clearing out first would wipe the characters format still points at.
        std::string copy;
        FormatInto(copy, format, args, count);
        out.swap(copy);
        return;
    }
    out.clear();
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        // Tested before placeholders, so "{{0}}" gives "{0}".
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out += c;
            i += 2;
            continue;
        }
        if (c == '{') {
            // "{" digits "}" names an argument; anything else is plain text.
            std::size_t index = 0;
            // At most nine digits are read, so index cannot overflow; a longer number stays plain
            // text.
            std::size_t j = i + 1;
            while (j < format.size() && j - i <= 9 && format[j] >= '0' && format[j] <= '9')
                index = index * 10 + static_cast<std::size_t>(format[j++] - '0');
            if (j > i + 1 && j < format.size() && format[j] == '}' && index < count) {
                out += args[index].Text();
                i = j + 1;
                continue;
            }
        }
        out += c;
        ++i;
    }
}
