/*
 * Reads finished games out of the journal store, decoding each row into a record. Rows that fail
 * to decode are passed over and counted in _damaged, which ForEach and Newest set back to zero at
 * their start, while Find adds to it.
 */
#include "progress/MgGameHistory.h"

#include "core/MgJournalStore.h"
#include "engine/MgRulesKernel.h"

void MgGameHistory::ForEach(const std::function<bool(const Game&)>& game) {
    _damaged = 0;
    // Read in slices, so that a long journal never sits in memory whole.
    constexpr std::int64_t kSlice = 4096;
    const std::int64_t last = _store.LastId();
    bool more = true;
    // One Game is reused for all rows, so a callback must copy whatever it wants to keep.
    Game g;
    for (std::int64_t from = 1; more && from <= last; from += kSlice)
        _store.ForEach(from, from + kSlice, [&](std::int64_t id, std::span<const std::uint8_t> b) {
            if (!MgGameRecord::DecodeInto(b, g.record)) {
                ++_damaged;
                return true;
            }
            g.id = id;
            // The answer is kept outside the lambda because it has to end both this slice and the
            // loop over slices.
            more = game(g);
            return more;
        });
}

std::vector<MgGameHistory::Game> MgGameHistory::Newest(int count) {
    _damaged = 0;
    std::vector<Game> games;
    std::vector<MgJournalStore::Row> rows;
    std::int64_t before = _store.LastId() + 1;
    // Damaged rows leave a shortfall, so the loop asks again for older ones: with 10 wanted and 2
    // unreadable, the next round asks for 2.
    while (static_cast<int>(games.size()) < count) {
        _store.Newest(before, count - static_cast<int>(games.size()), rows);
        if (rows.empty()) break;
        for (const auto& row : rows) {
            // Moved for damaged rows too, or the next round would start from the wrong place.
            before = row.id;
            if (auto record = MgGameRecord::Decode(row.bytes))
                games.push_back(Game{row.id, std::move(*record)});
            else
                ++_damaged;
        }
    }
    return games;
}

// Leaves out untouched unless the game is found and readable.
bool MgGameHistory::Find(std::int64_t id, Game& out) {
    bool found = false;
    _store.ForEach(id, id + 1, [&](std::int64_t, std::span<const std::uint8_t> bytes) {
        auto record = MgGameRecord::Decode(bytes);
        if (!record) {
            ++_damaged;
            return false;
        }
        out = Game{id, std::move(*record)};
        found = true;
        return false;
    });
    return found;
}

const char* MgGameHistory::ResultWord(const MgGameRecord& r) {
    using End = MgRulesKernel::EndTypes;
    if (r.winner == 0) return "won";
    if (r.winner == 1) return "lost";
    return static_cast<End>(r.endType) == End::Void ? "void" : "draw";
}
