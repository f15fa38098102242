#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/MgCatalogue.h"

// A text a view keeps to show later: a catalogue entry, read in the language chosen at the
// moment it is shown, or a plain text (a name, a figure, a test's words), shown as it stands.
// Views keep their format strings this way, so that a change of language reaches them too.
class MgLocalText {
public:
    MgLocalText() = default;
    MgLocalText(const MgCatalogue::Entry& entry) : _entry(entry), _catalogued(true) {}  // NOLINT
    MgLocalText(std::string plain) : _plain(std::move(plain)) {}                        // NOLINT
    MgLocalText(std::string_view plain) : _plain(plain) {}                              // NOLINT
    MgLocalText(const char* plain) : _plain(plain) {}                                   // NOLINT

    // The words in the chosen language.
    std::string_view View() const { return _catalogued ? std::string_view(_entry) : _plain; }
    operator std::string_view() const { return View(); }  // NOLINT: reads as its words
    std::string String() const { return std::string(View()); }
    // The form for `count` things, as MgCatalogue::Entry::ForCount; a plain text has one.
    std::string_view ForCount(std::uint64_t count) const {
        return _catalogued ? _entry.ForCount(count) : std::string_view(_plain);
    }
    bool empty() const { return View().empty(); }

    // The entry it reads through; nullptr for a plain text.
    const MgCatalogue::Entry* Entry() const { return _catalogued ? &_entry : nullptr; }

    bool operator==(const MgLocalText& other) const {
        return _catalogued == other._catalogued &&
               (_catalogued ? _entry == other._entry : _plain == other._plain);
    }

private:
    std::string _plain;
    MgCatalogue::Entry _entry = "";
    bool _catalogued = false;
};

// "+1,200" + postfix: the words appended as they read now.
inline std::string operator+(std::string left, const MgLocalText& right) {
    left += right.View();
    return left;
}
