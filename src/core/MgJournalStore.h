#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Where the journal of games is kept, beside the records of the key-value store and in the same
// file, so that a finished game's row and the meter it changed are written in one transaction:
// the history and the record never disagree. Rows are the journal's own bytes (MgGameRecord),
// numbered from 1 in the order the games ended. Besides the finished games it holds at most one
// game in progress, rewritten after each decision. Implementations: MgMemoryJournalStore (tests,
// the simulator) and MgSqliteJournalStore (the game, in matgo.db).
class MgJournalStore {
public:
    struct Row {
        std::int64_t id = 0;
        std::vector<std::uint8_t> bytes;
    };

    virtual ~MgJournalStore() = default;

    // In one transaction: every row (a new one, or one kept before and written again whole),
    // the key-value record `key` = `value`, and the game in progress cleared. Whole or not at
    // all; false, with the reason in WriteError(), when it could not be kept.
    virtual bool Commit(std::span<const Row> rows, std::string_view key,
                        std::string_view value) = 0;
    // Replaces the game in progress; one small write.
    virtual bool SetInProgress(std::span<const std::uint8_t> bytes) = 0;
    // Empty when no game is in progress.
    virtual std::vector<std::uint8_t> InProgress() = 0;
    // Moves the game in progress aside (kept, never replayed again), with why.
    virtual bool SetAsideInProgress(std::string_view why) = 0;

    virtual std::int64_t NumGames() = 0;
    // The id of the newest game, 0 when there is none.
    virtual std::int64_t LastId() = 0;
    // Calls `row` for each game with from <= id < to, in the order of their ids; stops early
    // when it returns false.
    virtual void ForEach(
        std::int64_t from, std::int64_t to,
        const std::function<bool(std::int64_t id, std::span<const std::uint8_t>)>& row) = 0;
    // Up to `count` games, newest first, beginning at the newest whose id is below `before`.
    virtual void Newest(std::int64_t before, int count, std::vector<Row>& out) = 0;

    // Why the last write was not kept, in one line; empty after a kept one.
    virtual std::string WriteError() const { return {}; }
};
