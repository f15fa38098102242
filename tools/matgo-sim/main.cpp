// matgo-sim: plays complete games without a screen, the whole economy running, and prints what
// happened. With --check it verifies the table's invariants after every engine call; with
// --journal it keeps every game in the data directory's journal, as the game does.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "MgBuildConfig.h"
#include "MgSimProgress.h"
#include "core/MgKeyValueStore.h"
#include "core/MgRandom.h"
#include "engine/MgOpponentLevels.h"
#include "events/MgEvent.h"
#include "platform/MgDataDirectory.h"
#include "platform/MgSqliteJournalStore.h"
#include "platform/MgSqliteKeyValueStore.h"
#include "progress/MgGameJournal.h"
#include "progress/MgRecovery.h"
#include "sim/MgHeadlessTable.h"
#include "sim/MgKernelTable.h"
#include "sim/MgSearchPolicy.h"
#include "sim/MgSimOptions.h"
#include "sim/MgSimSummary.h"
#include "sim/MgTableChecker.h"

namespace {

constexpr int ExitViolations = 1;  // also: games whose record was not saved
constexpr int ExitUsage = 2;
constexpr int ExitInterrupted = 130;  // as a shell reports a program ended by Ctrl-C

// Set by Ctrl-C; the run stops after the game being played and prints what it has.
volatile std::sig_atomic_t interrupted = 0;

void onInterrupt(int) {
    interrupted = 1;
}

using Standing = MgSimSummary::Standing;

void printSummary(const MgTableCounters& c, const Standing& standing, std::uint64_t seed,
                  double seconds, std::int64_t violations, bool checked, bool json,
                  std::optional<MgSimSummary::Shard> shard = std::nullopt) {
    MgSimSummary summary;
    summary.shard = shard;
    summary.counters = c;
    summary.standing = standing;
    summary.seed = seed;
    summary.seconds = seconds;
    summary.violations = violations;
    summary.checked = checked;
    if (!json) return summary.Print(stdout);
    std::printf("%s\n", summary.Json().c_str());
}

// The store of --data-dir: the game's own file in that directory, created when missing.
std::unique_ptr<MgSqliteKeyValueStore> openStore(const std::string& dir, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path path(dir);
    if (fs::exists(path, ec) && !fs::is_directory(path, ec)) {
        error = "--data-dir \"" + dir + "\" is not a directory";
        return nullptr;
    }
    if (!fs::exists(path, ec)) {
        fs::create_directories(path, ec);
        if (ec) {
            error = "cannot create --data-dir \"" + dir + "\": " + ec.message();
            return nullptr;
        }
        fs::permissions(path, fs::perms::owner_all, fs::perm_options::replace, ec);
    }
    auto store = std::make_unique<MgSqliteKeyValueStore>(path / MgDataDirectory::DatabaseFileName);
    if (!store->Refusal().empty()) {
        error = store->Refusal();
        return nullptr;
    }
    if (!store->IsPersistent()) {
        error = "cannot keep records in \"" + store->File().string() + "\"";
        return nullptr;
    }
    return store;
}

void printViolations(const MgTableChecker& checker) {
    for (const auto& v : checker.Violations())
        std::fprintf(stderr,
                     "violation: game %lld, turn %d, after %s: %s\n"
                     "  reproduce: matgo-sim --games %lld --seed %llu --check\n",
                     static_cast<long long>(v.game), v.turn, v.call.c_str(), v.what.c_str(),
                     static_cast<long long>(v.gamesAsked), static_cast<unsigned long long>(v.seed));
    if (checker.NumViolations() > static_cast<std::int64_t>(checker.Violations().size()))
        std::fprintf(
            stderr, "... and %lld more violations\n",
            static_cast<long long>(checker.NumViolations() -
                                   static_cast<std::int64_t>(checker.Violations().size())));
}

// The table a run plays at. By default the rules kernel and the meter alone (MgKernelTable);
// with --check, a searching level (which reads the game context) or --journal (which hears the
// game's engine), the headless table through the game context, whose lists are kept only for
// the checker that compares them with the kernel after every call. Both play the same games.
class SimTable {
public:
    SimTable(const MgSimOptions& options, std::uint64_t seed, MgKeyValueStore* store,
             MgJournalStore* journal) {
        if (!options.check && options.opponent == 0 && options.seat0 == 0 && journal == nullptr) {
            MgKernelTable::Options kernelOptions;
            kernelOptions.store = store;
            _kernel.emplace(kernelOptions);
            return;
        }
        MgHeadlessTable::Options tableOptions;
        tableOptions.store = store;
        _seat0.emplace(static_cast<MgOpponentLevels>(options.seat0));
        _table.emplace(tableOptions, options.seat0 > 0 ? &*_seat0 : nullptr);
        _table->SetOpponentLevel(static_cast<MgOpponentLevels>(options.opponent));
        if (journal != nullptr) {
            _journal.emplace(*journal);
            // A run is never taken up again, so the game in progress is not written after each
            // decision; each finished game goes in with the meter's save that settles it.
            _journal->SetQuiet(true);
        }
        if (!options.check) {
            _table->Context().SetMirror(MgGameContext::MirrorTypes::Off);
            return;
        }
        _checker.emplace(_table->Context(), _table->Meter());
        _checker->SetSeed(seed);
        _table->SetCallHook([this](const char* call) { _checker->AfterCall(call); });
    }

