#include "core/MgMemoryKeyValueStore.h"

#include <utility>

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
    // A new value gets room to grow: a record written again a little longer (its figures
    // gaining digits) keeps its string too.
    std::string kept;
    kept.reserve(2 * value.size());
    kept.assign(value);
    _values.emplace(std::string(key), std::move(kept));
    return true;
}
