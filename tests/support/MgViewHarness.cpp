/*
 * Drives one test's screen on simulated time and writes down what the engines do. Events come in
 * through one listener slot each and calls through the MgEngineCalls::Called hook; both end in
 * _record, and the query methods only read the list it builds. Game time moves when a frame runs,
 * so RunFor and RunUntil loop over _frameUntil. The hook is shared by the whole program, so the
 * harness must leave it before it is destroyed.
 */
#include "support/MgViewHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/MgRandom.h"
#include "engine/MgGameContextRig.h"
#include "events/MgEventText.h"
#include "events/MgGameEventNames.h"
#include "platform/MgNode.h"
#include "platform/MgPointerRouter.h"
#include "platform/MgTime.h"

namespace {

constexpr double kTapFrame = 1.0 / 60.0;

// Called while `runtime` is being initialised, so screen, clock and seed are set before the
// runtime and the engines, which are declared after the backend. It reads the constructor's
// parameter because _options, declared later, does not exist yet.
MgHeadlessBackend& jumping(MgHeadlessBackend& backend, const MgViewHarness::Options& options) {
    MgScreenInfo screen;
    screen.width = options.width;
    screen.height = options.height;
    screen.dpi = options.dpi;
    screen.safeArea = options.safeArea.value_or(
        MgRect{0, 0, static_cast<float>(options.width), static_cast<float>(options.height)});
    backend.SetScreen(screen);
    backend.SetClock(MgHeadlessBackend::ClockTypes::Jump);
    // The seed goes before any engine exists, so that the first deal is the seed's.
    MgRandom::Seed(options.seed);
    return backend;
}

}  // namespace

// One handler per catalogue event, each an object of its own (its identity for unsubscribing).
struct MgViewHarness::Listeners {
    struct Base {
        virtual ~Base() = default;
    };
    template <typename... Args>
    struct Slot final : Base {
        Slot(MgViewHarness& h, MgEvent<Args...>& e, const char* n) : harness(h), event(e), name(n) {
            event += MgEvent<Args...>::Delegator::Callable(this);
        }
        ~Slot() override { event -= MgEvent<Args...>::Delegator::Callable(this); }
        void operator()(Args... args) {
            std::string text;
            MgEventText::Append(text, args...);
            // Events are recorded as not nested even when a nested call raises them; only calls
            // carry that mark.
            harness._record(false, name, std::move(text), false);
        }
        MgViewHarness& harness;
        MgEvent<Args...>& event;
        const char* name;
    };
    template <typename... Args>
    void Add(MgViewHarness& harness, MgEvent<Args...>& event, const char* name) {
        slots.push_back(std::make_unique<Slot<Args...>>(harness, event, name));
    }
    // A slot subscribes with its own address, so it must not move: when the vector grows, only the
    // pointers do. Base's virtual destructor lets clearing the vector unsubscribe slots of every
    // event type.
    std::vector<std::unique_ptr<Base>> slots;
};

std::string MgViewHarness::Entry::Line() const {
    char stamp[32];
    std::snprintf(stamp, sizeof(stamp), "%.3f", time);
    return std::string(stamp) + (call ? " call " : " event ") + name + args;
}

MgViewHarness::MgViewHarness() : MgViewHarness(Options{}) {}

MgViewHarness::MgViewHarness(const Options& options)
    : runtime(jumping(backend, options)),
      _options(options),
      _listeners(std::make_unique<Listeners>()) {
    // The engines are already built here, so events raised during their construction are not in
    // the journal.
    MgGameEventForEach(
        [this](auto& event, const char* name) { _listeners->Add(*this, event, name); });
    MgEngineCalls::Called +=
        decltype(MgEngineCalls::Called)::Delegator::Bind<&MgViewHarness::_onCalled>(this);
    // No test looks at a frame between its screenshots: the picture is built when one is taken.
    runtime.SetDrawing(false);
    // The first frame has no length; after it the clock runs.
    runtime.Frame();
}

MgViewHarness::~MgViewHarness() {
    MgEngineCalls::Called -=
        decltype(MgEngineCalls::Called)::Delegator::Bind<&MgViewHarness::_onCalled>(this);
    _listeners.reset();
    // The match is exact: with ignoredCalls at 1, none ignored fails just as two do.
    EXPECT_EQ(game.NumIgnoredCalls(), _options.ignoredCalls)
        << "the engine ignored a call of the views";
    EXPECT_EQ(subGame.NumIgnoredCalls(), 0) << "the duel ignored a call of the views";
}

