#pragma once

#include <string>
#include <string_view>

// The persistent string store the records are kept in. A key never written reads as the empty
// string. Implementations: MgMemoryKeyValueStore (tests, the simulator) and
// MgSqliteKeyValueStore (the game, in the data directory).
class MgKeyValueStore {
public:
    virtual ~MgKeyValueStore() = default;

    // A key never written reads as the empty string; so does one that could not be read at
    // all, which ReadError() tells apart.
    virtual std::string GetString(std::string_view key) = 0;
    // Each write is whole or not at all; false when it could not be kept.
    virtual bool SetString(std::string_view key, std::string_view value) = 0;
    // Why the last write was not kept, in one line for the user; empty after a kept one.
    virtual std::string WriteError() const { return {}; }
    // Why the last read could not look (another program holding the file past the wait, a
    // failing disk), in one line; empty after a read that looked, found or not.
    virtual std::string ReadError() const { return {}; }
};