    // The game'th game of the run (from 1).
    void PlayGame(std::int64_t game) {
        if (_kernel) {
            _kernel->PlayGame();
            return;
        }
        if (_checker) _checker->SetGamesAsked(game);
        _table->PlayGame();
        // Lists of handlers replaced during the game are freed between games, as the game
        // does once per frame.
        MgEventReclaim();
    }

    const MgTableCounters& Counters() const {
        return _kernel ? _kernel->Counters() : _table->Counters();
    }
    const MgMeter& Meter() const { return _kernel ? _kernel->Meter() : _table->Meter(); }
    MgRecovery* Recovery() { return _kernel ? _kernel->Recovery() : _table->Recovery(); }

    // The stalls and the checker's violations, which are printed.
    std::int64_t Finish() {
        std::int64_t violations = Counters().stalls;
        if (_checker) {
            _checker->Finish();
            violations += _checker->NumViolations();
            printViolations(*_checker);
        }
        return violations;
    }

private:
    std::optional<MgKernelTable> _kernel;
    std::optional<MgSearchPolicy> _seat0;
    std::optional<MgHeadlessTable> _table;
    std::optional<MgTableChecker> _checker;
    std::optional<MgGameJournal> _journal;
};

// The replay command of a run cut short by Ctrl-C: the games that were played, with every option
// that chose them.
void printReplay(const MgSimOptions& options, std::uint64_t seed, std::int64_t games) {
    std::printf("replay          matgo-sim --games %lld --seed %llu", static_cast<long long>(games),
                static_cast<unsigned long long>(seed));
    if (options.jobs > 0) std::printf(" --jobs %d", options.jobs);
    if (options.shards > 0) std::printf(" --shard %d/%d", options.shard, options.shards);
    if (options.opponent > 0)
        std::printf(" --opponent %s", MgOpponentLevel::Words[options.opponent].data());
    if (options.seat0 > 0) std::printf(" --seat0 %s", MgOpponentLevel::Words[options.seat0].data());
    std::printf("%s%s\n", options.check ? " --check" : "", options.json ? " --json" : "");
}

// --jobs: the games are played in runs of a fixed length, each on a fresh table (records in
// memory) with a seed of its own, so that which worker plays a run changes nothing.
constexpr std::int64_t RunGames = 10000;

std::uint64_t runSeed(std::uint64_t seed, std::int64_t run) {
    return seed + static_cast<std::uint64_t>(run) * 0x9e3779b97f4a7c15ull;
}

// What a worker sends for each run it finished, as bytes through its pipe.
struct RunResult {
    std::int64_t run = 0;
    std::int64_t games = 0;  // asked of the run
    MgTableCounters counters;
    Standing standing;
    std::int64_t violations = 0;
};

// Plays one run into `result`; false when Ctrl-C stopped it before its last game.
bool playRun(std::uint64_t seed, std::int64_t games, const MgSimOptions& options,
             RunResult& result) {
    MgRandom::Seed(seed);
    SimTable table(options, seed, nullptr, nullptr);
    for (std::int64_t i = 0; i < games; ++i) {
        if (interrupted != 0) return false;
        table.PlayGame(i + 1);
    }
    result.counters = table.Counters();
    result.standing = Standing::Of(table.Meter());
    // Each violation names the run's own seed: the run alone replays it, without --jobs.
    result.violations = table.Finish();
    return true;
}

// A worker: the runs first + w, first + w + jobs, ... before the end, until they are done or
// Ctrl-C comes.
[[noreturn]] void work(int w, std::int64_t firstRun, std::int64_t endRun, int jobs,
                       const MgSimOptions& options, std::uint64_t seed, int fd) {
    // A worker stops at the first Ctrl-C, from the terminal or passed on by the parent, and
    // sends only the runs it finished; a second one changes nothing.
    struct sigaction stop {};
    stop.sa_handler = onInterrupt;
    ::sigaction(SIGINT, &stop, nullptr);
    for (std::int64_t run = firstRun + w; run < endRun && interrupted == 0; run += jobs) {
        RunResult result;
        const std::int64_t games = std::min(RunGames, options.games - run * RunGames);
        if (!playRun(runSeed(seed, run), games, options, result)) break;
        result.run = run;
        result.games = games;
        if (::write(fd, &result, sizeof result) != static_cast<ssize_t>(sizeof result)) ::_exit(3);
    }
    ::close(fd);
    std::fflush(nullptr);
    ::_exit(0);
}

// The runs received so far: the ones that follow each other from the first run are added up (in
// the order of their numbers), the others wait for the runs before them. After Ctrl-C only those
// that follow each other count, so that the same seed and --games replay exactly them.
struct RunTotals {
    explicit RunTotals(std::int64_t firstRun) : nextRun(firstRun) {}
    MgTableCounters counters;
    Standing standing{0, 0, 0, 0, 0};
    std::int64_t violations = 0;
    std::int64_t nextRun = 0;
    std::int64_t runsAdded = 0;
    std::int64_t gamesAdded = 0;
    std::int64_t gamesReceived = 0;
    std::map<std::int64_t, RunResult> waiting;

