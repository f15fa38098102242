#include "core/MgMemoryKeyValueStore.h"

std::string MgMemoryKeyValueStore::GetString(std::string_view key) {
    const auto it = _values.find(key);
    return it == _values.end() ? std::string() : it->second;
}

bool MgMemoryKeyValueStore::SetString(std::string_view key, std::string_view value) {
    // A key written again keeps its string, so rewriting a record of the same length allocates
    // nothing.
    if (const auto it = _values.find(key); it != _values.end()) {
        it->second.assign(value);
        return true;
    }
    _values.emplace(std::string(key), std::string(value));
    return true;
}
