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

    MgTableCounters counters;
    Standing standing;
    std::uint64_t seed = 0;
    double seconds = 0.0;
    std::int64_t violations = 0;
    bool checked = false;
    std::optional<Views> views;

    void Print(std::FILE* out) const;
    // One line of JSON, without its line end.
    std::string Json() const;
};
