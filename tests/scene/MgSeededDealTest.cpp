/*
 * Checks that a seed alone decides the first deal. The same seed is dealt once by the headless
 * simulator and twice by the full table scene with different voice, sound and speed options. A
 * watcher subscribed to the static events records the cards and the random generator's state, and
 * the two records are compared as text. Each run finishes and drops its watcher before the next
 * begins, so no record mixes two runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MgRandom.h"
#include "events/MgEngineCalls.h"
#include "events/MgEventText.h"
#include "events/MgGameEvent.h"
#include "scene/MgTableScene.h"
#include "sim/MgHeadlessTable.h"
#include "support/MgTableRig.h"
#include "support/MgViewHarness.h"
#include "ui/MgUiTitle.h"

namespace {

// The first deal after a seed, as the NewGame event tells it, and where the rules' stream stands
// when the deal's presentation is reported finished.
struct Dealt {
    std::string cards;
    std::string stream;
};

class DealWatch {
public:
    DealWatch() {
        MgGameEvent::NewGame += Deal::Delegator::Bind<&DealWatch::_onNewGame>(this);
        MgEngineCalls::Called += Calls::Delegator::Bind<&DealWatch::_onCalled>(this);
    }
    // The events are static and outlive the watcher, so its bindings to this object must be
    // removed here.
    ~DealWatch() {
        MgGameEvent::NewGame -= Deal::Delegator::Bind<&DealWatch::_onNewGame>(this);
        MgEngineCalls::Called -= Calls::Delegator::Bind<&DealWatch::_onCalled>(this);
    }
    Dealt seen;

private:
    using Deal = decltype(MgGameEvent::NewGame);
    using Calls = decltype(MgEngineCalls::Called);
    void _onNewGame(const void* s, int first, MgGameEvent::Cards a, MgGameEvent::Cards b,
                    MgGameEvent::Cards c, MgGameEvent::Cards d, MgGameEvent::Cards e,
                    MgGameEvent::Cards f) {
        // Keeps the first deal only; later ones find the text filled.
        if (seen.cards.empty()) MgEventText::Append(seen.cards, s, first, a, b, c, d, e, f);
    }
    void _onCalled(const void*, const char* call, MgEngineCalls::Args) {
        // Only the first StateFinished is recorded. Making a std::string compares the characters
        // rather than the pointers.
        if (!seen.stream.empty() || std::string(call) != "StateFinished") return;
        for (std::uint64_t word : MgRandom::SaveState().s)
            seen.stream += std::to_string(word) + " ";
    }
};

// The table on screen, with options that change what the views draw (voices, sounds, speed).
Dealt DealtOnTheTable(std::uint64_t seed, bool voice, int speed) {
    MgViewHarness::Options options;
    options.seed = seed;
    MgViewHarness h(options);
    h.option.Voice = voice;
    h.option.Sfx = voice;
    h.option.Speed = speed;
    MgTableScene::Options scene = MgTableRig::Options(h);
    const MgTableScene::Views views = MgTableScene::Build(h.Root(), scene);
    // Subscribed before the title is clicked, so the deal that follows cannot be missed.
    DealWatch watch;
    h.RunFor(0.5);
    views.title->OnClick();
    EXPECT_TRUE(h.RunUntil([&] { return !watch.seen.stream.empty(); }, 30.0));
    return watch.seen;
}

Dealt DealtBySimulator(std::uint64_t seed) {
    // Seeded before the table is made, so whatever the table draws from the generator comes after
    // the seed.
    MgRandom::Seed(seed);
    MgHeadlessTable table;
    DealWatch watch;
    table.PlayGame();
    return watch.seen;
}

TEST(MgSeededDeal, ASeedDealsTheSameCardsOnTheTableAndInTheSimulatorWhateverTheViewsDraw) {
    for (std::uint64_t seed : {3u, 11u}) {
        const Dealt simulated = DealtBySimulator(seed);
        // Two empty records would compare equal, so the simulator's must hold something first.
        ASSERT_FALSE(simulated.cards.empty());
        ASSERT_FALSE(simulated.stream.empty());
        for (const Dealt& onTable :
             {DealtOnTheTable(seed, true, 0), DealtOnTheTable(seed, false, 2)}) {
            EXPECT_EQ(onTable.cards, simulated.cards) << seed;
            // Nothing the views did up to the end of the deal drew from the rules' stream.
            EXPECT_EQ(onTable.stream, simulated.stream) << seed;
        }
    }
    // Guards against a deal that ignores the seed, which would pass the comparisons above.
    EXPECT_NE(DealtBySimulator(3).cards, DealtBySimulator(11).cards);
}

}  // namespace
