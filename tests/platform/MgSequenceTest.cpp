/*
 * Coroutine sequences are run on a headless runtime with a virtual clock, and the tests check when
 * each one resumes. A scripted view logs a named step, with the game time, at each point its
 * sequences reach and at each of its updates. The tests start a sequence, advance frames by hand
 * or with RunFor, then compare the log or the sequencer's running count. Clearing the log between
 * phases matters, since the fixture's own first frame and every later update also write to it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/MgNode.h"
#include "platform/MgRuntime.h"
#include "platform/MgTime.h"
#include "platform/MgTween.h"
#include "platform/MgUtilsWait.h"
#include "platform/MgView.h"
#include "platform/headless/MgHeadlessBackend.h"

namespace {

// steps[i] and times[i] describe the same moment because mark() appends to both. A test that reads
// times must therefore clear both lists together; clearing steps alone shifts the pairing.
class Scripted : public MgView {
public:
    std::vector<std::string> steps;
    std::vector<double> times;
    // Kept in the view so that a running sequence can stop itself. It is assigned only once
    // StartSequence returns, so a sequence may use it after its first wait but not before.
    MgSequenceHandle handle;

    void mark(std::string step) {
        steps.push_back(std::move(step));
        times.push_back(MgTime::TimeExact());
    }

    MgSequence waits(float a, float b) {
        mark("begin");
        co_await MgUtils::WaitForSeconds(a);
        mark("after a");
        co_await MgUtils::WaitForSeconds(b);
        mark("after b");
    }

    // The log shows where each kind of wait falls within a frame: the next-frame wait resumes
    // before OnUpdate, the end-of-frame wait after it. The second end-of-frame wait is reached at
    // the end of a frame, so it has to last until the end of the following one.
    MgSequence frames() {
        mark("begin");
        co_await MgUtils::WaitForNextFrame();
        mark("next frame");
        co_await MgUtils::WaitForEndOfFrame();
        mark("end of frame");
        co_await MgUtils::WaitForEndOfFrame();
        mark("end of next frame");
    }

    // The tween lasts 0.5 s but the wait only 0.1 s, so a stop at the first wait leaves the tween
    // unfinished.
    MgSequence tweenThenMore(MgNode& node) {
        MgTween::Move(node, {100, 0, 0}, 0.5f);
        co_await MgUtils::WaitForSeconds(0.1f);
        mark("never");
    }

    MgSequence stopsItself() {
        mark("begin");
        co_await MgUtils::WaitForSeconds(0.1f);
        StopSequence(handle);
        mark("rest of the step");
        co_await MgUtils::WaitForSeconds(0.1f);
        mark("never");
    }

    // With depth 0, run 0 stops itself, starts run 1, and is dropped at the wait below, so "end 0"
    // is not logged. Run 2 skips the branch and is the one that reaches its end.
    MgSequence restarts(int depth) {
        mark("run " + std::to_string(depth));
        co_await MgUtils::WaitForSeconds(0.1f);
        // A view that restarts its sequence stops the running one first: here, itself.
        if (depth < 2) {
            StopSequence(handle);
            handle = StartSequence(restarts(depth + 1));
        }
        co_await MgUtils::WaitForSeconds(0.1f);
        mark("end " + std::to_string(depth));
    }

protected:
    // Marks the view update in the log, which lets tests tell whether a step came before or after
    // it in the same frame.
    void OnUpdate() override { mark("update"); }
};

class Sequences : public ::testing::Test {
protected:
    Sequences() {
        backend.SetClock(MgHeadlessBackend::ClockTypes::Jump);
        runtime.Frame();
    }
    // Declaration order matters: the runtime is built on the backend, and the view lives in the
    // runtime's node tree.
    MgHeadlessBackend backend;
    MgRuntime runtime{backend};
    Scripted& view = runtime.Root().CreateChild("v").AddPart<Scripted>();
};

TEST_F(Sequences, StartingRunsAtOnceToTheFirstWaitThenResumesOnGameTime) {
    runtime.Frame();
    view.steps.clear();
    view.times.clear();
    const double t0 = MgTime::TimeExact();
    view.handle = view.StartSequence(view.waits(0.2f, 0.14f));
    EXPECT_EQ(view.steps, (std::vector<std::string>{"begin"}));
    EXPECT_TRUE(view.handle.IsRunning());
    view.steps.clear();
    view.times.clear();
    runtime.Frame();  // jumps to the wake-up
    runtime.Frame();
    // Each frame logs the resumed step and then an update, so two frames give "after a", "update",
    // "after b", "update". That is why indexes 0 and 2 are checked.
    ASSERT_GE(view.steps.size(), 4u);
    EXPECT_EQ(view.steps[0], "after a");  // sequences resume before the views update
    EXPECT_NEAR(view.times[0] - t0, 0.2, 1e-6);
    EXPECT_EQ(view.steps[2], "after b");
    EXPECT_NEAR(view.times[2] - t0, 0.34, 1e-6);
    EXPECT_FALSE(view.handle.IsRunning());
}

TEST_F(Sequences, OnAFixedStepAWaitResumesInTheFirstFrameAfterItsTime) {
    backend.SetClock(MgHeadlessBackend::ClockTypes::Step);
    const double t0 = MgTime::TimeExact();
    view.handle = view.StartSequence(view.waits(0.05f, 0.0f));
    auto has = [&](const char* step) {
        return std::find(view.steps.begin(), view.steps.end(), step) != view.steps.end();
    };
    int frames = 0;
    // The limit of 10 frames turns a wait that never resumes into a failed check instead of an
    // endless loop.
    while (!has("after a") && frames < 10) {
        runtime.Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 3);  // 3/60 s is the first frame at or past 0.05 s
    EXPECT_GE(MgTime::TimeExact() - t0, 0.05 - 1e-9);
    // A wait of zero seconds still gives up the frame.
    EXPECT_FALSE(has("after b"));
    runtime.Frame();
    EXPECT_TRUE(has("after b"));
}

TEST_F(Sequences, OnA60HzClockEveryWaitTakesTheFramesItNames) {
    // The choreography's waits are written as decimals and kept as floats, whose rounding
    // (0.1f is 0.1 + 1.5e-9) must not cost the frame on which the decimal time falls.
    backend.SetClock(MgHeadlessBackend::ClockTypes::Step);
    // Well into a game, where the clock is a long sum of frame steps.
    for (int i = 0; i < 5000; ++i)
        runtime.Frame();
    // Each count is the seconds times 60, rounded up: 0.14 s is 8.4 steps, so 9 frames, and 0.017
    // s is 1.02 steps, so 2. Whole results such as 0.1 s must stay at 6, not slip to 7.
    const struct {
        float seconds;
        int frames;
    } cases[] = {{0.05f, 3}, {0.1f, 6},  {0.14f, 9},  {0.2f, 12}, {0.25f, 15}, {0.3f, 18},
                 {0.4f, 24}, {0.5f, 30}, {0.6f, 36},  {0.7f, 42}, {0.8f, 48},  {1.0f, 60},
                 {1.4f, 84}, {1.5f, 90}, {2.8f, 168}, {0.01f, 1}, {0.016f, 1}, {0.017f, 2}};
    for (const auto& c : cases) {
        // Without this the "after a" of the previous case would be found at once and the count
        // would be 0.
        view.steps.clear();
        view.StartSequence(view.waits(c.seconds, 0.0f));
        int frames = 0;
        while (std::find(view.steps.begin(), view.steps.end(), "after a") == view.steps.end() &&
               frames < 1000) {
            runtime.Frame();
            ++frames;
        }
        EXPECT_EQ(frames, c.frames) << c.seconds << " s";
        runtime.Frame();  // the wait of zero that follows
    }
}

TEST_F(Sequences, NextFrameAndEndOfFrameWaits) {
    view.steps.clear();
    view.StartSequence(view.frames());
    runtime.Frame();
    EXPECT_EQ(view.steps,
              (std::vector<std::string>{"begin", "next frame", "update", "end of frame"}));
    runtime.Frame();
    EXPECT_EQ(view.steps.back(), "end of next frame");
}

TEST_F(Sequences, WaitObjectsAreCachedByExactDuration) {
    const MgWaitForSeconds& a = MgUtils::WaitForSeconds(0.07f);
    // Read after the first request, so the 0.07 entry is counted whether or not it was cached
    // before. The last check reads the first object again after another entry was added, so the
    // reference must survive the cache growing.
    const std::size_t size = MgUtils::WaitCacheSize();
    EXPECT_EQ(&MgUtils::WaitForSeconds(0.07f), &a);
    EXPECT_EQ(MgUtils::WaitCacheSize(), size);
    EXPECT_NE(&MgUtils::WaitForSeconds(0.07f * 1.3f), &a);
    EXPECT_EQ(MgUtils::WaitCacheSize(), size + 1);
    EXPECT_FLOAT_EQ(a.Seconds(), 0.07f);
}

TEST_F(Sequences, AStopDropsTheRemainingStepsButNotTheStartedTweens) {
    MgNode& card = runtime.Root().CreateChild("card");
    view.handle = view.StartSequence(view.tweenThenMore(card));
    view.StopSequence(view.handle);
    EXPECT_FALSE(view.handle);
    // One second outlasts both the 0.1 s wait and the 0.5 s tween, so a sequence still alive would
    // have logged "never".
    runtime.RunFor(1.0);
    EXPECT_FLOAT_EQ(card.LocalPosition().x, 100.0f);
    for (const auto& s : view.steps)
        EXPECT_NE(s, "never");
    EXPECT_EQ(runtime.Sequencer().RunningCount(), 0u);
}

TEST_F(Sequences, ASequenceThatStopsItselfEndsAtItsNextWait) {
    view.handle = view.StartSequence(view.stopsItself());
    runtime.RunFor(1.0);
    EXPECT_NE(std::find(view.steps.begin(), view.steps.end(), "rest of the step"),
              view.steps.end());
    EXPECT_EQ(std::find(view.steps.begin(), view.steps.end(), "never"), view.steps.end());
    EXPECT_EQ(runtime.Sequencer().RunningCount(), 0u);
}

TEST_F(Sequences, ASequenceRestartedFromInsideItselfRunsOnlyTheNewOne) {
    view.handle = view.StartSequence(view.restarts(0));
    runtime.RunFor(1.0);
    std::vector<std::string> runs;
    for (const auto& s : view.steps)
        if (s != "update") runs.push_back(s);
    EXPECT_EQ(runs, (std::vector<std::string>{"run 0", "run 1", "run 2", "end 2"}));
}

TEST_F(Sequences, AViewThatGoesWithSequencesPendingLeavesNothingToResume) {
    // Under AddressSanitizer a resumed frame of a gone view would be a use after free.
    MgNode& node = runtime.Root().CreateChild("doomed");
    auto& doomed = node.AddPart<Scripted>();
    doomed.StartSequence(doomed.waits(0.1f, 0.1f));
    doomed.StartSequence(doomed.frames());
    EXPECT_EQ(runtime.Sequencer().RunningCount(), 2u);
    node.Destroy();
    runtime.Frame();
    EXPECT_EQ(runtime.Sequencer().RunningCount(), 0u);
    // Runs well past the 0.1 s wake-ups the gone view had pending.
    runtime.RunFor(1.0);
}

TEST(SequencesAtExit, DroppingTheRuntimeWithSequencesPendingFreesThem) {
    // LeakSanitizer sees a frame that is never freed, AddressSanitizer one resumed after.
    MgHeadlessBackend backend;
    // Held by pointer so it can be destroyed while the backend it uses still exists. By then one
    // sequence is in a timed wait and the other in its second end-of-frame wait.
    auto runtime = std::make_unique<MgRuntime>(backend);
    auto& v = runtime->Root().CreateChild("v").AddPart<Scripted>();
    v.StartSequence(v.waits(10.0f, 10.0f));
    v.StartSequence(v.frames());
    runtime->Frame();
    runtime.reset();
}

TEST_F(Sequences, DeactivationStopsAViewsSequencesAndAnInactiveViewStartsNone) {
    MgNode& node = runtime.Root().CreateChild("n");
    auto& v = node.AddPart<Scripted>();
    v.handle = v.StartSequence(v.waits(0.1f, 0.1f));
    node.SetActive(false);
    EXPECT_FALSE(v.handle.IsRunning());
    // An empty log afterwards proves that not even "begin" ran, the step before the first wait.
    v.steps.clear();
    EXPECT_FALSE(v.StartSequence(v.waits(0.1f, 0.1f)));
    EXPECT_TRUE(v.steps.empty());
    // Disabling the view alone keeps its sequences.
    node.SetActive(true);
    v.handle = v.StartSequence(v.waits(0.1f, 0.1f));
    v.SetEnabled(false);
    EXPECT_TRUE(v.handle.IsRunning());
}

TEST_F(Sequences, DueSequencesResumeInOrderOfWakeUpTime) {
    auto& other = runtime.Root().CreateChild("o").AddPart<Scripted>();
    // Both waits are shorter than one 1/60 s step, about 0.0167 s, so both fall due in the same
    // frame. The later one is started first, so resuming in starting order would give the wrong
    // result.
    backend.SetClock(MgHeadlessBackend::ClockTypes::Step);
    std::vector<std::string> order;
    struct Probe {
        // The name is taken by value, so the suspended coroutine keeps its own copy; out is a
        // reference, and its vector must outlive the wait.
        static MgSequence run(std::vector<std::string>& out, std::string name, float wait) {
            co_await MgUtils::WaitForSeconds(wait);
            out.push_back(name);
        }
    };
    view.StartSequence(Probe::run(order, "late", 0.015f));
    other.StartSequence(Probe::run(order, "early", 0.01f));
    runtime.Frame();
    EXPECT_EQ(order, (std::vector<std::string>{"early", "late"}));
}

}  // namespace
