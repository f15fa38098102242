/*
 * Games sit in a map ordered by id, which gives both walks their order; every write passes
 * _refused() first, so a refused one changes no game.
 */
#include "core/MgMemoryJournalStore.h"

#include "core/MgKeyValueStore.h"

bool MgMemoryJournalStore::_refused() {
    // With no refusal set this empties the error an earlier write left.
    _writeError = _refusal;
    return !_refusal.empty();
}

bool MgMemoryJournalStore::Commit(std::span<const Row> rows, std::string_view key,
                                  std::string_view value) {
    if (_refused()) return false;
    // The record goes first: if it fails, the rows and the game in progress are still untouched.
    if (!_records.SetString(key, value)) {
        _writeError = _records.WriteError();
        return false;
    }
    for (const Row& row : rows)
        _rows[row.id] = row.bytes;
    _inProgress.clear();
    return true;
}

bool MgMemoryJournalStore::SetInProgress(std::span<const std::uint8_t> bytes) {
    if (_refused()) return false;
    _inProgress.assign(bytes.begin(), bytes.end());
    return true;
}

bool MgMemoryJournalStore::SetAsideInProgress(std::string_view) {
    if (_refused()) return false;
    if (!_inProgress.empty()) _setAside.push_back(std::move(_inProgress));
    // A moved-from vector's content is unspecified, hence the explicit clear.
    _inProgress.clear();
    return true;
}

void MgMemoryJournalStore::ForEach(
    std::int64_t from, std::int64_t to,
    const std::function<bool(std::int64_t, std::span<const std::uint8_t>)>& row) {
    for (auto it = _rows.lower_bound(from); it != _rows.end() && it->first < to; ++it)
        if (!row(it->first, it->second)) return;
}

void MgMemoryJournalStore::Newest(std::int64_t before, int count, std::vector<Row>& out) {
    out.clear();
    // Stepping back before reading excludes `before` itself: with ids 1 to 5, before 4 and count 2
    // give 3, 2.
    auto it = _rows.lower_bound(before);
    while (it != _rows.begin() && static_cast<int>(out.size()) < count) {
        --it;
        out.push_back(Row{it->first, it->second});
    }
}