    void Receive(const RunResult& result) {
        gamesReceived += result.games;
        waiting.emplace(result.run, result);
        for (auto it = waiting.begin(); it != waiting.end() && it->first == nextRun;
             it = waiting.erase(it)) {
            const RunResult& r = it->second;
            counters.Add(r.counters);
            standing.Add(r.standing);
            violations += r.violations;
            gamesAdded += r.games;
            ++runsAdded;
            ++nextRun;
        }
    }
};

// The games of runs [first, end).
std::int64_t gamesOfRuns(const MgSimOptions& options, std::int64_t first, std::int64_t end) {
    return std::min(options.games, end * RunGames) - std::min(options.games, first * RunGames);
}

// --jobs, and --shard K/N: the part's runs (all of them without --shard) shared out to workers.
int runJobs(const MgSimOptions& options, std::uint64_t seed) {
    const std::int64_t allRuns = (options.games + RunGames - 1) / RunGames;
    std::int64_t firstRun = 0;
    std::int64_t endRun = allRuns;
    if (options.shards > 0) {
        // Part K of N: the runs from (K-1)R/N up to KR/N, so that the parts differ by a run at
        // most and together hold every run once.
        firstRun = (options.shard - 1) * allRuns / options.shards;
        endRun = options.shard * allRuns / options.shards;
    }
    const std::int64_t runs = endRun - firstRun;
    const int jobs = std::max(options.jobs, 1);
    const std::int64_t partGames = gamesOfRuns(options, firstRun, endRun);
    const auto start = std::chrono::steady_clock::now();
    struct Worker {
        pid_t pid;
        int fd;
        std::size_t got = 0;  // bytes of the result being read
        RunResult result;
    };
    std::vector<Worker> workers;
    for (int w = 0; w < jobs && w < runs; ++w) {
        int fds[2];
        if (::pipe(fds) != 0) {
            std::fprintf(stderr, "matgo-sim: cannot start worker %d\n", w);
            return ExitViolations;
        }
        std::fflush(nullptr);
        const pid_t pid = ::fork();
        if (pid < 0) {
            std::fprintf(stderr, "matgo-sim: cannot start worker %d\n", w);
            return ExitViolations;
        }
        if (pid == 0) {
            ::close(fds[0]);
            for (const Worker& earlier : workers)
                ::close(earlier.fd);
            work(w, firstRun, endRun, jobs, options, seed, fds[1]);
        }
        ::close(fds[1]);
        workers.push_back(Worker{pid, fds[0], 0, RunResult{}});
    }

    RunTotals totals(firstRun);
    MgSimProgress progress(stderr, partGames);
    bool passedOn = false;
    std::size_t open = workers.size();
    std::vector<pollfd> polled(workers.size());
    while (open > 0) {
        if (interrupted != 0 && !passedOn) {
            // Ctrl-C sent to the parent alone still stops the workers.
            for (const Worker& worker : workers)
                ::kill(worker.pid, SIGINT);
            passedOn = true;
        }
        for (std::size_t i = 0; i < workers.size(); ++i)
            polled[i] = {workers[i].fd, POLLIN, 0};
        if (::poll(polled.data(), polled.size(), 250) < 0) continue;  // Ctrl-C, most likely
        for (std::size_t i = 0; i < workers.size(); ++i) {
            Worker& worker = workers[i];
            if (worker.fd < 0 || polled[i].revents == 0) continue;
            auto* bytes = reinterpret_cast<char*>(&worker.result);
            const ssize_t n =
                ::read(worker.fd, bytes + worker.got, sizeof worker.result - worker.got);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                ::close(worker.fd);
                worker.fd = -1;
                --open;
                continue;
            }
            worker.got += static_cast<std::size_t>(n);
            if (worker.got < sizeof worker.result) continue;
            worker.got = 0;
            totals.Receive(worker.result);
            progress.Show(totals.gamesReceived);
        }
    }
    progress.Clear();
    bool failed = false;
    for (const Worker& worker : workers) {
        int status = 0;
        ::waitpid(worker.pid, &status, 0);
        failed = failed || !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (failed || (interrupted == 0 && totals.runsAdded != runs)) {
        std::fprintf(stderr, "matgo-sim: a worker stopped before its games were played\n");
        return ExitViolations;
    }
    printSummary(totals.counters, totals.standing, seed, seconds, totals.violations, options.check,
                 false);
    std::printf("workers         %d, %lld runs of up to %lld games\n",
                static_cast<int>(workers.size()), static_cast<long long>(totals.runsAdded),
                static_cast<long long>(RunGames));
    std::optional<MgSimSummary::Shard> shard;
    if (options.shards > 0) {
        shard = MgSimSummary::Shard{options.shard,    options.shards,   options.games,
                                    totals.runsAdded, options.opponent, options.seat0};
        if (runs > 0)
            std::printf("shard           %d of %d: runs %lld to %lld of %lld (counted from 0)\n",
                        options.shard, options.shards, static_cast<long long>(firstRun),
                        static_cast<long long>(endRun - 1), static_cast<long long>(allRuns));
        else
            std::printf("shard           %d of %d: no run of the %lld falls to this part\n",
                        options.shard, options.shards, static_cast<long long>(allRuns));
    }
    if (interrupted != 0 && options.shards > 0) {
        // A part counts only whole: --merge refuses it, and the part is played again.
        std::printf("interrupted     after %lld of the part's %lld games\n",
                    static_cast<long long>(totals.gamesAdded), static_cast<long long>(partGames));
        printReplay(options, seed, options.games);
    } else if (interrupted != 0) {
        std::printf(
            "interrupted     after %lld of %lld games (the runs finished one after the "
            "other from the first)\n",
            static_cast<long long>(totals.gamesAdded), static_cast<long long>(options.games));
        if (totals.gamesAdded > 0)
            printReplay(options, seed, totals.gamesAdded);
        else
            std::printf("replay          nothing: no run had been finished\n");
    }
    if (options.json)
        printSummary(totals.counters, totals.standing, seed, seconds, totals.violations,
                     options.check, true, shard);
    if (interrupted != 0) return ExitInterrupted;
    return totals.violations == 0 ? 0 : ExitViolations;
}

// The last JSON line of a part's output.
std::string lastJsonLine(std::FILE* file) {
    std::string last, line;
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) {
        if (c != '\n') {
            line += static_cast<char>(c);
            continue;
        }
        if (!line.empty() && line.front() == '{') last = line;
        line.clear();
    }
    if (!line.empty() && line.front() == '{') last = line;
    return last;
}

