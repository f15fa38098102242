#include "progress/MgMeter.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <limits>
#include <string_view>

#include "progress/MgJsonObject.h"
#include "progress/MgJsonUtil.h"
#include "progress/MgLevelData.h"

namespace {

// A loaded record is outside input: counters saturate instead of wrapping.
template <typename T>
T saturatingAdd(T a, T b) {
    T sum{};
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    return sum;
}

template <typename T>
void increment(T& counter) {
    counter = saturatingAdd<T>(counter, 1);
}

// The record's members, in the order the saved text lists them, with the width of their field.
enum class WidthTypes { Int, Long };
struct Member {
    std::string_view key;
    WidthTypes width;
};
constexpr std::array<Member, 15> members{{
    {"level", WidthTypes::Int},
    {"comCredits", WidthTypes::Long},
    {"credits", WidthTypes::Long},
    {"biggestCredits", WidthTypes::Long},
    {"gamesPlayed", WidthTypes::Int},
    {"gamesWon", WidthTypes::Int},
    {"gamesLost", WidthTypes::Int},
    {"coinIn", WidthTypes::Long},
    {"coinOut", WidthTypes::Long},
    {"biggestWins", WidthTypes::Long},
    {"streak", WidthTypes::Int},
    {"longestStreak", WidthTypes::Int},
    {"rateFinished", WidthTypes::Int},
    {"lastWins", WidthTypes::Long},
    {"signedIn", WidthTypes::Int},
}};

// What comes before each member's number: the opening brace or a comma, and the quoted key with
// its colon; each in a slot of fixed width, so that writing one is a copy of constant length.
constexpr std::size_t prefixSlot = 24;
constexpr std::array<std::array<char, prefixSlot>, members.size()> prefixes = [] {
    std::array<std::array<char, prefixSlot>, members.size()> table{};
    for (std::size_t i = 0; i < members.size(); ++i) {
        std::size_t n = 0;
        table[i][n++] = i == 0 ? '{' : ',';
        table[i][n++] = '"';
        for (char c : members[i].key)
            table[i][n++] = c;
        table[i][n++] = '"';
        table[i][n++] = ':';
    }
    return table;
}();

// The longest text SaveTo can write (each member's prefix and widest number, and the closing
// brace), with room for the last slot's copy beyond it.
constexpr std::size_t maxNumberLength = 20;
constexpr std::size_t maxTextLength = [] {
    std::size_t n = 1;
    for (const Member& m : members)
        n += m.key.size() + 4 + maxNumberLength;
    return n;
}();
static_assert([] {
    for (const Member& m : members)
        if (m.key.size() + 4 > prefixSlot) return false;
    return true;
}());

}  // namespace

const std::size_t MgMeter::TextCapacity = maxTextLength + prefixSlot;

namespace {

bool isUsable(const MgJsonObject& json) {
    for (const Member& m : members) {
        if (!MgJsonUtil::Has(json, m.key)) continue;
        const bool fits = m.width == WidthTypes::Int
                              ? MgJsonUtil::TryInteger(json, m.key).has_value()
                              : MgJsonUtil::TryLong(json, m.key).has_value();
        if (!fits) return false;
    }
    // Only values the game itself can reach: anything else would stall the level-ups or
    // overflow the sums the game and its checks make.
    const auto get = [&](const char* key, std::int64_t d) {
        return MgJsonUtil::GetLong(json, key, d);
    };
    const std::int64_t level = get("level", 1);
    if (level < 1 || level > MgLevelData::MaxLevel) return false;
    const std::int64_t credits = get("credits", 1000);
    const std::int64_t comCredits = get("comCredits", 1000);
    std::int64_t total = 0;
    if (credits < 0 || comCredits < 0 || __builtin_add_overflow(credits, comCredits, &total) ||
        total > MgMeter::MaxTotalCredits)
        return false;
    for (const char* counter : {"biggestCredits", "gamesPlayed", "gamesWon", "gamesLost", "coinIn",
                                "coinOut", "biggestWins", "streak", "longestStreak"})
        if (get(counter, 0) < 0) return false;
    const std::int64_t rated = get("rateFinished", 0);
    const std::int64_t signedIn = get("signedIn", 0);
    return (rated == 0 || rated == 1) && signedIn >= -1 && signedIn <= 1;
}

}  // namespace

MgMeter::MgMeter() {
    SetDefault();
    Instance = this;
}

MgMeter::~MgMeter() {
    if (Instance == this) Instance = nullptr;
}

