#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "sim/MgTableCounters.h"

class MgMeter;

// What a run of games prints at its end, the same for `matgo-sim` and for `matgo --headless
// --autoplay --games N`: the summary for a reader and its one line of JSON. A run through the
// views adds the figures only the views have.
struct MgSimSummary {
    // Where the meter ended: one table's, or for a run in parts the highest level of the parts
    // with their credits summed.
    struct Standing {
        int level = 0;
        std::int64_t credits = 0;
        std::int64_t comCredits = 0;
        int gamesPlayed = 0;
        int runs = 1;

        static Standing Of(const MgMeter& meter);
        // Another part's standing added to this one's.
        void Add(const Standing& other);
    };

    // The views' own figures, for a run through them.
    struct Views {
        std::int64_t engineCalls = 0;  // made by the views
        std::int64_t ignoredCalls = 0;
        std::int64_t adsClosed = 0;  // advertisements shown and closed
        std::int64_t rewards = 0;    // rewarded advertisements that paid
        bool stalled = false;        // a game waited too long for a call
        double stallSeconds = 0.0;   // how long, in game time
    };

    // A part of a run played on its own (`matgo-sim --shard K/N`): what `--merge` needs to put
    // the parts together and to tell that they belong together.
    struct Shard {
        int index = 0;           // K, from 1
        int count = 0;           // N
        std::int64_t games = 0;  // asked of the whole run
        std::int64_t runs = 0;   // the runs this part played
        int opponent = 0;        // the levels, as MgOpponentLevels
        int seat0 = 0;
    };

    MgTableCounters counters;
    Standing standing;
    std::uint64_t seed = 0;
    double seconds = 0.0;
    std::int64_t violations = 0;
    bool checked = false;
    std::optional<Views> views;
    std::optional<Shard> shard;

    void Print(std::FILE* out) const;
    // One line of JSON, without its line end.
    std::string Json() const;
    // The summary a JSON line of a part holds; none, with the reason in `error`, when the line
    // is not one (a figure missing or not a whole number, no part named).
    static std::optional<MgSimSummary> FromShardJson(const std::string& line, std::string& error);
};
