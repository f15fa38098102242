#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/MgKeyValueStore.h"

// A store that lives as long as the object: for tests and the simulator.
class MgMemoryKeyValueStore : public MgKeyValueStore {
public:
    std::string GetString(std::string_view key) override;
    bool SetString(std::string_view key, std::string_view value) override;

    std::size_t Size() const { return _values.size(); }

private:
    std::map<std::string, std::string, std::less<>> _values;
};
