#pragma once

#include <map>
#include <string>

#include "core/MgJournalStore.h"

class MgKeyValueStore;

// A journal that lives as long as the object, writing its records into a key-value store beside
// it: for tests and the simulator. A test may make it refuse writes, as a full disk would.
class MgMemoryJournalStore : public MgJournalStore {
public:
    explicit MgMemoryJournalStore(MgKeyValueStore& records) : _records(records) {}

    bool Commit(std::span<const Row> rows, std::string_view key, std::string_view value) override;
    bool SetInProgress(std::span<const std::uint8_t> bytes) override;
    std::vector<std::uint8_t> InProgress() override { return _inProgress; }
    bool SetAsideInProgress(std::string_view why) override;
    std::int64_t NumGames() override { return static_cast<std::int64_t>(_rows.size()); }
    std::int64_t LastId() override { return _rows.empty() ? 0 : _rows.rbegin()->first; }
    void ForEach(
        std::int64_t from, std::int64_t to,
        const std::function<bool(std::int64_t, std::span<const std::uint8_t>)>& row) override;
    void Newest(std::int64_t before, int count, std::vector<Row>& out) override;
    std::string WriteError() const override { return _writeError; }

    // Every write fails with `reason` while it is not empty.
    void RefuseWrites(std::string reason) { _refusal = std::move(reason); }
    // Games in progress moved aside, oldest first.
    const std::vector<std::vector<std::uint8_t>>& SetAside() const { return _setAside; }

private:
    bool _refused();

    MgKeyValueStore& _records;
    std::map<std::int64_t, std::vector<std::uint8_t>> _rows;
    std::vector<std::uint8_t> _inProgress;
    std::vector<std::vector<std::uint8_t>> _setAside;
    std::string _refusal;
    std::string _writeError;
};
