#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "progress/MgJsonObject.h"

// Reads the members of a saved record with a default for each. A member of another JSON type
// than the one asked for reads as absent: no conversion and no error. Every number is a number
// for GetFloat; GetLong and GetInteger take only integers (GetInteger keeps the low 32 bits).
class MgJsonUtil {
public:
    static std::optional<std::string> GetString(const MgJsonObject& json, std::string_view key);
    static std::string GetString(const MgJsonObject& json, std::string_view key,
                                 std::string_view d);
    static std::int64_t GetLong(const MgJsonObject& json, std::string_view key,
                                std::int64_t d = -1);
    static int GetInteger(const MgJsonObject& json, std::string_view key, int d = -1);
    static float GetFloat(const MgJsonObject& json, std::string_view key,
                          float d = std::numeric_limits<float>::quiet_NaN());
    static bool GetBool(const MgJsonObject& json, std::string_view key, bool d = false);

    // For records that refuse members they cannot use whole.
    static bool Has(const MgJsonObject& json, std::string_view key);
    // The member's value when it is an integer that fits the asked width, else nothing.
    static std::optional<std::int64_t> TryLong(const MgJsonObject& json, std::string_view key);
    static std::optional<int> TryInteger(const MgJsonObject& json, std::string_view key);
    static std::optional<bool> TryBool(const MgJsonObject& json, std::string_view key);
};
