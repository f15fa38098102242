/*
 * Feeds pointer and key events into a headless runtime and compares the callbacks that come out.
 * Each button writes its name and the callback to one shared list, which the fixture empties
 * before every test. The input helper injects one event and then runs a frame, so its callbacks
 * are in the list when it returns. Most tests compare the whole list, so a missing, extra or
 * misplaced callback fails.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/MgBackKey.h"
#include "platform/MgKeys.h"
#include "platform/MgNode.h"
#include "platform/MgPointerHandler.h"
#include "platform/MgRuntime.h"
#include "platform/MgView.h"
#include "platform/headless/MgHeadlessBackend.h"

namespace {

std::vector<std::string> events;

class Button : public MgView, public MgPointerHandler {
public:
    explicit Button(std::string name) : _name(std::move(name)) {}
    void OnPointerDown(const MgPointerEvent&) override { events.push_back(_name + " down"); }
    void OnPointerUp(const MgPointerEvent&) override { events.push_back(_name + " up"); }
    void OnPointerEnter(const MgPointerEvent&) override { events.push_back(_name + " enter"); }
    void OnPointerExit(const MgPointerEvent&) override { events.push_back(_name + " exit"); }
    void OnPointerClick(const MgPointerEvent&) override { events.push_back(_name + " click"); }

private:
    std::string _name;
};

class Pointer : public ::testing::Test {
protected:
    Pointer() {
        events.clear();
        runtime.Frame();
    }
    // The hit rect is centred on the node, so a default button at (500, 500) covers 450 to 550 on
    // both axes.
    MgNode& button(const char* name, float x, float y, float w = 100, float h = 100) {
        MgNode& n = runtime.Root().CreateChild(name);
        n.SetLocalPosition({x, y});
        n.SetHitRect(MgRect::Centered(w, h));
        n.AddPart<Button>(name);
        return n;
    }
    void input(MgInputEvent::Types type, float x, float y, bool touch = false) {
        runtime.Inject({type, touch ? 1 : 0, touch, x, y});
        runtime.Frame();
    }
    // Declared before the runtime, which is built on it and has to be destroyed first.
    MgHeadlessBackend backend;
    MgRuntime runtime{backend};
};

using T = MgInputEvent::Types;

TEST_F(Pointer, ATapRunsEnterDownUpClickExit) {
    button("ok", 500, 500);
    // A lifted finger points at nothing, so the touch tap ends with an exit. The mouse tap in the
    // next test has none, since the pointer still rests on the node.
    input(T::PointerDown, 510, 490, true);
    input(T::PointerUp, 510, 490, true);
    EXPECT_EQ(events,
              (std::vector<std::string>{"ok enter", "ok down", "ok up", "ok click", "ok exit"}));
}

TEST_F(Pointer, TheTopMostActiveNodeWinsAndInputBubblesToItsHandler) {
    button("under", 500, 500);
    MgNode& over = button("over", 520, 500);
    // A child without a handler hands its hit to the nearest ancestor that has one.
    MgNode& face = over.CreateChild("face");
    // The face spans x 370 to 670. The press at 400 misses "under", which starts at 450, so
    // callbacks for "over" can only have come through the face.
    face.SetHitRect(MgRect::Centered(300, 300));
    over.ClearHitRect();
    input(T::PointerDown, 400, 500);
    input(T::PointerUp, 400, 500);
    EXPECT_EQ(events,
              (std::vector<std::string>{"over enter", "over down", "over up", "over click"}));
    events.clear();
    // Switching the parent off takes the face out as well, so (500, 500) now reaches "under". The
    // expected list holds no exit for "over".
    over.SetActive(false);
    input(T::PointerMove, 500, 500);
    input(T::PointerDown, 500, 500);
    EXPECT_EQ(events, (std::vector<std::string>{"under enter", "under down"}));
}

TEST_F(Pointer, ReleasingElsewhereIsNoClickAndAHeldPointerExitsAndReenters) {
    button("ok", 500, 500);
    input(T::PointerDown, 500, 500);
    input(T::PointerMove, 800, 800);
    input(T::PointerMove, 500, 500);
    input(T::PointerMove, 800, 800);
    // The up goes to the node that was pressed although the pointer is far outside it; only the
    // click is withheld.
    input(T::PointerUp, 800, 800);
    EXPECT_EQ(events, (std::vector<std::string>{"ok enter", "ok down", "ok exit", "ok enter",
                                                "ok exit", "ok up"}));
}

TEST_F(Pointer, HitRectsFollowTheNodesTransformAndDisabledHitsAreTransparent) {
    MgNode& n = button("ok", 500, 500, 100, 20);
    // Before the turn the rect spans 450 to 550 across and 490 to 510 down; afterwards the two
    // ranges have changed places.
    n.SetLocalRotation(90);  // now 20 wide and 100 high
    EXPECT_TRUE(n.HitTest(500, 540));
    EXPECT_FALSE(n.HitTest(540, 500));
    n.SetLocalScale({0, 0, 1});
    EXPECT_FALSE(n.HitTest(500, 500));
    // The scale is restored so that the miss below comes from the disabled hit alone.
    n.SetLocalScale({1, 1, 1});
    n.SetHitEnabled(false);
    EXPECT_EQ(MgPointerRouter::HitNode(runtime.Root(), 500, 500), nullptr);
}

TEST_F(Pointer, ANodeThatGoesWhilePressedIsForgotten) {
    MgNode& n = button("ok", 500, 500);
    input(T::PointerDown, 500, 500);
    n.Destroy();
    // Lets the removal take effect before the release arrives, which then brings no up, click or
    // exit.
    runtime.Frame();
    input(T::PointerUp, 500, 500);
    EXPECT_EQ(events, (std::vector<std::string>{"ok enter", "ok down"}));
}

TEST_F(Pointer, BackKeyAndAnswerKeysAreSeenForOneFrame) {
    runtime.Inject({T::Back});
    MgInputEvent yes;
    yes.type = T::Key;
    yes.key = MgKeyTypes::Yes;
    runtime.Inject(yes);
    runtime.Frame();
    EXPECT_TRUE(MgBackKey::WentDown());
    EXPECT_TRUE(MgKeys::WentDown(MgKeyTypes::Yes));
    EXPECT_FALSE(MgKeys::WentDown(MgKeyTypes::No));
    // A frame without new input is enough to clear both keys.
    runtime.Frame();
    EXPECT_FALSE(MgBackKey::WentDown());
    EXPECT_FALSE(MgKeys::AnyWentDown());
}

}  // namespace
