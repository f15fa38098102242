/*
 * Runs three timed effects, a puff pool, a trail that follows a card and a spinner, on a headless
 * runtime and checks their positions, angles and visibility. The fixture owns the backend and the
 * runtime. Each test builds its nodes under the root, runs one frame, then starts an effect and
 * moves the clock on with runFor before it looks again.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/MgAnimation.h"
#include "platform/MgNode.h"
#include "platform/MgParticleEmitter.h"
#include "platform/MgRuntime.h"
#include "platform/MgTime.h"
#include "platform/headless/MgHeadlessBackend.h"
#include "ui/MgUiDust.h"
#include "ui/MgUiGetParticle.h"
#include "ui/MgUiRotate.h"
#include "ui/MgUiTrail.h"

namespace {

class Effects : public ::testing::Test {
protected:
    Effects() { runtime.Frame(); }

    // Steps in frames of at most 1/60 s and shortens the last one to land on the end: 0.31 s is 18
    // full frames and one of 0.01 s. The 1e-9 slack keeps rounding from adding another, almost
    // empty frame.
    void runFor(double seconds) {
        const double end = MgTime::TimeExact() + seconds;
        while (MgTime::TimeExact() < end - 1e-9)
            runtime.Frame(std::min(1.0 / 60, end - MgTime::TimeExact()));
    }

    // Declared before the runtime that is built from it, so it is also destroyed after it.
    MgHeadlessBackend backend;
    MgRuntime runtime{backend};
};

TEST_F(Effects, DustEntriesAreUsedInTurnAndHiddenAfterTheirTime) {
    MgNode& root = runtime.Root().CreateChild("dust");
    auto& dust = root.AddPart<MgUiDust>();
    for (int k = 0; k < 2; ++k) {
        MgNode& puff = root.CreateChild("puff");
        puff.SetActive(false);
        dust.objects.push_back(&puff);
    }
    runtime.Frame();
    ASSERT_EQ(MgUiDust::Instance, &dust);
    dust.Play({10, 20, 0});
    EXPECT_TRUE(dust.objects[0]->ActiveSelf());
    EXPECT_EQ(dust.objects[0]->LocalPosition().x, 10);
    runFor(0.3);
    dust.Play({30, 20, 0});
    EXPECT_TRUE(dust.objects[1]->ActiveSelf());
    // Now 0.61 s after the first Play and 0.31 s after the second, so only the first puff has run
    // out.
    runFor(0.31);
    EXPECT_FALSE(dust.objects[0]->ActiveSelf());
    EXPECT_TRUE(dust.objects[1]->ActiveSelf());
    // The first entry again, then once more while it still shows: it stays its full time.
    dust.Play({50, 0, 0});
    runFor(0.3);
    // Takes the second puff, so that the next Play comes round to the first one while it still
    // shows.
    dust.Play({60, 0, 0});
    dust.Play({70, 0, 0});
    // 0.7 s after the play at x 50 but 0.4 s after the one at x 70: a hide left over from the
    // earlier play would already have struck.
    runFor(0.4);
    EXPECT_TRUE(dust.objects[0]->ActiveSelf());
    EXPECT_EQ(dust.objects[0]->LocalPosition().x, 70);
    runFor(0.21);
    EXPECT_FALSE(dust.objects[0]->ActiveSelf());
}

TEST_F(Effects, ATrailFollowsItsTargetForItsTimeThenStops) {
    MgNode& table = runtime.Root().CreateChild("table");
    table.SetLocalPosition({100, 50, 0});
    MgNode& card = table.CreateChild("card");
    MgNode& effects = runtime.Root().CreateChild("effects");
    effects.SetLocalPosition({-20, 10, 0});
    auto& pool = effects.AddPart<MgUiGetParticle>();
    MgNode& trailNode = effects.CreateChild("trail");
    auto& trail = trailNode.AddPart<MgUiTrail>();
    trail.container = &trailNode;
    trail.particle = &trailNode.AddPart<MgParticleEmitter>();
    pool.trails.push_back(&trail);
    runtime.Frame();

    ASSERT_EQ(MgUiGetParticle::Instance, &pool);
    pool.Attach(card, 0.5f);
    card.SetLocalPosition({200, 300, 0});
    runFor(0.2);
    EXPECT_TRUE(trail.IsFollowing());
    // The two parents sit in different places, so only world positions can agree: 100 + 200 = 300
    // and 50 + 300 = 350.
    EXPECT_NEAR(trailNode.WorldPosition().x, 300, 1e-3);
    EXPECT_NEAR(trailNode.WorldPosition().y, 350, 1e-3);
    runFor(0.4);
    EXPECT_FALSE(trail.IsFollowing());
    // After 0.6 s the 0.5 s of following are over, so moving the card back must leave the trail at
    // 300.
    card.SetLocalPosition({0, 0, 0});
    runFor(0.1);
    EXPECT_NEAR(trailNode.WorldPosition().x, 300, 1e-3);
}

TEST_F(Effects, ASpinnerTurnsAtItsSpeedWithinOneTurn) {
    MgNode& node = runtime.Root().CreateChild("spinner");
    auto& spin = node.AddPart<MgUiRotate>();
    spin.target = &node;
    spin.speed = 90;
    runtime.Frame();
    const float a0 = node.LocalRotation();
    runFor(1.0);
    EXPECT_NEAR(node.LocalRotation() - a0, 90.0f, 0.01f);
    spin.speed = -400;
    // 200 frames of 1/30 s at -400 degrees per second make about -2667 degrees, over seven turns,
    // so the angle must wrap to stay in range.
    for (int k = 0; k < 200; ++k) {
        runtime.Frame(1.0 / 30);
        ASSERT_GE(node.LocalRotation(), -360.0f);
        ASSERT_LE(node.LocalRotation(), 360.0f);
    }
}

}  // namespace
