#include "core/MgMemoryKeyValueStore.h"

std::string MgMemoryKeyValueStore::GetString(std::string_view key) {
    const auto it = _values.find(key);
    return it == _values.end() ? std::string() : it->second;
}

bool MgMemoryKeyValueStore::SetString(std::string_view key, std::string_view value) {
    _values.insert_or_assign(std::string(key), std::string(value));
    return true;
}