// --merge: the parts' figures added up into the summary the whole run prints, provided they are
// the parts of one run, each once and whole.
int runMerge(const MgSimOptions& options) {
    std::vector<MgSimSummary> parts;
    for (const std::string& name : options.merge) {
        std::FILE* file = std::fopen(name.c_str(), "r");
        if (file == nullptr) {
            std::fprintf(stderr, "matgo-sim: --merge: cannot read \"%s\"\n", name.c_str());
            return ExitUsage;
        }
        const std::string line = lastJsonLine(file);
        std::fclose(file);
        std::string error;
        auto part = MgSimSummary::FromShardJson(line, error);
        if (!part) {
            std::fprintf(stderr, "matgo-sim: --merge: \"%s\": %s\n", name.c_str(), error.c_str());
            return ExitUsage;
        }
        parts.push_back(*part);
    }
    const MgSimSummary& first = parts.front();
    const MgSimSummary::Shard& of = *first.shard;
    std::vector<bool> have(static_cast<std::size_t>(std::max(of.count, 0)) + 1, false);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const MgSimSummary& part = parts[i];
        const MgSimSummary::Shard& p = *part.shard;
        const char* name = options.merge[i].c_str();
        if (part.seed != first.seed || p.count != of.count || p.games != of.games ||
            p.opponent != of.opponent || p.seat0 != of.seat0 || part.checked != first.checked) {
            std::fprintf(stderr,
                         "matgo-sim: --merge: \"%s\" is a part of another run (its seed, "
                         "games, parts, levels or --check differ from \"%s\")\n",
                         name, options.merge[0].c_str());
            return ExitUsage;
        }
        if (p.index < 1 || p.index > p.count || have[static_cast<std::size_t>(p.index)]) {
            std::fprintf(stderr, "matgo-sim: --merge: part %d of %d is given twice or is none\n",
                         p.index, p.count);
            return ExitUsage;
        }
        have[static_cast<std::size_t>(p.index)] = true;
        const std::int64_t allRuns = (p.games + RunGames - 1) / RunGames;
        const std::int64_t runs = p.index * allRuns / p.count - (p.index - 1) * allRuns / p.count;
        if (p.runs != runs) {
            std::fprintf(stderr,
                         "matgo-sim: --merge: \"%s\": part %d of %d played %lld of its %lld "
                         "runs; play it again\n",
                         name, p.index, p.count, static_cast<long long>(p.runs),
                         static_cast<long long>(runs));
            return ExitUsage;
        }
    }
    for (int k = 1; k <= of.count; ++k) {
        if (have[static_cast<std::size_t>(k)]) continue;
        std::fprintf(stderr, "matgo-sim: --merge: part %d of %d is missing\n", k, of.count);
        return ExitUsage;
    }

    MgTableCounters counters;
    Standing standing{0, 0, 0, 0, 0};
    std::int64_t violations = 0;
    double seconds = 0.0;
    for (const MgSimSummary& part : parts) {
        counters.Add(part.counters);
        standing.Add(part.standing);
        violations += part.violations;
        seconds += part.seconds;
    }
    std::printf("seed            %llu\n", static_cast<unsigned long long>(first.seed));
    printSummary(counters, standing, first.seed, seconds, violations, first.checked, false);
    std::printf(
        "parts           %d merged, %d runs of up to %lld games (seconds: the parts' sum)\n",
        of.count, standing.runs, static_cast<long long>(RunGames));
    if (options.json)
        printSummary(counters, standing, first.seed, seconds, violations, first.checked, true);
    return violations == 0 ? 0 : ExitViolations;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    MgSimOptions options;
    if (const std::string error = MgSimOptions::Parse(args, options); !error.empty()) {
        std::fprintf(stderr, "matgo-sim: %s\n%s", error.c_str(), MgSimOptions::Usage());
        return ExitUsage;
    }
    if (options.help) {
        std::fputs(MgSimOptions::Usage(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("matgo-sim %s\n", MgBuildConfig::VersionLabel);
        return 0;
    }

    if (!options.merge.empty()) return runMerge(options);

    // A full file system or a file-size limit fails the write; it must not end the run.
    ::signal(SIGXFSZ, SIG_IGN);
    std::unique_ptr<MgSqliteKeyValueStore> store;
    if (!options.dataDir.empty()) {
        std::string error;
        store = openStore(options.dataDir, error);
        if (!store) {
            std::fprintf(stderr, "matgo-sim: %s\n", error.c_str());
            return ExitUsage;
        }
    }

    // The journal of --journal, in the records' file; a file of a newer layout is not touched,
    // nor is a game the game left unfinished there, which the game takes up at its next start.
    std::unique_ptr<MgSqliteJournalStore> journal;
    if (options.journal) {
        journal = std::make_unique<MgSqliteJournalStore>(*store);
        std::string refusal = journal->Refusal();
        if (refusal.empty() && !journal->InProgress().empty())
            refusal = store->File().string() +
                      " holds a game left unfinished, which matgo takes up at its next start: "
                      "play it on first, or give matgo-sim a data directory of its own";
        if (!refusal.empty()) {
            std::fprintf(stderr, "matgo-sim: %s\n", refusal.c_str());
            return ExitUsage;
        }
    }

    const std::uint64_t seed = options.seed.value_or(MgRandom::EntropySeed());
    MgRandom::Seed(seed);
    // First, and at once: a run cut short can still be replayed.
    std::printf("seed            %llu\n", static_cast<unsigned long long>(seed));
    std::fflush(stdout);

    // Ctrl-C ends the run between two games (with --jobs, the runs of the workers that were
    // finished); a second Ctrl-C ends it at once.
    struct sigaction stop {};
    stop.sa_handler = onInterrupt;
    stop.sa_flags = SA_RESETHAND;
    ::sigaction(SIGINT, &stop, nullptr);
    if (options.jobs > 0 || options.shards > 0) return runJobs(options, seed);

    // A record of --data-dir that could not be used is reset as the game resets it, and said.
    auto sayReset = [&store](const void* sender, MgRecovery::Types type, const std::string& why) {
        const auto* keeper = static_cast<const MgRecovery*>(sender);
        const std::string kept = keeper != nullptr ? keeper->KeptAside(type) : std::string();
        std::fprintf(stderr,
                     "matgo-sim: warning: the saved %s in %s could not be used (%s); %s, and the "
                     "run starts from the defaults\n",
                     type == MgRecovery::Types::Meter ? "progress" : "options",
                     store->File().c_str(), why.c_str(),
                     kept.empty() ? "it could not be kept aside"
                                  : ("it is kept aside as \"" + kept + "\"").c_str());
    };
    using Resets = decltype(MgRecovery::RecordReset);
    if (store) MgRecovery::RecordReset += Resets::Delegator::Callable(&sayReset);
    SimTable table(options, seed, store.get(), journal.get());
    if (store) MgRecovery::RecordReset -= Resets::Delegator::Callable(&sayReset);
    const MgRecovery* recovery = table.Recovery();
    bool failing = false;
    MgSimProgress progress(stderr, options.games);
    std::int64_t asked = 0;
    const auto start = std::chrono::steady_clock::now();
    for (std::int64_t i = 0; i < options.games && interrupted == 0; ++i) {
        asked = i + 1;
        const std::int64_t failedSaves = recovery->NumFailedSaves();
        table.PlayGame(asked);
        // Said when saving starts to fail, not again for every game while it goes on failing.
        if (store && recovery->NumFailedSaves() != failedSaves && !failing)
            std::fprintf(stderr,
                         "matgo-sim: game %lld: the record could not be saved in %s (%s); "
                         "playing on from memory, each later save tries again\n",
                         static_cast<long long>(i), store->File().c_str(),
                         recovery->LastSaveError().c_str());
        failing = recovery->LastSaveFailed();
        progress.Played(asked);
    }
    progress.Clear();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    const MgTableCounters& counters = table.Counters();
    const std::int64_t violations = table.Finish();

    printSummary(counters, Standing::Of(table.Meter()), seed, seconds, violations, options.check,
                 false);
    if (interrupted != 0) {
        std::printf("interrupted     after %lld of %lld games\n", static_cast<long long>(asked),
                    static_cast<long long>(options.games));
        printReplay(options, seed, asked);
        if (store)
            std::printf(
                "                (that run started from the records in --data-dir, "
                "which have moved on)\n");
    }
    if (options.json)
        printSummary(counters, Standing::Of(table.Meter()), seed, seconds, violations,
                     options.check, true);
    if (counters.unsavedGames > 0)
        std::fprintf(
            stderr, "matgo-sim: %lld of %lld games ended without their record saved in %s\n",
            static_cast<long long>(counters.unsavedGames), static_cast<long long>(options.games),
            store ? store->File().c_str() : "memory");
    if (interrupted != 0) return ExitInterrupted;
    return violations == 0 && counters.unsavedGames == 0 ? 0 : ExitViolations;
}
