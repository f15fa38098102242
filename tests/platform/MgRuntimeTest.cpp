#include "platform/MgRuntime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "platform/MgImage.h"
#include "platform/MgNode.h"
#include "platform/MgParticleEmitter.h"
#include "platform/MgText.h"
#include "platform/MgTexture.h"
#include "platform/MgTween.h"
#include "platform/MgUtilsWait.h"
#include "platform/MgView.h"
#include "platform/headless/MgHeadlessBackend.h"

namespace {

class Waiter : public MgView {
public:
    MgSequence framesDoingNothing(int frames) {
        for (int i = 0; i < frames; ++i)
            co_await MgUtils::WaitForNextFrame();
    }
    // The sequence keeps a reference to the text, so the label has to live until the wait is over
    // or the sequence is stopped.
    MgSequence relabelAfter(float seconds, MgText& text) {
        co_await MgUtils::WaitForSeconds(seconds);
        text.SetText("later");
    }
};

// A card, a label and an emitter on a 60 frames-a-second virtual clock; one frame has been drawn.
class Idle : public ::testing::Test {
protected:
    Idle() {
        MgNode& card = root.CreateChild("card");
        card.AddPart<MgImage>(texture, 110.0f, 166.0f);
        // The local node hides the member of the same name, hence the explicit this.
        this->card = &card;
        label = &root.CreateChild("label").AddPart<MgText>("now", 40.0f);
        emitter = &root.CreateChild("dust").AddPart<MgParticleEmitter>();
        waiter = &root.CreateChild("waiter").AddPart<Waiter>();
        // Gets the first draw of the new scene out of the way, so the tests count only what they
        // cause themselves.
        runtime.Frame();
    }
    // Draws over `frames` more frames.
    std::uint64_t drawsOver(int frames) {
        const std::uint64_t before = backend.RenderCount();
        for (int i = 0; i < frames; ++i)
            runtime.Frame();
        return backend.RenderCount() - before;
    }

