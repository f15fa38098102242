// matgo-golden: the proof that a change to the engine changed no game. It records the
// fingerprints of many seeded games (MgGameTrace), checks a build against a recording, prints
// the fingerprint after every engine call of a run, and plays a run in lockstep with another
// build of itself, naming the first call where the two part.
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "sim/MgGameTrace.h"
#include "sim/MgHeadlessTable.h"
#include "sim/MgKernelLockstep.h"

namespace {

// The status for scripts: 0 when everything matches, 1 for a difference or a failed worker, 2 when
// the arguments, the recording or the other program could not be used.
constexpr int ExitDifferent = 1;
constexpr int ExitUsage = 2;

const char* const kUsage =
    "usage: matgo-golden record --blocks B --games G [--jobs N] > FILE\n"
    "       matgo-golden verify FILE [--from K] [--blocks B] [--jobs N]\n"
    "       matgo-golden trace --seed S --games G\n"
    "       matgo-golden lockstep --old PROGRAM --seed S --games G\n"
    "       matgo-golden kernel --blocks B --games G [--jobs N]\n"
    "Block k (from 1) plays G games on a fresh table seeded with k, records kept in memory.\n"
    "record prints the hash of every block and their combination; verify replays the blocks\n"
    "of a recording and names the first that differs; trace prints the fingerprint after each\n"
    "engine call; lockstep runs PROGRAM's trace beside its own and names the first difference;\n"
    "kernel plays every game of the blocks again on the rules kernel and compares them.\n";

// Zero blocks or games means "not given". A seed of 0 is a valid choice, so hasSeed tells whether
// one was passed.
struct Args {
    std::string command;
    std::string file;
    std::string old;
    std::int64_t blocks = 0;
    std::int64_t from = 1;
    std::int64_t games = 0;
    std::int64_t jobs = 1;
    std::uint64_t seed = 0;
    bool hasSeed = false;
};

// Accepts plain decimal digits only. The parse must end exactly at the end of the text, so "12x"
// fails, as do a sign, a leading space, an empty text and a value beyond 64 bits.
std::optional<std::uint64_t> number(const std::string& text) {
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

// Fills `a` and returns the message for the user; an empty string means success. Later code relies
// on these checks and does not repeat them.
std::string parse(int argc, char** argv, Args& a) {
    if (argc < 2) return "a command is required";
    a.command = argv[1];
    if (a.command != "record" && a.command != "verify" && a.command != "trace" &&
        a.command != "lockstep" && a.command != "kernel")
        return "unknown command \"" + a.command + "\"";
    int i = 2;
    // The file is the one argument without an option name and must come directly after the
    // command, so the options start one place later.
    if (a.command == "verify") {
        if (argc < 3) return "verify needs the file of a recording";
        a.file = argv[2];
        i = 3;
    }
    for (; i < argc; ++i) {
        const std::string option = argv[i];
        // Options come in pairs of name and value, so one at the very end is refused before its
        // name is looked at.
        if (i + 1 >= argc) return option + " needs a value";
        const std::string value = argv[++i];
        if (option == "--old") {
            a.old = value;
            continue;
        }
        const auto n = number(value);
        // The cap of 2^40 applies to seeds too and keeps the cast to a signed number from turning
        // negative.
        if (!n || *n > (1ull << 40)) return option + " takes a number, not \"" + value + "\"";
        const auto v = static_cast<std::int64_t>(*n);
        if (option == "--blocks")
            a.blocks = v;
        else if (option == "--from")
            a.from = v;
        else if (option == "--games")
            a.games = v;
        else if (option == "--jobs")
            a.jobs = v;
        else if (option == "--seed") {
            a.seed = *n;
            a.hasSeed = true;
        } else {
            return "unknown option " + option;
        }
    }
    // Checked after the loop, so the options may come in any order. verify may leave out --blocks,
    // because the recording tells how many there are.
    if (a.jobs < 1 || a.jobs > 256) return "--jobs takes 1 to 256";
    if (a.from < 1) return "--from counts blocks from 1";
    if ((a.command == "record" || a.command == "kernel") && (a.blocks < 1 || a.games < 1))
        return a.command + " needs --blocks and --games";
    if ((a.command == "trace" || a.command == "lockstep") && (!a.hasSeed || a.games < 1))
        return a.command + " needs --seed and --games";
    if (a.command == "lockstep" && a.old.empty()) return "lockstep needs --old PROGRAM";
    return {};
}

// The hashes of blocks first .. first + count - 1, played by `jobs` processes.
using BlockPlay = std::function<std::uint64_t(std::uint64_t seed, std::int64_t games)>;

// The default way to play a block, used by record and verify; kernel passes a comparison of its
// own instead.
std::uint64_t fingerprint(std::uint64_t seed, std::int64_t games) {
    return MgGameTrace::PlayBlock(seed, games);
}

// Entry k of the result belongs to block first + k, whose number is also its seed, so the outcome
// does not depend on how many workers share the blocks. Returns nothing if a worker fails or a
// block has no answer.
std::optional<std::vector<std::uint64_t>> playBlocks(std::int64_t first, std::int64_t count,
                                                     std::int64_t games, std::int64_t jobs,
                                                     const BlockPlay& play = fingerprint) {
    std::vector<std::uint64_t> hashes(static_cast<std::size_t>(count));
    // A single job plays in this process, with no fork and no pipe.
    if (jobs == 1) {
        for (std::int64_t k = 0; k < count; ++k)
            hashes[static_cast<std::size_t>(k)] =
                play(static_cast<std::uint64_t>(first + k), games);
        return hashes;
    }
    // Every worker is a process of its own: the engines keep one instance each per process.
    std::vector<std::pair<pid_t, int>> workers;
    for (std::int64_t w = 0; w < jobs; ++w) {
        int fds[2];
        if (pipe(fds) != 0) return std::nullopt;
        const pid_t pid = fork();
        if (pid < 0) return std::nullopt;
        if (pid == 0) {
            close(fds[0]);
            // Workers take blocks in strides: with 3 jobs and 8 blocks, worker 0 plays 0, 3, 6,
            // worker 1 plays 1, 4, 7 and worker 2 plays 2, 5. A worker beyond the number of blocks
            // plays none and still ends with status 0.
            for (std::int64_t k = w; k < count; k += jobs) {
                const std::uint64_t h = play(static_cast<std::uint64_t>(first + k), games);
                char line[64];
                const int n =
                    std::snprintf(line, sizeof line, "%" PRId64 " %016" PRIx64 "\n", k, h);
                // Written straight to the pipe, without stdio buffering. A failed or short write
                // ends the worker with a status that the parent counts as failure.
                if (write(fds[1], line, static_cast<std::size_t>(n)) != n) _exit(3);
            }
            close(fds[1]);
            // _exit skips the flush of stdio buffers copied from the parent, which could otherwise
            // print the same text twice.
            _exit(0);
        }
        // The parent must drop its copy of the write end, or its read would never see the end of
        // the data. Doing so before the next fork also keeps later workers from inheriting it.
        close(fds[1]);
        workers.emplace_back(pid, fds[0]);
    }
    bool whole = true;
    std::vector<bool> seen(static_cast<std::size_t>(count), false);
    for (const auto& [pid, fd] : workers) {
        std::string text;
        char buffer[4096];
        // The pipe is drained before waitpid: a worker blocked on a full pipe would never exit,
        // and waiting for it first would hang. Workers further down the list may pause on their
        // own pipes until their turn.
        for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
            text.append(buffer, static_cast<std::size_t>(n));
        close(fd);
        int status = 0;
        waitpid(pid, &status, 0);
        // A failure is only noted here, so that the remaining workers are still read and waited
        // for.
        whole = whole && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        std::istringstream lines(text);
        std::int64_t k = 0;
        std::string hex;
        while (lines >> k >> hex) {
            if (k < 0 || k >= count) return std::nullopt;
            hashes[static_cast<std::size_t>(k)] = std::stoull(hex, nullptr, 16);
            seen[static_cast<std::size_t>(k)] = true;
        }
    }
    // A missing block keeps its initial hash of 0, which looks like a real answer and for kernel
    // would even mean agreement. Hence the separate list of blocks seen.
    for (bool s : seen)
        whole = whole && s;
    if (!whole) return std::nullopt;
    return hashes;
}

// Folds the hashes in block order, starting from 0. record and verify both use it, so a change
// here makes existing recordings fail their own check.
std::uint64_t combineAll(const std::vector<std::uint64_t>& hashes) {
    std::uint64_t combined = 0;
    for (std::uint64_t h : hashes)
        combined = MgGameTrace::Combine(combined, h);
    return combined;
}

int record(const Args& a) {
    // All blocks are played before anything is printed, so a failed run leaves no partial
    // recording on stdout.
    const auto hashes = playBlocks(1, a.blocks, a.games, a.jobs);
    if (!hashes) {
        std::fprintf(stderr, "matgo-golden: a worker failed\n");
        return ExitDifferent;
    }
    std::printf(
        "# matgo-golden: block k (from 1) plays the games on a fresh table seeded with k\n");
    std::printf("games %" PRId64 "\nblocks %" PRId64 "\ncombined %016" PRIx64 "\n", a.games,
                a.blocks, combineAll(*hashes));
    for (std::size_t k = 0; k < hashes->size(); ++k)
        std::printf("%zu %016" PRIx64 "\n", k + 1, (*hashes)[k]);
    return 0;
}

// Checks the recording against itself first and plays games only once it holds together, so a
// damaged file is not reported as a changed engine.
int verify(const Args& a) {
    std::ifstream in(a.file);
    if (!in) {
        std::fprintf(stderr, "matgo-golden: cannot read \"%s\"\n", a.file.c_str());
        return ExitUsage;
    }
    std::int64_t games = 0, blocks = 0;
    std::uint64_t combined = 0;
    std::vector<std::uint64_t> golden;
    // Empty lines and # lines are skipped. Any key other than the three names counts as a block
    // line; its number is not used, so the hashes must stand in block order.
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string key, value;
        words >> key >> value;
        if (key == "games")
            games = std::stoll(value);
        else if (key == "blocks")
            blocks = std::stoll(value);
        else if (key == "combined")
            combined = std::stoull(value, nullptr, 16);
        else
            golden.push_back(std::stoull(value, nullptr, 16));
    }
    // A recording that was cut short has fewer hashes than its header announces and is refused
    // here.
    if (games < 1 || blocks < 1 || static_cast<std::int64_t>(golden.size()) != blocks) {
        std::fprintf(stderr, "matgo-golden: \"%s\" is no recording\n", a.file.c_str());
        return ExitUsage;
    }
    if (combineAll(golden) != combined) {
        std::fprintf(stderr,
                     "matgo-golden: the blocks of \"%s\" do not add up to its combined hash\n",
                     a.file.c_str());
        return ExitUsage;
    }
    // Without --blocks the replay runs to the end of the recording: of 100 blocks, --from 41
    // leaves 60. --from 101 leaves 0 and is refused below, as is --from 41 --blocks 70, which
    // would end at block 110.
    const std::int64_t count = a.blocks > 0 ? a.blocks : blocks - a.from + 1;
    if (a.from + count - 1 > blocks || count < 1) {
        std::fprintf(stderr, "matgo-golden: the recording has blocks 1 to %" PRId64 "\n", blocks);
        return ExitUsage;
    }
    const auto hashes = playBlocks(a.from, count, games, a.jobs);
    if (!hashes) {
        std::fprintf(stderr, "matgo-golden: a worker failed\n");
        return ExitDifferent;
    }
    for (std::int64_t k = 0; k < count; ++k) {
        // The replayed hashes start at --from and the recorded ones at block 1. With --from 41,
        // entry 0 is block 41 and is compared with golden[40].
        const std::int64_t block = a.from + k;
        if ((*hashes)[static_cast<std::size_t>(k)] == golden[static_cast<std::size_t>(block - 1)])
            continue;
        std::printf("block %" PRId64 " differs (seed %" PRId64 ", %" PRId64
                    " games); find the first call that differs with\n"
                    "  matgo-golden lockstep --old OLD-BUILD/matgo-golden --seed %" PRId64
                    " --games %" PRId64 "\n",
                    block, block, games, block, games);
        return ExitDifferent;
    }
    // The combined hash is mentioned only when every block was replayed. It was checked against
    // the recorded hashes above, so matching all of them matches it as well.
    std::printf("%" PRId64 " blocks of %" PRId64 " games (%" PRId64 " games) match%s\n", count,
                games, count * games, count == blocks ? ", and so does the combined hash" : "");
    return 0;
}

// lockstep compares these lines as text between two builds, so a change to the format makes every
// line differ from a build that prints the old one.
std::string traceLine(std::int64_t game, const MgHeadlessTable& table, std::uint64_t hash) {
    const MgHeadlessTable::Call& call = table.LastCall();
    char line[256];
    std::snprintf(line, sizeof line,
                  "game %" PRId64 " turn %d %s %" PRId64 " %" PRId64 " -> %" PRId64 " %" PRId64
                  " %016" PRIx64,
                  game, table.Context().Turn(), call.name, call.args[0], call.args[1],
                  call.results[0], call.results[1], hash);
    return line;
}

int trace(const Args& a) {
    MgGameTrace::PlayBlock(a.seed, a.games,
                           [](std::int64_t game, const MgHeadlessTable& table, std::uint64_t hash) {
                               std::printf("%s\n", traceLine(game, table, hash).c_str());
                           });
    return 0;
}

int lockstep(const Args& a) {
    // The other build's trace, read line by line while this build plays the same run.
    const std::string command = "'" + a.old + "' trace --seed " + std::to_string(a.seed) +
                                " --games " + std::to_string(a.games);
    // The path stands in single quotes for the shell, so spaces in it work, but a quote inside
    // would end the quoting. The check comes before the command is run.
    if (a.old.find('\'') != std::string::npos) {
        std::fprintf(stderr, "matgo-golden: --old must not contain a quote\n");
        return ExitUsage;
    }
    FILE* old = popen(command.c_str(), "r");
    if (old == nullptr) {
        std::fprintf(stderr, "matgo-golden: cannot run \"%s\"\n", a.old.c_str());
        return ExitUsage;
    }
    std::int64_t calls = 0;
    bool differs = false, oldEnded = false;
    char buffer[512];
    MgGameTrace::PlayBlock(
        a.seed, a.games, [&](std::int64_t game, const MgHeadlessTable& table, std::uint64_t hash) {
            // After the first difference the rest of the run is still played, but nothing more is
            // read or compared.
            if (differs) return;
            const std::string mine = traceLine(game, table, hash);
            ++calls;
            if (std::fgets(buffer, sizeof buffer, old) == nullptr) {
                oldEnded = differs = true;
                std::printf("the old build ended before call %" PRId64 ": %s\n", calls,
                            mine.c_str());
                return;
            }
            std::string theirs = buffer;
            // fgets keeps the line end, which traceLine does not have.
            if (!theirs.empty() && theirs.back() == '\n') theirs.pop_back();
            if (theirs == mine) return;
            differs = true;
            std::printf("first difference: seed %" PRIu64 ", game %" PRId64
                        ", turn %d, call %" PRId64 " (%s)\n  old: %s\n  new: %s\n",
                        a.seed, game, table.Context().Turn(), calls, table.LastCall().name,
                        theirs.c_str(), mine.c_str());
        });
    // This build has made its last call; one more line from the other means that it plays longer.
    if (!differs && !oldEnded && std::fgets(buffer, sizeof buffer, old) != nullptr) {
        differs = true;
        std::printf("the old build goes on after call %" PRId64 ": %s", calls, buffer);
    }
    // Stop reading; the old build may still be writing a trace nobody needs.
    const int status = pclose(old);
    // The status counts only when no difference was found. After one, the other program may be cut
    // off while writing and end with an error that says nothing about the games.
    if (!differs && status != 0) {
        std::fprintf(stderr, "matgo-golden: \"%s\" failed\n", a.old.c_str());
        return ExitUsage;
    }
    if (!differs) std::printf("%" PRId64 " calls of %" PRId64 " games match\n", calls, a.games);
    return differs ? ExitDifferent : 0;
}

// Every game of the blocks played again on the kernel; a block's answer is 0 when all agreed.
int kernel(const Args& a) {
    // Uses playBlocks with a flag in place of a hash: 0 for agreement, 1 for a difference. The
    // details go to stderr from inside the worker, since only the flag travels through the pipe.
    const auto differing =
        playBlocks(1, a.blocks, a.games, a.jobs, [](std::uint64_t seed, std::int64_t games) {
            const auto d = MgKernelLockstep::Run(seed, games);
            if (!d) return std::uint64_t{0};
            std::fprintf(stderr,
                         "first difference: seed %" PRIu64 ", game %" PRId64
                         ", turn %d\n"
                         "  engine: %s\n  kernel: %s\n",
                         d->seed, d->game, d->turn, d->engine.c_str(), d->kernel.c_str());
            return std::uint64_t{1};
        });
    if (!differing) {
        std::fprintf(stderr, "matgo-golden: a worker failed\n");
        return ExitDifferent;
    }
    std::int64_t bad = 0;
    for (std::uint64_t d : *differing)
        bad += d != 0;
    std::printf("%" PRId64 " of %" PRId64 " blocks of %" PRId64
                " games differ between the game context and the kernel\n",
                bad, a.blocks, a.games);
    return bad == 0 ? 0 : ExitDifferent;
}

}  // namespace

int main(int argc, char** argv) {
    Args a;
    // Looked at before parse, which would refuse --help as an unknown command. Help that was asked
    // for goes to stdout with status 0, while a usage error goes to stderr.
    if (argc >= 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (const std::string error = parse(argc, argv, a); !error.empty()) {
        std::fprintf(stderr, "matgo-golden: %s\n%s", error.c_str(), kUsage);
        return ExitUsage;
    }
    if (a.command == "record") return record(a);
    if (a.command == "verify") return verify(a);
    if (a.command == "trace") return trace(a);
    if (a.command == "kernel") return kernel(a);
    // parse lets only five commands through, so lockstep is the one left.
    return lockstep(a);
}
