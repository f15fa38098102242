#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The simulator's command line: matgo-sim --games N [--seed S] [--check] [--json]
// [--data-dir DIR [--journal]] [--jobs N] [--shard K/N] [--opponent LEVEL] [--seat0 LEVEL], or
// --merge FILE... [--json], or --help, or --version.
// Parsing never exits or throws; a bad line gives a message for the user.
struct MgSimOptions {
    std::int64_t games = 0;
    std::optional<std::uint64_t> seed;
    bool check = false;
    bool json = false;
    bool help = false;
    bool version = false;
    std::string dataDir;  // empty: the records stay in memory
    // Every game kept in the journal of --data-dir's matgo.db, as the game keeps it.
    bool journal = false;
    // Worker processes sharing the games; 0 plays them all at one table, as without the option.
    int jobs = 0;
    // How strongly the computer (seat 1) and seat 0 play: 0 normal, 1 strong, 2 master.
    int opponent = 0;
    int seat0 = 0;
    // --shard K/N: the K-th (from 1) of N equal parts of the runs; 0 of 0 plays them all.
    int shard = 0;
    int shards = 0;
    // --merge FILE...: the outputs of the parts of a run, to be added up; nothing is played.
    std::vector<std::string> merge;

    static constexpr std::int64_t MaxGames = 1'000'000'000'000LL;
    static constexpr int MaxJobs = 256;
    static constexpr int MaxShards = 1'000'000;

    // Fills `options` and returns an empty text, or returns what is wrong with the line.
    static std::string Parse(const std::vector<std::string>& args, MgSimOptions& options);
    static const char* Usage();
};
