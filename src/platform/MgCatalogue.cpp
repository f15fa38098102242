/*
 * Turns Korean source texts into the chosen language through gettext, and works out that language
 * from the store or the environment. Choose must succeed before a lookup translates anything: it
 * finds the compiled catalogue, binds the domain, sets the locale and switches the current
 * language last. Lookups test that language first and hand Korean straight back without calling
 * gettext. A miss shows as gettext returning the very pointer it was given, and the caller then
 * gets its own source view. Built lines and joined texts are split and sent through the plain
 * lookup.
 */
#include "platform/MgCatalogue.h"

#include <libintl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "MgBuildConfig.h"
#include "core/MgKeyValueStore.h"
#include "core/MgUtils.h"

namespace {

constexpr const char* kDomain = "matgo";

std::atomic<MgCatalogue::Languages> gCurrent{MgCatalogue::Languages::Korean};
std::atomic<std::uint64_t> gRevision{0};
std::string gDirectory;

// gettext wants a terminated string; the texts are short, so one buffer per thread serves.
const char* Terminated(std::string_view text) {
    // The pointer holds only until the next call on the same thread.
    thread_local std::string buffer;
    buffer.assign(text);
    return buffer.c_str();
}

std::filesystem::path ProgramDirectory() {
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : self.parent_path();
}

// The first place that holds the language's compiled catalogue, or empty.
std::string FindDirectory(std::string_view code) {
    const std::filesystem::path file =
        std::filesystem::path(code) / "LC_MESSAGES" / (std::string(kDomain) + ".mo");
    // A program in /usr/bin looks in /usr/share/locale first. When its own path cannot be read,
    // the first place stays empty and the loop skips it.
    std::array<std::filesystem::path, 2> places = {
        ProgramDirectory().empty() ? std::filesystem::path()
                                   : ProgramDirectory().parent_path() / "share" / "locale",
        std::filesystem::path(MgBuildConfig::LocaleDirectory),
    };
    for (const auto& place : places) {
        std::error_code error;
        if (!place.empty() && std::filesystem::is_regular_file(place / file, error))
            return place.string();
    }
    return {};
}

}  // namespace

MgCatalogue::Languages MgCatalogue::FromName(std::string_view name) {
    // "en_GB.UTF-8" is cut at the underscore to "en"; a name with none of these marks is taken
    // whole, since substr accepts npos as its length.
    const std::string_view code = name.substr(0, name.find_first_of("_.@"));
    if (code == "en") return Languages::English;
    return Languages::Korean;
}

MgCatalogue::Languages MgCatalogue::FromEnvironment() {
    // LANGUAGE is a list of preferences ("fr:en"); the first the game knows wins.
    if (const char* list = std::getenv("LANGUAGE"); list != nullptr && *list != '\0') {
        std::string_view rest = list;
        while (!rest.empty()) {
            const std::string_view entry = rest.substr(0, rest.find(':'));
            const std::string_view code = entry.substr(0, entry.find_first_of("_.@"));
            // The code is tested here because FromName answers Korean for an unknown name, which
            // would end the search at "fr" in "fr:en".
            if (code == "en" || code == "ko") return FromName(entry);
            // The extra one skips the colon. The last entry has none, and the minimum keeps the
            // removal within the text.
            rest.remove_prefix(std::min(rest.size(), entry.size() + 1));
        }
    }
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // The first variable set decides even if its language is unknown: LC_ALL=C gives Korean
        // although LANG says en_US.UTF-8.
        if (value != nullptr && *value != '\0') return FromName(value);
    }
    return Languages::Korean;
}

MgCatalogue::Languages MgCatalogue::Preferred(MgKeyValueStore* store) {
    const std::string kept = store != nullptr ? store->GetString(StoreKey) : std::string();
    // Compared with the exact codes, not through FromName, so that an unknown kept value falls
    // through to the environment instead of reading as Korean.
    if (kept == Code(Languages::English)) return Languages::English;
    if (kept == Code(Languages::Korean)) return Languages::Korean;
    return FromEnvironment();
}

bool MgCatalogue::Keep(MgKeyValueStore& store, Languages language) {
    return store.SetString(StoreKey, Code(language));
}

std::string_view MgCatalogue::Code(Languages language) {
    return language == Languages::English ? "en" : "ko";
}

