#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "progress/MgGameRecord.h"

class MgJournalStore;

// The journal read back: the finished games with their numbers, oldest first or the newest few.
// A row that is no record of this build (damaged on the disk, or written by another) is skipped
// and counted, never thrown at the reader; Damaged() says how many were met, so that a caller
// can say so once.
class MgGameHistory {
public:
    struct Game {
        std::int64_t id = 0;
        MgGameRecord record;
    };

    explicit MgGameHistory(MgJournalStore& store) : _store(store) {}

    // Every game, oldest first; stops early when `game` returns false.
    void ForEach(const std::function<bool(const Game&)>& game);
    // The newest `count` games, newest first.
    std::vector<Game> Newest(int count);
    // Game number `id`, if it is there and readable.
    bool Find(std::int64_t id, Game& out);

    std::int64_t Damaged() const { return _damaged; }

    // Words for a game's end: "won", "lost", "draw" (after the last turn), "void" (the deal).
    static const char* ResultWord(const MgGameRecord& record);

private:
    MgJournalStore& _store;
    std::int64_t _damaged = 0;
};