double MgViewHarness::Now() const {
    return MgTime::TimeExact();
}

void MgViewHarness::Frame(std::optional<double> dt) {
    runtime.Frame(dt);
}

// The end is fixed before the first frame, so rounding in the steps does not add up. Zero or
// negative seconds run no frame.
void MgViewHarness::RunFor(double seconds) {
    const double end = Now() + seconds;
    while (Now() < end)
        _frameUntil(end);
}

void MgViewHarness::_frameUntil(double end) {
    // The jump clock's frame, cut short so that no frame runs past `end`.
    const double wake = runtime.Sequencer().NextWakeTime();
    // A wake-up already due gives a frame of zero length, and with no finite wake-up the step is
    // 1/60 s. At 2.0 with a wake-up at 2.3 and `end` at 2.1, the step of 0.3 is cut to 0.1.
    double step = std::isfinite(wake) ? std::max(0.0, wake - Now()) : kTapFrame;
    step = std::min(step, end - Now());
    runtime.Frame(std::max(step, 0.0));
}

void MgViewHarness::RigNextDeal(const std::vector<int>& floor, const std::vector<int>& firstHand,
                                const std::vector<int>& otherHand, const std::vector<int>& deckTop,
                                int first) {
    MgGameContextTestAccess::SetFirst(game, first);
    MgGameContextTestAccess::SetDeck(game, RigDeck(floor, firstHand, otherHand, deckTop));
}

void MgViewHarness::_onCalled(const void*, const char* name, MgEngineCalls::Args args) {
    std::string text;
    // Arguments 0 and 3 become " 0 3", and no arguments leave the text empty, so Line can join it
    // straight to the name.
    for (std::int64_t a : args)
        text += " " + std::to_string(a);
    _record(true, name, std::move(text), MgEngineCalls::Nested());
}

void MgViewHarness::_record(bool call, const char* name, std::string args, bool nested) {
    _journal.push_back(Entry{Now(), call, name, std::move(args), nested});
}

std::vector<std::string> MgViewHarness::Lines() const {
    std::vector<std::string> lines;
    for (const Entry& e : _journal)
        lines.push_back(e.Line());
    return lines;
}

std::vector<std::string> MgViewHarness::Calls(bool withNested) const {
    std::vector<std::string> calls;
    for (const Entry& e : _journal)
        if (e.call && (withNested || !e.nested)) calls.push_back(e.name);
    return calls;
}

std::vector<std::string> MgViewHarness::Events() const {
    std::vector<std::string> events;
    for (const Entry& e : _journal)
        if (!e.call) events.push_back(e.name);
    return events;
}

std::optional<double> MgViewHarness::TimeOf(std::string_view name, int n) const {
    // n counts down only on a matching name: with n = 1 the first match lowers it to 0 and the
    // second returns. Nested calls count too.
    for (const Entry& e : _journal)
        if (e.name == name && n-- == 0) return e.time;
    return std::nullopt;
}

void MgViewHarness::TapAt(float x, float y) {
    MgInputEvent down;
    down.type = MgInputEvent::Types::PointerDown;
    down.x = x;
    down.y = y;
    runtime.Inject(down);
    // The length is given because a jump-clock frame would last until the next wake-up and stretch
    // the press.
    runtime.Frame(kTapFrame);
    MgInputEvent up = down;
    up.type = MgInputEvent::Types::PointerUp;
    runtime.Inject(up);
    runtime.Frame(kTapFrame);
}

bool MgViewHarness::Tap(const MgNode& node) {
    if (!node.HitRect() || !node.ActiveInHierarchy()) return false;
    const MgRect& r = *node.HitRect();
    float x = 0, y = 0;
    node.WorldTransform().Apply(r.x + r.width * 0.5f, r.y + r.height * 0.5f, x, y);
    const MgNode* hit = MgPointerRouter::HitNode(runtime.Root(), x, y);
    // A hit on a descendant counts as the node's own, such as a label inside a button.
    if (hit == nullptr || (hit != &node && !node.IsAncestorOf(*hit))) return false;
    TapAt(x, y);
    return true;
}
