// The statistics screen and the list of past games over a journal of 100,000 games in matgo.db,
// on the headless backend at the phone's, the tablet's and two landscape sizes. The opening is
// what the player waits for after the tap: the journal read and counted, the figures written,
// the four charts painted, and the first frame of the open screen (its draw list built). The
// list's frames are those of scrolling it with the keys: a row a frame, a page a frame, and
// three rows a frame as the wheel does, each reading on from the journal as it goes down;
// the slowest frame is reported, as the one a player would see stutter.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "core/MgMemoryKeyValueStore.h"
#include "platform/MgApplication.h"
#include "platform/MgInputEvent.h"
#include "platform/MgKeys.h"
#include "platform/MgRuntime.h"
#include "platform/MgScreen.h"
#include "platform/MgSqliteJournalStore.h"
#include "platform/headless/MgHeadlessBackend.h"
#include "progress/MgGameHistory.h"
#include "progress/MgGameStats.h"
#include "scene/MgTableScene.h"
#include "support/MgBenchJournal.h"
#include "ui/MgUiHistory.h"
#include "ui/MgUiStatistics.h"

namespace {

constexpr std::int64_t kGames = 100000;
constexpr double kFrame = 1.0 / 60.0;

MgBenchJournal& journal() {
    static MgBenchJournal made(kGames);
    return made;
}

constexpr std::pair<int, int> kScreens[] = {{540, 960}, {1200, 1600}, {1920, 1080}, {1366, 768}};

MgHeadlessBackend& sized(MgHeadlessBackend& backend, int screen) {
    MgScreenInfo info;
    info.width = kScreens[screen].first;
    info.height = kScreens[screen].second;
    info.safeArea = MgRect{0, 0, static_cast<float>(info.width), static_cast<float>(info.height)};
    backend.SetScreen(info);
    backend.SetClock(MgHeadlessBackend::ClockTypes::Jump);
    return backend;
}

// The table scene with its statistics reading the journal, drawing every frame.
struct Screen {
    MgHeadlessBackend backend;
    MgRuntime runtime;
    MgMemoryKeyValueStore store;
    MgTableScene::Views views;

    explicit Screen(int screen) : runtime(sized(backend, screen)) {
        MgApplication::SetUrlOpener([](const std::string&) { return true; });
        MgTableScene::Options options;
        options.store = &store;
        options.warmUp = false;
        views = MgTableScene::Build(runtime.Root(), options);
        views.statistics->store = journal().store.get();
        runtime.SetDrawing(true);
        for (int k = 0; k < 30; ++k)
            runtime.Frame(kFrame);
    }
    ~Screen() { MgApplication::SetUrlOpener(nullptr); }
    void Frames(int n) {
        for (int k = 0; k < n; ++k)
            runtime.Frame(kFrame);
    }
    void Key(MgKeyTypes key) {
        MgInputEvent e;
        e.type = MgInputEvent::Types::Key;
        e.key = key;
        runtime.Inject(e);
    }
};

std::string label(int screen) {
    return std::to_string(kScreens[screen].first) + "x" + std::to_string(kScreens[screen].second);
}

// The resident size now, in kilobytes (0 where /proc cannot tell).
long residentKilobytes() {
    long pages = 0, resident = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

double millisecondsSince(std::chrono::steady_clock::time_point from) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from)
        .count();
}

// Reading and counting alone: the part of the opening that grows with the journal.
void BM_StatsCount(benchmark::State& state) {
    MgBenchJournal& j = journal();
    for (auto _ : state) {
        MgGameHistory history(*j.store);
        benchmark::DoNotOptimize(MgGameStats::FromHistory(history));
    }
    state.counters["games"] = static_cast<double>(kGames);
    state.counters["bytes/game"] = j.bytesPerGame;
}
BENCHMARK(BM_StatsCount)->Unit(benchmark::kMillisecond);

// The tap on 통계 to the first frame of the open screen, each opening on a closed screen.
void BM_StatsOpen(benchmark::State& state) {
    const int screen = static_cast<int>(state.range(0));
    journal();
    Screen s(screen);
    double slowest = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        s.views.statistics->Open();
        s.runtime.Frame(kFrame);
        slowest = std::max(slowest, millisecondsSince(start));
        state.PauseTiming();
        s.views.statistics->OnClickClose();
        s.Frames(90);
        state.ResumeTiming();
    }
    if (s.views.statistics->Stats().all.games == 0) state.SkipWithError("no games counted");
    state.counters["slowest_ms"] = slowest;
    state.SetLabel(label(screen));
}
BENCHMARK(BM_StatsOpen)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(20);

// Frames of the list of past games moving down with a key held: a row (Down), a page (Right),
// or three rows (the wheel) a frame, from the newest game on.
void BM_HistoryScroll(benchmark::State& state) {
    const int screen = static_cast<int>(state.range(0));
    const int how = static_cast<int>(state.range(1));
    journal();
    Screen s(screen);
    s.views.statistics->Open();
    s.views.history->store = journal().store.get();
    s.views.history->Open();
    s.Frames(60);
    double slowest = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        if (how == 2) {
            MgInputEvent wheel;
            wheel.type = MgInputEvent::Types::Wheel;
            wheel.y = -1;
            s.runtime.Inject(wheel);
        } else {
            s.Key(how == 0 ? MgKeyTypes::Down : MgKeyTypes::Right);
        }
        const auto start = std::chrono::steady_clock::now();
        s.runtime.Frame(kFrame);
        slowest = std::max(slowest, millisecondsSince(start));
        ++frames;
    }
    if (s.views.history->First() == 0) state.SkipWithError("the list did not move");
    state.counters["slowest_ms"] = slowest;
    state.counters["rows_down"] = s.views.history->First();
    state.counters["rows_read"] = static_cast<double>(s.views.history->Games().size());
    state.SetLabel(label(screen) + (how == 0 ? " row" : how == 1 ? " page" : " wheel"));
}
BENCHMARK(BM_HistoryScroll)
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1, 2}})
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(2000);

// Page after page from the newest game to the oldest: every frame of the whole journal, and the
// memory the list holds at its end (the growth of the resident size).
void BM_HistoryToTheOldest(benchmark::State& state) {
    journal();
    Screen s(0);
    s.views.statistics->Open();
    s.views.history->store = journal().store.get();
    s.views.history->Open();
    s.Frames(60);
    const long before = residentKilobytes();
    double slowest = 0;
    for (auto _ : state) {
        while (s.views.history->First() + MgUiHistory::Rows < kGames) {
            s.Key(MgKeyTypes::Right);
            const auto start = std::chrono::steady_clock::now();
            s.runtime.Frame(kFrame);
            slowest = std::max(slowest, millisecondsSince(start));
        }
    }
    state.counters["slowest_ms"] = slowest;
    state.counters["rows_read"] = static_cast<double>(s.views.history->Games().size());
    state.counters["MB_held"] = static_cast<double>(residentKilobytes() - before) / 1024.0;
}
BENCHMARK(BM_HistoryToTheOldest)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
