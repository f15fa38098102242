#pragma once

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Small helpers shared by the engine and the views. A namespace rather than a class, so that the
// platform layer can reopen it for the helpers that belong beside its nodes and sequences.
namespace MgUtils {

// Appends to lsh, in rsh's order, every item of rsh that lsh does not hold yet. Items that rsh
// repeats are appended once.
template <typename T>
void MergeList(std::vector<T>& lsh, const std::vector<T>& rsh) {
    // rsh may be lsh itself; every item is then already present and nothing is appended.
    if (&lsh == &rsh) return;
    for (const T& item : rsh)
        if (std::find(lsh.begin(), lsh.end(), item) == lsh.end()) lsh.push_back(item);
}

// An amount written with the Korean large-number units, e.g. 1억2345만6789. Callers pass a
// magnitude and write any sign themselves; a negative amount gives the empty text.
std::string NumberToHangul(std::int64_t n);

// One argument of Format as text: strings as they are, integers in decimal, floats in their
// shortest exact form.
class FormatArg {
public:
    FormatArg(std::string_view text) : _text(text) {}    // NOLINT: implicit on purpose
    FormatArg(const std::string& text) : _text(text) {}  // NOLINT
    FormatArg(const char* text) : _text(text) {}         // NOLINT
    template <typename T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool> &&
                                               !std::is_same_v<T, char>,
                                           int> = 0>
    FormatArg(T value) {  // NOLINT
        const auto end = std::to_chars(_digits, _digits + sizeof(_digits), value).ptr;
        _text = std::string_view(_digits, static_cast<std::size_t>(end - _digits));
    }
    FormatArg(const FormatArg&) = delete;
    FormatArg& operator=(const FormatArg&) = delete;

    std::string_view Text() const { return _text; }

private:
    char _digits[32];
    std::string_view _text;
};

// Writes format into out with "{0}", "{1}", ... replaced by the arguments' texts; "{{" and "}}"
// stand for single braces. A placeholder without an argument is written as it stands, so a
// scene text with a stray brace still shows. out keeps its capacity: a text refilled every
// frame allocates nothing once it has grown.
void FormatInto(std::string& out, std::string_view format, const FormatArg* args,
                std::size_t count);

template <typename... Args>
void FormatTo(std::string& out, std::string_view format, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        FormatInto(out, format, nullptr, 0);
    } else {
        const FormatArg texts[] = {FormatArg(args)...};
        FormatInto(out, format, texts, sizeof...(Args));
    }
}

// Format("v{0}.{1}.{2}", 1, 0, 25) is "v1.0.25".
template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
    std::string out;
    FormatTo(out, format, args...);
    return out;
}

}  // namespace MgUtils