void MgMeter::SetDefault() {
    _level = 1;
    _comCredits = 1000;
    _credits = 1000;
    _biggestCredits = 0;
    _gamesPlayed = 0;
    _gamesWon = 0;
    _gamesLost = 0;
    _coinIn = 0;
    _coinOut = 0;
    _biggestWins = 0;
    _streak = 0;
    _longestStreak = 0;
    _rateFinished = 0;
    _lastWins = 0;
    _lastPaid = 0;
    _signedIn = 0;
}

void MgMeter::AddLevel() {
    if (_level < MgLevelData::MaxLevel) ++_level;
}

void MgMeter::WinCredits(std::int64_t v) {
    _lastWins = v;
    if (v <= 0) {
        const std::int64_t asked = v == std::numeric_limits<std::int64_t>::min()
                                       ? std::numeric_limits<std::int64_t>::max()
                                       : -v;
        const std::int64_t room = std::numeric_limits<std::int64_t>::max() - _comCredits;
        const std::int64_t amount = std::min({_credits, asked, room});
        _comCredits += amount;
        _credits -= amount;
        _coinIn = saturatingAdd(_coinIn, amount);
        _lastPaid = -amount;
        return;
    }
    _biggestWins = std::max(_biggestWins, v);
    const std::int64_t room = std::numeric_limits<std::int64_t>::max() - _credits;
    const std::int64_t amount = std::min({v, _comCredits, room});
    _comCredits -= amount;
    _credits += amount;
    _lastPaid = amount;
    _coinOut = saturatingAdd(_coinOut, amount);
    _biggestCredits = std::max(_biggestCredits, _credits);
}

void MgMeter::Win() {
    increment(_gamesWon);
    increment(_streak);
    _longestStreak = std::max(_longestStreak, _streak);
    increment(_gamesPlayed);
}

void MgMeter::Lose() {
    _streak = 0;
    increment(_gamesLost);
    increment(_gamesPlayed);
}

std::string MgMeter::Save() const {
    std::string text;
    SaveTo(text);
    return text;
}

void MgMeter::SaveTo(std::string& out) const {
    // The members in the record's order, each a decimal integer, with no spaces.
    const std::array<std::int64_t, members.size()> values = {
        _level,    _comCredits,    _credits,      _biggestCredits, _gamesPlayed,
        _gamesWon, _gamesLost,     _coinIn,       _coinOut,        _biggestWins,
        _streak,   _longestStreak, _rateFinished, _lastWins,       _signedIn,
    };
    // Written through a cursor into the kept buffer, which is cut to the text's length after.
    out.resize(TextCapacity);
    char* p = out.data();
    for (std::size_t i = 0; i < members.size(); ++i) {
        std::memcpy(p, prefixes[i].data(), prefixSlot);
        p += members[i].key.size() + 4;
        p = std::to_chars(p, p + maxNumberLength, values[i]).ptr;
    }
    *p++ = '}';
    out.resize(static_cast<std::size_t>(p - out.data()));
}

bool MgMeter::Load(const MgJsonObject& json) {
    if (!isUsable(json)) {
        SetDefault();
        return false;
    }
    _level = MgJsonUtil::GetInteger(json, "level", 1);
    _comCredits = MgJsonUtil::GetLong(json, "comCredits", 1000);
    _credits = MgJsonUtil::GetLong(json, "credits", 1000);
    _biggestCredits = MgJsonUtil::GetLong(json, "biggestCredits", 0);
    _gamesPlayed = MgJsonUtil::GetInteger(json, "gamesPlayed", 0);
    _gamesWon = MgJsonUtil::GetInteger(json, "gamesWon", 0);
    _gamesLost = MgJsonUtil::GetInteger(json, "gamesLost", 0);
    _coinIn = MgJsonUtil::GetLong(json, "coinIn", 0);
    _coinOut = MgJsonUtil::GetLong(json, "coinOut", 0);
    _biggestWins = MgJsonUtil::GetLong(json, "biggestWins", 0);
    _streak = MgJsonUtil::GetInteger(json, "streak", 0);
    _longestStreak = MgJsonUtil::GetInteger(json, "longestStreak", 0);
    _rateFinished = MgJsonUtil::GetInteger(json, "rateFinished", 0);
    _lastWins = MgJsonUtil::GetLong(json, "lastWins", 0);
    _lastPaid = 0;
    _signedIn = MgJsonUtil::GetInteger(json, "signedIn", 0);
    return true;
}
