/*
 * Plays the demo scene on the headless backend by injecting pointer events and advancing the
 * runtime's time. The fixture builds the table under the runtime's root, and the tests then watch
 * node scales, round counts and active flags to see how button, dialog and dealing respond.
 */
#include <gtest/gtest.h>

#include "core/MgRandom.h"
#include "platform/MgNode.h"
#include "platform/MgRuntime.h"
#include "platform/MgText.h"
#include "platform/headless/MgHeadlessBackend.h"
#include "scene/MgDemoButton.h"
#include "scene/MgDemoDialog.h"
#include "scene/MgDemoScene.h"
#include "scene/MgDemoTable.h"

namespace {

class DemoScene : public ::testing::Test {
protected:
    // The members are built before this body runs, so the seed is set after Build but before the
    // first frame.
    DemoScene() {
        MgRandom::Seed(1);
        runtime.Frame();
    }
    // Press and release each get a frame of their own, so the scene handles the press before the
    // release arrives.
    void click(float x, float y) {
        runtime.Inject({MgInputEvent::Types::PointerDown, 1, true, x, y});
        runtime.Frame();
        runtime.Inject({MgInputEvent::Types::PointerUp, 1, true, x, y});
        runtime.Frame();
    }
    // Declaration order matters: the runtime takes the backend, and the table is built under the
    // runtime's root.
    MgHeadlessBackend backend;
    MgRuntime runtime{backend};
    MgDemoTable& table = MgDemoScene::Build(runtime.Root());
};

TEST_F(DemoScene, TheButtonShrinksWhileHeldAndItsClickStartsTheRoundAgain) {
    runtime.RunFor(1.0);
    MgNode& again = *runtime.Root().Find("again");
    EXPECT_EQ(table.Rounds(), 1);
    runtime.Inject({MgInputEvent::Types::PointerDown, 1, true, 540, 95});
    // Long enough for the shrink to settle at 0.9 while the pointer is still down.
    runtime.RunFor(0.2);
    EXPECT_NEAR(again.LocalScale().x, 0.9f, 1e-4);
    runtime.Inject({MgInputEvent::Types::PointerUp, 1, true, 540, 95});
    runtime.RunFor(0.2);
    EXPECT_NEAR(again.LocalScale().x, 1.0f, 1e-4);
    EXPECT_EQ(table.Rounds(), 2);
}

TEST_F(DemoScene, TheDialogClosesAfterItsDelayUnlessOpenedAgain) {
    MgDemoDialog& dialog = *table.dialog;
    MgNode& container = *dialog.container;
    dialog.Open();
    EXPECT_TRUE(container.ActiveSelf());
    dialog.Close();
    dialog.Close();  // a second close changes nothing
    EXPECT_FALSE(dialog.IsOpened());
    runtime.RunFor(0.5);
    dialog.Open();  // within the close delay: stays up
    // By now 1.5 s have passed since the first close, more than the 1.05 s that suffice below to
    // hide the container, so reopening must have cancelled the pending hide.
    runtime.RunFor(1.0);
    EXPECT_TRUE(container.ActiveSelf());
    dialog.Close();
    runtime.RunFor(1.05);
    EXPECT_FALSE(container.ActiveSelf());
}

TEST_F(DemoScene, TheOpenDialogTakesTheTapsMeantForTheTable) {
    runtime.RunFor(0.5);
    table.dialog->Open();
    const int rounds = table.Rounds();
    click(540, 95);  // the "again" button, under the dialog's dimmed screen
    EXPECT_EQ(table.Rounds(), rounds);
    // Taken relative to the panel, so the tap follows it if the panel is moved.
    click(540, runtime.Root().Find("panel")->WorldPosition().y - 120);  // the dialog's OK
    EXPECT_FALSE(table.dialog->IsOpened());
}

TEST_F(DemoScene, ARoundDealsEveryCardIntoTheGridAndTurnsItFaceUp) {
    // The status text signals that dealing is over; RunUntil gives up after 10 s and the check
    // then fails.
    EXPECT_TRUE(runtime.RunUntil([&] { return table.status->Text() == "패를 쌓습니다"; }, 10.0));
    runtime.RunFor(0.3);  // the last card's turn
    int faceUp = 0;
    for (MgNode* card : table.cards)
        faceUp += card->Find("face")->ActiveSelf();
    EXPECT_EQ(faceUp, MgDemoTable::NumCards);
}

}  // namespace