    MgHeadlessBackend backend;
    MgRuntime runtime{backend};
    MgNode& root = runtime.Root();
    std::shared_ptr<MgTexture> texture = MgTexture::FromRgba(2, 2, std::vector<uint8_t>(16, 200));
    MgNode* card = nullptr;
    MgText* label = nullptr;
    MgParticleEmitter* emitter = nullptr;
    Waiter* waiter = nullptr;
};

// What moves is drawn while it moves and no longer; what changes once is drawn once; what
// changes nothing on screen draws nothing.
TEST_F(Idle, OnlyFramesThatLookDifferentAreDrawn) {
    EXPECT_EQ(backend.RenderCount(), 1u);
    // The bounds are inclusive. Half a second at 60 frames a second is 30 draws, with one either
    // way for the first and last frame; 36 to 48 draws of dust are 0.6 to 0.8 seconds. The cases
    // run in order on one scene, and each closure reads the scene when it starts, so the second
    // move aims at where the first one left the card.
    const struct {
        const char* what;
        std::function<void()> start;
        std::uint64_t minDraws, maxDraws;
    } cases[] = {
        {"nothing", [] {}, 0, 0},
        {"a half-second move",
         [&] {
             MgTween::Move(*card, {300, 0, 0}, 0.5f);
         },
         29, 31},
        {"a move to where the card is", [&] { MgTween::Move(*card, card->LocalPosition(), 0.5f); },
         0, 0},
        {"a texture repainted", [&] { texture->SetPixels(2, 2, std::vector<uint8_t>(16, 9)); }, 1,
         1},
        {"a label changed", [&] { label->SetText("then"); }, 1, 1},
        {"a label set to what it says", [&] { label->SetText(label->Text()); }, 0, 0},
        {"a burst of dust", [&] { emitter->Emit(10); }, 36, 48},
        {"a sequence stepping frames",
         [&] { waiter->StartSequence(waiter->framesDoingNothing(30)); }, 0, 0},
        {"a pointer moving over nothing",
         [&] {
             runtime.Inject({MgInputEvent::Types::PointerMove, 0, false, 5.0f, 5.0f});
         },
         0, 0},
    };
    for (const auto& c : cases) {
        c.start();
        // Two seconds outlast every change in the table. The stillness check below also makes sure
        // that nothing leaks into the count of the next case.
        const std::uint64_t draws = drawsOver(120);
        EXPECT_GE(draws, c.minDraws) << c.what;
        EXPECT_LE(draws, c.maxDraws) << c.what;
        EXPECT_TRUE(runtime.WasStill()) << c.what;
    }
}

// After a still frame the loop may sleep until the next timed sequence is due, or until input
// when none is; never while something moves or a sequence waits for the next frame.
TEST_F(Idle, AStillFrameWaitsForInputUntilTheNextWakeUp) {
    runtime.Frame();
    ASSERT_TRUE(runtime.WasStill());
    // The wait belongs to the frame that follows a still one, so the count is taken here and goes
    // up by one with the next frame.
    const std::uint64_t waits = backend.InputWaitCount();
    runtime.Frame();
    EXPECT_EQ(backend.InputWaitCount(), waits + 1);
    EXPECT_TRUE(std::isinf(backend.LastInputWait()));

    waiter->StartSequence(waiter->relabelAfter(1.5f, *label));
    runtime.Frame();
    runtime.Frame();
    // One tick of 1/60 s has passed since the start when the wait is asked for, which leaves about
    // 1.483 of the 1.5 seconds.
    EXPECT_NEAR(backend.LastInputWait(), 1.5 - 1.0 / 60.0, 1e-6);

    MgTween::Move(*card, {300, 0, 0}, 0.2f);
    runtime.Frame();
    EXPECT_FALSE(runtime.WasStill());
    const std::uint64_t whileMoving = backend.InputWaitCount();
    // The move lasts 12 frames and only six have run by the end of this call, so the card is
    // moving throughout.
    drawsOver(5);
    EXPECT_EQ(backend.InputWaitCount(), whileMoving);

    emitter->Play();
    runtime.Frame();
    EXPECT_FALSE(runtime.WasStill());

    emitter->StopEmitting();
    emitter->Clear();
    // Gives the move time to finish, so that the sequence started next is what keeps the loop from
    // sleeping.
    drawsOver(60);
    waiter->StartSequence(waiter->framesDoingNothing(3));
    runtime.Frame();
    runtime.Frame();
    EXPECT_EQ(backend.LastInputWait(), 0.0);
}

TEST_F(Idle, AHiddenWindowDrawsNothingAndIsDrawnAgainWhenShown) {
    backend.SetShowing(false);
    MgTween::Move(*card, {300, 0, 0}, 0.5f);
    EXPECT_EQ(drawsOver(60), 0u);
    backend.SetShowing(true);
    // The move takes 30 frames and so ended while the window was hidden. Showing it costs one draw
    // of the final picture, not a replay of the move.
    EXPECT_EQ(drawsOver(60), 1u);
}

// A run nobody watches (a headless soak) builds no picture for its frames; its screenshot is
// still the whole frame as it stands, the same as a run that drew every frame shows.
TEST_F(Idle, FramesNotDrawnStillGiveTheWholePictureWhenAsked) {
    runtime.SetDrawing(false);
    MgTween::Move(*card, {300, 40, 0}, 0.5f);
    label->SetText("moved");
    EXPECT_EQ(drawsOver(60), 0u);
    // The screenshot asks for the picture itself.
    const std::string asked = ::testing::TempDir() + "/asked.png";
    ASSERT_TRUE(backend.Screenshot(asked));
    EXPECT_EQ(backend.RenderCount(), 2u);

    runtime.SetDrawing(true);
    backend.SetShowing(false);
    backend.SetShowing(true);
    runtime.Frame();
    EXPECT_EQ(backend.RenderCount(), 3u);
    const std::string drawn = ::testing::TempDir() + "/drawn.png";
    ASSERT_TRUE(backend.Screenshot(drawn));
    const auto bytes = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_FALSE(bytes(asked).empty());
    EXPECT_EQ(bytes(asked), bytes(drawn));
}

}  // namespace
