#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class MgKeyValueStore;

// The message catalogue: the game's texts are written in Korean, and every other language is a
// gettext catalogue (po/<code>.po, compiled to share/locale/<code>/LC_MESSAGES/matgo.mo) that
// maps a Korean text to its translation. Korean needs no catalogue: its lookups hand the source
// back untouched, so the Korean game does not depend on any file being installed.
//
// The catalogue is looked for beside the program first (../share/locale from the executable,
// which is both the build tree's and an installed package's place), then in the install prefix.
class MgCatalogue {
public:
    enum class Languages { Korean, English };

    // One text of the catalogue, written in Korean; read as a string it is the chosen
    // language's. A text with a context ("alarm") is its own entry, for the places where a word
    // needs another translation than elsewhere (a short one in a small tag). Kept by a label or
    // a view instead of the string it reads as, it reads in the new language after a change.
    struct Entry {
        constexpr Entry(const char* korean) : source(korean) {}  // NOLINT: a text is its words
        constexpr Entry(const char* where, const char* korean) : source(korean), context(where) {}
        operator std::string_view() const { return Lookup(context, source); }  // NOLINT
        // The form for `count` things ("{0} game", "{0} games"): Korean has one form, the
        // catalogue's plural rule picks the other language's (an entry with msgid_plural).
        std::string_view ForCount(std::uint64_t count) const {
            return LookupPlural(source, source, count);
        }
        bool operator==(const Entry& other) const = default;
        std::string_view source;
        std::string_view context;
    };

    // The language a desktop asks for, read as gettext reads it: the first known language of
    // LANGUAGE's list, else the locale of LC_ALL, LC_MESSAGES or LANG (the first one set).
    // Korean when none of them names a language the game has.
    static Languages FromEnvironment();
    // "en", "en_GB.UTF-8", "ko_KR" ...; Korean for a name the game does not know.
    static Languages FromName(std::string_view name);
    // The language's two-letter code, as in po/ ("ko", "en").
    static std::string_view Code(Languages language);

    // The language chosen in the menu is kept under this key of the store, as its code; with no
    // (or an unknown) value kept, the desktop's language is the game's.
    static constexpr std::string_view StoreKey = "Language";
    // The kept language, else the desktop's.
    static Languages Preferred(MgKeyValueStore* store);
    // Keeps the language for the next start; false when the store did not take it.
    static bool Keep(MgKeyValueStore& store, Languages language);

    // Shows every later lookup in `language`. False, with the game kept in Korean, when the
    // language's catalogue cannot be found; a message on standard error says where it was looked
    // for.
    static bool Choose(Languages language);
    static Languages Current();
    // Bumped by every change of language, so that a view can tell its texts are stale.
    static std::uint64_t Revision();

    // A text in the chosen language: the translation, or the Korean source itself when the
    // language is Korean or the catalogue has no entry. The answer lives as long as the program.
    static std::string_view Lookup(std::string_view source);
    // The same in a context (the .po file's msgctxt): a word that needs another translation in
    // one place. An empty context is the plain lookup.
    static std::string_view Lookup(std::string_view context, std::string_view source);
    // A text with a count: `plural` is the catalogue's key of the other forms, and the
    // catalogue's plural rule picks the form for `count`. Korean has one form: the source.
    static std::string_view LookupPlural(std::string_view source, std::string_view plural,
                                         std::uint64_t count);

    // A line the rules built of a label and the number after it ("광+3", "큰판x2", "고박x2"): the
    // line's own entry when the catalogue has one, else the label's entry and the number.
    static std::string LookupLine(std::string_view line);
    // Texts the rules joined with `separator` ("한끗 / 암행어사", a duel hand and its special):
    // each part through the catalogue, joined again.
    static std::string LookupJoined(std::string_view text, std::string_view separator);

    // An amount of nyang as the language writes it: Korean number words ("1억2000만"), English
    // digits grouped by thousands ("120,000,000"). Empty for a negative amount, as the number
    // words are.
    static std::string Amount(std::int64_t amount);

    // Where the catalogues were found, empty before a language other than Korean was chosen.
    static const std::string& Directory();
};