bool MgCatalogue::Choose(Languages language) {
    if (language == Languages::Korean) {
        if (gCurrent.exchange(language) != language) ++gRevision;
        return true;
    }
    const std::string code(Code(language));
    const std::string directory = FindDirectory(code);
    if (directory.empty()) {
        std::fprintf(stderr,
                     "matgo: no catalogue of language '%s' (looked for %s/LC_MESSAGES/%s.mo "
                     "under ../share/locale beside the program and under %s); the texts stay "
                     "Korean\n",
                     code.c_str(), code.c_str(), kDomain, MgBuildConfig::LocaleDirectory);
        return false;
    }
    gDirectory = directory;
    bindtextdomain(kDomain, gDirectory.c_str());
    // Translations come out as UTF-8, like the source texts, whatever the locale's own character
    // set.
    bind_textdomain_codeset(kDomain, "UTF-8");
    // gettext reads the language from LANGUAGE, but ignores it in the plain "C" locale; the
    // messages category is set to C.UTF-8 (always present in glibc), which leaves numbers and
    // every other category alone. Setting the locale also drops gettext's cache of lookups.
    setenv("LANGUAGE", code.c_str(), 1);
    if (std::setlocale(LC_MESSAGES, "C.UTF-8") == nullptr) {
        std::fprintf(stderr, "matgo: the C.UTF-8 locale is missing; the texts stay Korean\n");
        return false;
    }
    // A failure above leaves the current language and the revision unchanged. Choosing the same
    // language again does not bump the revision, so views need not refresh.
    if (gCurrent.exchange(language) != language) ++gRevision;
    return true;
}

MgCatalogue::Languages MgCatalogue::Current() {
    return gCurrent.load();
}

std::uint64_t MgCatalogue::Revision() {
    return gRevision.load();
}

std::string_view MgCatalogue::Lookup(std::string_view source) {
    // An empty text must not reach gettext, which keeps the catalogue's header under the empty
    // key.
    if (gCurrent.load() == Languages::Korean || source.empty()) return source;
    const char* key = Terminated(source);
    const char* found = dgettext(kDomain, key);
    return found == key ? source : std::string_view(found);
}

std::string_view MgCatalogue::Lookup(std::string_view context, std::string_view source) {
    if (context.empty()) return Lookup(source);
    if (gCurrent.load() == Languages::Korean || source.empty()) return source;
    // gettext keeps a context's entry under "context\004text".
    const std::string key = std::string(context) + '\004' + std::string(source);
    const char* found = dgettext(kDomain, key.c_str());
    // On a miss the result points into the local key, which ends with this call and also holds the
    // context, so the source is returned instead.
    return found == key.c_str() ? source : std::string_view(found);
}

std::string_view MgCatalogue::LookupPlural(std::string_view source, std::string_view plural,
                                           std::uint64_t count) {
    if (gCurrent.load() == Languages::Korean || source.empty()) return source;
    // One buffer holds both forms, each ended by a zero byte: with a source of 6 bytes, the plural
    // starts at offset 7.
    const std::string keys = std::string(source) + '\0' + std::string(plural);
    const char* key = keys.c_str();
    const char* other = key + source.size() + 1;
    const char* found = dngettext(kDomain, key, other, static_cast<unsigned long>(count));
    // Without an entry gettext hands back either form, depending on the count; both mean a miss.
    return found == key || found == other ? source : std::string_view(found);
}

std::string MgCatalogue::LookupLine(std::string_view line) {
    const std::string_view whole = Lookup(line);
    // Lookup returns the caller's own view on a miss, so a different address means the whole line
    // has an entry.
    if (whole.data() != line.data() || gCurrent.load() == Languages::Korean)
        return std::string(whole);
    // Walks back over the final digits: "광+3" is split into "광+", which is looked up, and "3",
    // which is appended as it is.
    std::size_t digits = line.size();
    while (digits > 0 && line[digits - 1] >= '0' && line[digits - 1] <= '9')
        --digits;
    std::string text(Lookup(line.substr(0, digits)));
    text += line.substr(digits);
    return text;
}

std::string MgCatalogue::LookupJoined(std::string_view text, std::string_view separator) {
    // An empty separator would be found at the start each time, and the loop would never advance.
    if (gCurrent.load() == Languages::Korean || separator.empty()) return std::string(text);
    std::string joined;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        joined += Lookup(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) break;
        joined += separator;
        start = end + separator.size();
    }
    return joined;
}

std::string MgCatalogue::Amount(std::int64_t amount) {
    if (gCurrent.load() == Languages::Korean) return MgUtils::NumberToHangul(amount);
    if (amount < 0) return {};
    const std::string digits = std::to_string(amount);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever the digits left are a multiple of three: 1234567 gets one
        // before index 1 (6 left) and index 4 (3 left), giving 1,234,567.
        if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return text;
}

const std::string& MgCatalogue::Directory() {
    return gDirectory;
}
