#pragma once

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/MgPlayer.h"

// An event's arguments written as text, for logs that list events one line each: each argument
// after a space, numbers in decimal, bools as 0 or 1, enumerations by value, card lists as
// [3,17,40], a seat by its index. The sender (the first argument) is not written.
class MgEventText {
public:
    template <typename Sender, typename... Args>
    static void Append(std::string& out, Sender, const Args&... args) {
        (_appendOne(out, args), ...);
    }

private:
    template <typename T>
    static void _appendOne(std::string& out, const T& value) {
        out += ' ';
        if constexpr (std::is_same_v<T, bool>) {
            out += value ? '1' : '0';
        } else if constexpr (std::is_enum_v<T>) {
            _appendNumber(out, static_cast<std::int64_t>(value));
        } else if constexpr (std::is_arithmetic_v<T>) {
            _appendNumber(out, value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            out += value;
        } else if constexpr (std::is_same_v<T, MgPlayer>) {
            _appendNumber(out, value.Index());
        } else {
            // A list of card indexes (a vector or an array).
            out += '[';
            for (std::size_t i = 0; i < value.size(); ++i) {
                if (i > 0) out += ',';
                _appendNumber(out, value[i]);
            }
            out += ']';
        }
    }

    template <typename N>
    static void _appendNumber(std::string& out, N n) {
        char digits[32];
        const auto end = std::to_chars(digits, digits + sizeof(digits), n).ptr;
        out.append(digits, end);
    }
};
