#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/MgMemoryKeyValueStore.h"
#include "engine/MgCardAttribs.h"
#include "engine/MgGameContext.h"
#include "events/MgEngineCalls.h"
#include "platform/MgRect.h"
#include "platform/MgRuntime.h"
#include "platform/headless/MgHeadlessBackend.h"
#include "progress/MgMeter.h"
#include "progress/MgOption.h"
#include "progress/MgRecovery.h"
#include "sim/MgEngines.h"
#include "subgame/MgSubGameContext.h"

class MgNode;

// The one harness of the view tests. It holds:
//   - the headless backend on the jump clock (a frame lasts until the next timed wake-up, so
//     a sequence's waits land exactly) and the runtime on it;
//   - the real engines, built in the bootstrap's order on an in-memory store, with the records
//     loaded; the next deal may be rigged card by card;
//   - a journal of every engine event and every engine call, stamped with game time;
//   - pointer injection: a tap at a canvas point or on a node.
// When it goes it checks that the engine ignored no call: a view that calls the engine when
// the call does not apply is a fault even when nothing shows it.
class MgViewHarness {
public:
    struct Options {
        // The screen: a phone of 1080 x 1920 pixels by default.
        int width = 1080;
        int height = 1920;
        float dpi = 420.0f;
        // The whole screen when not given.
        std::optional<MgRect> safeArea;
        std::uint64_t seed = 1;
        // Ignored calls the test expects (a test of a guard that makes one on purpose).
        int ignoredCalls = 0;
    };

    // One line of the journal.
    struct Entry {
        double time = 0.0;
        bool call = false;    // an engine call; else an engine event
        std::string name;     // "TakeCards", "SubGame.PickCard", "NewGame"
        std::string args;     // the arguments as text, each after a space
        bool nested = false;  // a call made inside another engine call (the computer's play)
        // "12.350 call TakeCards", "0.000 event TurnStarted 0 0".
        std::string Line() const;
    };

    MgViewHarness();
    explicit MgViewHarness(const Options& options);
    ~MgViewHarness();
    MgViewHarness(const MgViewHarness&) = delete;
    MgViewHarness& operator=(const MgViewHarness&) = delete;

    MgNode& Root() { return runtime.Root(); }
    double Now() const;

    // --- The clock --------------------------------------------------------------------------
    // One frame, as long as the jump clock makes it (or `dt` seconds).
    void Frame(std::optional<double> dt = std::nullopt);
    // Frames until `seconds` of game time have passed; the last frame ends exactly then.
    void RunFor(double seconds);
    // Frames until done() holds after a frame, for at most maxSeconds of game time.
    template <typename Done>
    bool RunUntil(Done done, double maxSeconds) {
        const double end = Now() + maxSeconds;
        while (!done()) {
            if (Now() >= end) return false;
            _frameUntil(end);
        }
        return true;
    }

    // --- The engines --------------------------------------------------------------------------
    // The next deal (NewGame, whoever calls it) deals these cards: the eight floor cards, the
    // first seat's ten, the other's ten, then the deck from its top; the rest in order.
    void RigNextDeal(const std::vector<int>& floor, const std::vector<int>& firstHand,
                     const std::vector<int>& otherHand, const std::vector<int>& deckTop = {},
                     int first = 0);

    // --- The journal ------------------------------------------------------------------------
    const std::vector<Entry>& Journal() const { return _journal; }
    void ClearJournal() { _journal.clear(); }
    std::vector<std::string> Lines() const;
    // The names of the engine calls, in order; with nested ones (the computer's) only if asked.
    std::vector<std::string> Calls(bool withNested = false) const;
    // The names of the engine events, in order.
    std::vector<std::string> Events() const;
    // The time of the n-th (from 0) call or event of that name; none when there are fewer.
    std::optional<double> TimeOf(std::string_view name, int n = 0) const;

    // --- Pointer input ------------------------------------------------------------------------
    // Press in one frame and release in the next, each frame 1/60 s long.
    void TapAt(float x, float y);
    // A tap at the centre of the node's hit rectangle; false (and nothing tapped) when the
    // node would not get it: no hit rectangle, inactive, or covered by another node.
    bool Tap(const MgNode& node);

    // Built in this order, dropped in the reverse one.
    MgHeadlessBackend backend;
    MgRuntime runtime;
    MgMemoryKeyValueStore store;
    // The engines as the game builds them, with the records loaded; each also by its own name.
    MgEngines engines{store};
    MgCardAttribs& attribs = engines.attribs;
    MgGameContext& game = engines.game;
    MgSubGameContext& subGame = engines.subGame;
    MgMeter& meter = engines.meter;
    MgOption& option = engines.option;
    MgRecovery& recovery = *engines.recovery;

private:
    struct Listeners;

    void _frameUntil(double end);
    void _onCalled(const void* engine, const char* name, MgEngineCalls::Args args);
    void _record(bool call, const char* name, std::string args, bool nested);

    Options _options;
    std::vector<Entry> _journal;
    std::unique_ptr<Listeners> _listeners;
};
