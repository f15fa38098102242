/*
 * Drives MgInput on a headless runtime and checks its stack of named states and its back-key
 * event. A push acts at once but a pop waits for the next runtime.Frame(), so the tests step
 * frames by hand.
 */
#include <gtest/gtest.h>

#include "events/MgGameEvent.h"
#include "platform/MgInputEvent.h"
#include "platform/MgNode.h"
#include "platform/MgRuntime.h"
#include "platform/headless/MgHeadlessBackend.h"
#include "stage/MgInput.h"

namespace {

class Input : public ::testing::Test {
protected:
    // The members are built before this body, in the order they are declared, so the input part is
    // already in place when this first frame runs.
    Input() { runtime.Frame(); }
    MgHeadlessBackend backend;
    MgRuntime runtime{backend};
    MgInput& input = runtime.Root().CreateChild("input").AddPart<MgInput>();
};

TEST_F(Input, APushOfTheTopNameChangesNothingButALowerOneMayRepeat) {
    EXPECT_TRUE(input.CurrentState().empty());
    input.PushState("menu");
    input.PushState("menu");
    EXPECT_EQ(input.States().size(), 1u);
    input.PushState("exit");
    input.PushState("menu");
    EXPECT_EQ(input.States().size(), 3u);
    EXPECT_EQ(input.CurrentState(), "menu");
}

TEST_F(Input, APopTakesEffectOneFrameLaterOnTheTopmostOccurrence) {
    input.PushState("menu");
    input.PushState("exit");
    input.PopState("exit");
    EXPECT_EQ(input.CurrentState(), "exit");  // the back key of this frame still sees it
    runtime.Frame();
    EXPECT_EQ(input.CurrentState(), "menu");
    // A name under another one goes too, so two dialogs closing in either order leave nothing.
    input.PushState("rating");
    input.PopState("menu");
    runtime.Frame();
    EXPECT_EQ(input.States(), (std::vector<std::string>{"rating"}));
    input.PopState("rating");
    // Popping a name that is not on the stack leaves the other states alone.
    input.PopState("nothing");
    runtime.Frame();
    EXPECT_TRUE(input.CurrentState().empty());
}

int backPresses = 0;
void onBack(const void*) {
    ++backPresses;
}

TEST_F(Input, TheBackKeyIsAnnouncedOncePerPress) {
    MgGameEvent::ClickBackButton += onBack;
    backPresses = 0;
    runtime.Inject({MgInputEvent::Types::Back});
    runtime.Frame();
    // The second frame gets no new input, so a press still held over from the first would be
    // counted twice here.
    runtime.Frame();
    EXPECT_EQ(backPresses, 1);
    MgGameEvent::ClickBackButton -= onBack;
}

}  // namespace
