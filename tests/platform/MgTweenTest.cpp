/*
 * Checks the easing curves by themselves and then the tweens that apply them to a node's position,
 * scale, rotation and opacity. A tween is started between frames, changes nothing until the next
 * one, and moves on by the seconds that frame is given. The tests therefore step the runtime by
 * chosen fractions of a duration and compare the node with values worked out by hand. The later
 * tests cover what happens when tweens overlap, chain, are killed or lose their node.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/MgEase.h"
#include "platform/MgNode.h"
#include "platform/MgRuntime.h"
#include "platform/MgTween.h"
#include "platform/headless/MgHeadlessBackend.h"

namespace {

constexpr float kPi = 3.14159265358979f;

TEST(Ease, EveryCurveAtChosenTimes) {
    struct Case {
        MgEase ease;
        float t;
        float expected;
    };
    // Expected values follow from each curve's formula: out-cubic at 0.5 is 1 - 0.5^3 = 0.875,
    // in-out-cubic at 0.75 is 1 - 4 * 0.25^3 = 0.9375, and out-back at 0.5 is about 1.088, already
    // past its end value.
    const Case cases[] = {
        {MgEase::Linear, 0.25f, 0.25f},
        {MgEase::InSine, 0.5f, 1.0f - std::cos(0.25f * kPi)},
        {MgEase::OutSine, 0.5f, std::sin(0.25f * kPi)},
        {MgEase::InOutSine, 0.25f, (1.0f - std::cos(0.25f * kPi)) / 2},
        {MgEase::InCubic, 0.5f, 0.125f},
        {MgEase::OutCubic, 0.5f, 0.875f},
        {MgEase::InOutCubic, 0.25f, 0.0625f},
        {MgEase::InOutCubic, 0.75f, 0.9375f},
        {MgEase::OutBack, 0.5f, 1.0f + 2.70158f * -0.125f + 1.70158f * 0.25f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(MgEaseEvaluate(c.ease, c.t), c.expected, 1e-5)
            << static_cast<int>(c.ease) << " at " << c.t;
    const MgEase all[] = {MgEase::Linear,  MgEase::InSine,   MgEase::OutSine,    MgEase::InOutSine,
                          MgEase::InCubic, MgEase::OutCubic, MgEase::InOutCubic, MgEase::OutBack};
    for (MgEase e : all) {
        EXPECT_NEAR(MgEaseEvaluate(e, 0.0f), 0.0f, 1e-6);
        EXPECT_NEAR(MgEaseEvaluate(e, 1.0f), 1.0f, 1e-6);
    }
    // Out-back overshoots before it settles.
    EXPECT_GT(MgEaseEvaluate(MgEase::OutBack, 0.8f), 1.0f);
}

class Tweens : public ::testing::Test {
protected:
    Tweens() { runtime.Frame(); }
    // Advances `seconds` in one frame.
    void step(double seconds) { runtime.Frame(seconds); }
    // The order of these members matters: the runtime is built on the backend and the node comes
    // from the runtime, and they are torn down the other way round.
    MgHeadlessBackend backend;
    MgRuntime runtime{backend};
    MgNode& node = runtime.Root().CreateChild("card");
};

TEST_F(Tweens, MoveFollowsItsEasingOnGameTimeFromTheNextFrame) {
    node.SetLocalPosition({100, 0, 0});
    MgTween::Move(node, {200, 40, 0}, 0.4f).SetEase(MgEase::OutCubic);
    EXPECT_FLOAT_EQ(node.LocalPosition().x, 100.0f);
    step(0.2);
    // Half the duration gives 0.875 of the way, so x is 187.5 and y is 35.
    EXPECT_NEAR(node.LocalPosition().x, 100 + 100 * 0.875f, 1e-3);
    EXPECT_NEAR(node.LocalPosition().y, 40 * 0.875f, 1e-3);
    step(0.2);
    EXPECT_EQ(node.LocalPosition(), (MgVec3{200, 40, 0}));
    EXPECT_FALSE(MgTween::IsTweening(node));
}

TEST_F(Tweens, TheDefaultEasingIsLinear) {
    MgTween::Scale(node, {2, 2, 1}, 1.0f);
    step(0.25);
    EXPECT_NEAR(node.LocalScale().x, 1.25f, 1e-5);
}

TEST_F(Tweens, RotationTakesTheShortestWay) {
    struct Case {
        float from, to, halfway;
    };
    // Angles in between may leave 0 to 360: 350 to 10 is a turn of +20 and passes 360, 10 to 350
    // is -20 and passes 0, and -170 to 170 is -20 and passes -180.
    const Case cases[] = {{350, 10, 360}, {10, 350, 0}, {0, 90, 45}, {-170, 170, -180}};
    for (const auto& c : cases) {
        node.SetLocalRotation(c.from);
        MgTween::Rotate(node, c.to, 1.0f);
        step(0.5);
        EXPECT_NEAR(node.LocalRotation(), c.halfway, 1e-3) << c.from << " to " << c.to;
        step(0.5);
        // The end is the target as given, not the unwound angle: 350 to 10 heads for 370 but
        // finishes on 10.
        EXPECT_NEAR(node.LocalRotation(), c.to, 1e-4);
    }
}

TEST_F(Tweens, DelayTakesTheStartValueWhenItEnds) {
    MgTween::Fade(node, 0.0f, 0.5f).SetDelay(0.5f);
    step(0.25);
    // Changed during the delay, so the fade must start from 0.5 and stand at 0.25 halfway; a start
    // value read at the call would lose this write.
    node.SetOpacity(0.5f);
    step(0.25);
    EXPECT_FLOAT_EQ(node.Opacity(), 0.5f);
    step(0.25);
    EXPECT_NEAR(node.Opacity(), 0.25f, 1e-5);
}

TEST_F(Tweens, CompletionRunsOnceAndMayChainAnotherTween) {
    int done = 0;
    MgTween::Move(node, {10, 0, 0}, 0.1f).OnComplete([&] {
        ++done;
        // Started from inside the frame that ends the first move, it begins at x = 10 and does not
        // advance until the next step, which is why x still reads 10 after this one.
        MgTween::Move(node, {20, 0, 0}, 0.1f);
    });
    step(0.1);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(node.LocalPosition().x, 10.0f);
    step(0.05);
    EXPECT_NEAR(node.LocalPosition().x, 15.0f, 1e-4);
    step(0.05);
    EXPECT_EQ(done, 1);
}

TEST_F(Tweens, OfTwoTweensOfOnePropertyTheNewerWins) {
    // A card sent elsewhere mid-flight: the old flight keeps running but the new one is seen.
    MgNode& spare = runtime.Root().CreateChild("spare");
    MgTween::Move(spare, {1, 0, 0}, 0.1f);  // takes a slot that is free again below
    MgTween::Move(node, {100, 0, 0}, 1.0f);
    step(0.1);
    // The old move has brought x to 10, so this one runs 7.5, 5, 2.5, 0 in quarters. If it reuses
    // the slot the spare's tween gave up, it may be stored ahead of the older one, so the winner
    // must follow from start order and not from storage order.
    MgTween::Move(node, {0, 50, 0}, 0.2f);
    for (int i = 0; i < 4; ++i) {
        step(0.05);
        EXPECT_NEAR(node.LocalPosition().x, 10.0f * (1.0f - 0.25f * (i + 1)), 1e-3) << i;
    }
    EXPECT_NEAR(node.LocalPosition().y, 50.0f, 1e-4);
    step(1.0);
    EXPECT_NEAR(node.LocalPosition().x, 100.0f, 1e-4);  // the old one ends where it was going
}

TEST_F(Tweens, KillStopsEveryTweenOfTheNodeWithoutCompletion) {
    bool completed = false;
    MgTween::Move(node, {10, 0, 0}, 0.1f).OnComplete([&] { completed = true; });
    MgTween::Scale(node, {3, 3, 3}, 0.1f);
    MgNode& other = runtime.Root().CreateChild("other");
    MgTween::Move(other, {10, 0, 0}, 0.1f);
    // No frame has run since the tweens began, so the node is still at the origin; the other
    // node's move shows that a kill reaches one node only.
    MgTween::Kill(node);
    step(0.2);
    EXPECT_FALSE(completed);
    EXPECT_EQ(node.LocalPosition(), MgVec3{});
    EXPECT_FLOAT_EQ(other.LocalPosition().x, 10.0f);
}

TEST_F(Tweens, ANodeThatGoesTakesItsTweensWithIt) {
    MgNode& doomed = runtime.Root().CreateChild("doomed");
    MgTween::Move(doomed, {10, 0, 0}, 1.0f).OnComplete([] { FAIL() << "completed a gone node"; });
    doomed.Destroy();
    step(0.5);
    // Only half of the tween's second has passed, so it stopped because its node went, not because
    // it completed. The step after this goes beyond the time when its callback would have been
    // due.
    EXPECT_EQ(runtime.Tweens().RunningCount(), 0u);
    step(1.0);
}

}  // namespace
