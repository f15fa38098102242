/*
 * Looks up record members by key and returns each only if its JSON type fits, otherwise the
 * default or nothing. All lookups go through member, and the integer readers share TryLong, so
 * they agree on what counts as an integer.
 */
#include "progress/MgJsonUtil.h"

#include "progress/MgJsonObjectImpl.h"

namespace {

// The pointer refers into the caller's object and is good only while that object lives unchanged.
const nlohmann::ordered_json* member(const MgJsonObject& json, std::string_view key) {
    const auto& object = json.Get().value;
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

}  // namespace

std::optional<std::string> MgJsonUtil::GetString(const MgJsonObject& json, std::string_view key) {
    const auto* m = member(json, key);
    if (m == nullptr || !m->is_string()) return std::nullopt;
    return m->get<std::string>();
}

std::string MgJsonUtil::GetString(const MgJsonObject& json, std::string_view key,
                                  std::string_view d) {
    auto value = GetString(json, key);
    return value ? std::move(*value) : std::string(d);
}

std::int64_t MgJsonUtil::GetLong(const MgJsonObject& json, std::string_view key, std::int64_t d) {
    return TryLong(json, key).value_or(d);
}

// A value of 4294967297 reads as 1 here, while TryInteger refuses it; the default is used only
// when TryLong finds nothing.
int MgJsonUtil::GetInteger(const MgJsonObject& json, std::string_view key, int d) {
    const auto value = TryLong(json, key);
    // Modular since C++20: the low 32 bits, as the record format has always read them.
    return value ? static_cast<int>(static_cast<std::int32_t>(*value)) : d;
}

float MgJsonUtil::GetFloat(const MgJsonObject& json, std::string_view key, float d) {
    const auto* m = member(json, key);
    if (m == nullptr || !m->is_number()) return d;
    return m->get<float>();
}

bool MgJsonUtil::GetBool(const MgJsonObject& json, std::string_view key, bool d) {
    return TryBool(json, key).value_or(d);
}

// True for a member of any type, even null, so a caller can tell an absent member from an unusable
// one.
bool MgJsonUtil::Has(const MgJsonObject& json, std::string_view key) {
    return member(json, key) != nullptr;
}

std::optional<std::int64_t> MgJsonUtil::TryLong(const MgJsonObject& json, std::string_view key) {
    const auto* m = member(json, key);
    if (m == nullptr) return std::nullopt;
    // This test must come first, since is_number_integer is also true for unsigned values. Without
    // the bound, 9223372036854775808 would turn negative in the cast.
    if (m->is_number_unsigned()) {
        const auto value = m->get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return std::nullopt;
        return static_cast<std::int64_t>(value);
    }
    if (m->is_number_integer()) return m->get<std::int64_t>();
    return std::nullopt;
}

std::optional<int> MgJsonUtil::TryInteger(const MgJsonObject& json, std::string_view key) {
    const auto value = TryLong(json, key);
    // The comparison is made at 64 bits, before the cast could drop the high half.
    if (!value || *value < std::numeric_limits<int>::min() ||
        *value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*value);
}

std::optional<bool> MgJsonUtil::TryBool(const MgJsonObject& json, std::string_view key) {
    const auto* m = member(json, key);
    // The numbers 0 and 1 are not taken as booleans.
    if (m == nullptr || !m->is_boolean()) return std::nullopt;
    return m->get<bool>();
}
