#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "platform/MgAnimation.h"
#include "platform/MgInputEvent.h"
#include "platform/MgKeys.h"
#include "platform/MgModalOrder.h"
#include "platform/MgNode.h"
#include "platform/MgPointerHandler.h"
#include "platform/MgRuntime.h"
#include "platform/MgTime.h"
#include "platform/MgTween.h"
#include "platform/MgView.h"
#include "platform/headless/MgHeadlessBackend.h"
#include "ui/MgUiButtonScale.h"
#include "ui/MgUiDialogBase.h"
#include "ui/MgUiDialogToast.h"

namespace {

class Dialog : public MgUiDialogBase {
public:
    void Open() { _open(); }
    void Close() { _close(); }
    // Passes on whether the answer was accepted, which is what the once-per-opening test relies
    // on.
    bool Answer(const std::function<void()>& call) { return _answer(call); }
};

// Something under the dialog that counts the taps it gets, like a hand card.
class TapCounter : public MgView, public MgPointerHandler {
public:
    int taps = 0;
    void OnPointerClick(const MgPointerEvent&) override { ++taps; }
};

MgAnimation::Clip fadeClip(const char* name, float to) {
    // The target alpha is captured by value, since the clip outlives this call. The clip's length
    // and the fade's are both 0.3 s and need to stay equal. The tag marks the tween as belonging
    // to the animation that plays it.
    return {name, 0.3f,
            [to](MgNode& n, const void* tag) { MgTween::Fade(n, to, 0.3f).SetTag(tag); }};
}

class DialogBase : public ::testing::Test {
protected:
    DialogBase() {
        backend.SetClock(MgHeadlessBackend::ClockTypes::Jump);
        MgNode& card = runtime.Root().CreateChild("card");
        card.SetLocalPosition({540, 400, 0});
        card.SetHitRect(MgRect::Centered(110, 166));
        under = &card.AddPart<TapCounter>();

        // Wired before it joins the scene, as the scene builds it.
        auto root = std::make_unique<MgNode>("dialog");
        MgNode& container = root->CreateChild("container");
        // The container starts hidden, so a test sees it appear only through an opening.
        container.SetActive(false);
        auto& anim = container.AddPart<MgAnimation>();
        anim.AddClip(fadeClip("open", 1.0f));
        anim.AddClip(fadeClip("close", 0.0f));
        dialog = &root->AddPart<Dialog>();
        dialog->container = &container;
        runtime.Root().AddChild(std::move(root));
        runtime.Frame();
    }

    void tap(float x, float y) {
        // Press and release at the same spot arrive in one frame, which makes a click.
        runtime.Inject({MgInputEvent::Types::PointerDown, 0, false, x, y});
        runtime.Inject({MgInputEvent::Types::PointerUp, 0, false, x, y});
        runtime.Frame(1.0 / 60);
    }

    // Runs frames of at most 1/60 s up to exactly `seconds` after `t0`.
    void runTo(double t0, double seconds) {
        // The last frame is cut to the time that is left, so the clock lands on the target. The
        // small tolerance keeps rounding from asking for one more tiny frame.
        while (MgTime::TimeExact() < t0 + seconds - 1e-9)
            runtime.Frame(std::min(1.0 / 60, t0 + seconds - MgTime::TimeExact()));
    }

    MgHeadlessBackend backend;
    MgRuntime runtime{backend};
    TapCounter* under = nullptr;
    Dialog* dialog = nullptr;
};

TEST_F(DialogBase, ACloseHidesTheDialogOneSecondLater) {
    dialog->Open();
    EXPECT_TRUE(dialog->IsOpened());
    EXPECT_TRUE(dialog->IsShown());
    const double t0 = MgTime::TimeExact();
    dialog->Close();
    EXPECT_FALSE(dialog->IsOpened());
    // Brackets the hide: still shown at 0.99 s, gone at 1.0 s.
    runTo(t0, 0.99);
    EXPECT_TRUE(dialog->IsShown());
    runTo(t0, 1.0);
    EXPECT_FALSE(dialog->IsShown());
}

TEST_F(DialogBase, EveryOrderOfCallsEndsOpenAndShownOrClosedAndHidden) {
    struct Case {
        const char* name;
        std::function<void(Dialog&, MgRuntime&)> calls;
        bool opened;
    };
    const Case cases[] = {
        {"close while closing",
         [](Dialog& d, MgRuntime& r) {
             d.Close();
             r.Frame(0.5);
             d.Close();
         },
         false},
        {"open while closing",
         [](Dialog& d, MgRuntime& r) {
             d.Close();
             r.Frame(0.5);
             d.Open();
         },
         true},
        {"close, open, close",
         [](Dialog& d, MgRuntime&) {
             d.Close();
             d.Open();
             d.Close();
         },
         false},
        {"open twice", [](Dialog& d, MgRuntime&) { d.Open(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case begins from an open dialog, so its name describes only the calls that follow.
        dialog->Open();
        c.calls(*dialog, runtime);
        // Longer than the one-second hide. In "open while closing", a hide left over from the
        // first close would fall due 0.5 s after the reopening and show up here as a hidden
        // dialog.
        runtime.RunFor(1.5);
        EXPECT_EQ(dialog->IsOpened(), c.opened);
        EXPECT_EQ(dialog->IsShown(), c.opened);
        // Closes and waits, so that the next case does not inherit a pending hide.
        dialog->Close();
        runtime.RunFor(1.5);
        EXPECT_FALSE(dialog->IsShown());
    }
}

TEST_F(DialogBase, ACloseOfADialogThatIsNotOpenChangesNothing) {
    dialog->container->SetActive(true);  // shown by the scene, never opened
    // Without an opening there is nothing to close, so no hide may be scheduled either.
    dialog->Close();
    runtime.RunFor(1.5);
    EXPECT_TRUE(dialog->IsShown());
}

TEST_F(DialogBase, AClosePendingWhenTheViewGoesInactiveStillHidesTheDialog) {
    dialog->Open();
    dialog->Close();
    dialog->Node().SetActive(false);
    // No frame has run since the close, so the deactivation itself must have finished the hide.
    EXPECT_FALSE(dialog->container->ActiveSelf());
}

TEST_F(DialogBase, OnlyAnOpenDialogInTheSceneAnswersTheKeyboard) {
    EXPECT_FALSE(MgUiDialogBase::AnyOpen());
    dialog->Open();
    EXPECT_EQ(MgUiDialogBase::FrontMost(), dialog);
    dialog->Node().SetActive(false);
    // An inactive view gives up its place for the keyboard although it was not closed, and gets it
    // back on activation without a new opening.
    EXPECT_FALSE(MgUiDialogBase::AnyOpen());
    dialog->Node().SetActive(true);
    EXPECT_EQ(MgUiDialogBase::FrontMost(), dialog);
    dialog->Close();
    // Closing gives up the keyboard at once, not when the hide comes a second later.
    EXPECT_FALSE(MgUiDialogBase::AnyOpen());
}

// A key reaches only the open dialog drawn in front, whichever opened last: a question that
// opens beneath another (the rules ask while the menu is open) waits for the one over it.
TEST_F(DialogBase, KeysReachOnlyTheDialogDrawnInFront) {
    // A second dialog in a layer drawn over the first one's (as the menu's dialogs lie over
    // the table's), each with an answer the Enter key presses.
    auto root = std::make_unique<MgNode>("over");
    MgNode& container = root->CreateChild("container");
    container.SetActive(false);
    Dialog& over = root->AddPart<Dialog>();
    over.container = &container;
    runtime.Root().CreateChild("layer").AddChild(std::move(root));
    int answers[2] = {0, 0};
    Dialog* dialogs[2] = {dialog, &over};
    for (int i = 0; i < 2; ++i) {
        MgNode& node = dialogs[i]->container->CreateChild("yes");
        auto& button = node.AddPart<MgUiButtonScale>();
        button.onClick.push_back([&answers, i] { ++answers[i]; });
        dialogs[i]->keyRight = &button;
    }
    runtime.Frame();
    auto enter = [&] {
        MgInputEvent e;
        e.type = MgInputEvent::Types::Key;
        e.key = MgKeyTypes::Enter;
        runtime.Inject(e);
        runtime.Frame(1.0 / 60);
    };

    over.Open();
    dialog->Open();
    EXPECT_EQ(MgUiDialogBase::FrontMost(), &over);
    enter();
    EXPECT_EQ(answers[0], 0);
    EXPECT_EQ(answers[1], 1);
    // The one over it gone, the one beneath is in front.
    over.Close();
    EXPECT_EQ(MgUiDialogBase::FrontMost(), dialog);
    enter();
    EXPECT_EQ(answers[0], 1);

    // A modal that is no dialog (the advertisement panel) drawn over both takes the keys from
    // them; the table's own keys wait while it is up.
    dialog->Open();
    MgNode& panel = runtime.Root().CreateChild("panel");
    MgModalOrder::Open(&panel, panel);
    EXPECT_TRUE(MgUiDialogBase::AnyOpen());
    EXPECT_EQ(MgUiDialogBase::FrontMost(), nullptr);
    enter();
    EXPECT_EQ(answers[0], 1);
    MgModalOrder::Close(&panel);
    EXPECT_EQ(MgUiDialogBase::FrontMost(), dialog);
    dialog->Close();
    EXPECT_FALSE(MgUiDialogBase::AnyOpen());
}

TEST_F(DialogBase, AnAnswerActsOncePerOpening) {
    dialog->Open();
    int calls = 0;
    EXPECT_TRUE(dialog->Answer([&] { ++calls; }));
    // The first answer closed the dialog, so the second is refused and its call does not run.
    EXPECT_FALSE(dialog->Answer([&] { ++calls; }));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(dialog->IsOpened());

    // A call that asks the same question again leaves the dialog open for the new answer, and
    // a second answer from inside the call is refused.
    dialog->Open();
    // The closing has to come before the call: if it came after, it would shut the dialog that the
    // call has just opened again. The count stays at 1 because the inner answer is refused.
    EXPECT_TRUE(dialog->Answer([&] {
        EXPECT_FALSE(dialog->Answer([&] { ++calls; }));
        dialog->Open();
    }));
    EXPECT_EQ(calls, 1);
    runtime.RunFor(1.5);
    EXPECT_TRUE(dialog->IsOpened());
    EXPECT_TRUE(dialog->IsShown());
}

TEST_F(DialogBase, TheBackTakesTheTapsBeneathWhileTheDialogIsOpen) {
    // The fixture does not set this node, so the dialog must have provided it by itself.
    ASSERT_NE(dialog->back, nullptr);
    tap(540, 400);
    EXPECT_EQ(under->taps, 1);
    dialog->Open();
    tap(540, 400);
    EXPECT_EQ(under->taps, 1);
    // Answered and closing: the table takes taps again.
    dialog->Close();
    // No time has passed since the close and the container is still visible, yet the tap already
    // gets through.
    tap(540, 400);
    EXPECT_EQ(under->taps, 2);
}

TEST_F(DialogBase, AButtonShrinksWhileHeldAndActsOnAClick) {
    MgNode& node = dialog->container->CreateChild("button");
    // Set before the button starts, because it takes its rest scale from the node at that point.
    // The container is hidden until the dialog opens, so the start comes with the frame after
    // that.
    node.SetLocalScale({2, 2, 1});
    auto& button = node.AddPart<MgUiButtonScale>();
    button.target = &node;
    button.downed = {1.5f, 1.5f, 1};
    int clicks = 0;
    button.onClick.push_back([&] { ++clicks; });
    dialog->Open();
    runtime.Frame();  // the button starts and takes its rest scale
    EXPECT_EQ(button.RestScale().x, 2.0f);

    const MgPointerEvent at{};
    // The handlers are called directly, so neither position nor hit testing plays a part. Each 0.2
    // s run lets the scale settle.
    button.OnPointerDown(at);
    runtime.RunFor(0.2);
    EXPECT_EQ(node.LocalScale().x, 1.5f);
    button.OnPointerExit(at);  // dragged off: back to rest, still held
    runtime.RunFor(0.2);
    EXPECT_EQ(node.LocalScale().x, 2.0f);
    button.OnPointerEnter(at);  // back over it: shrinks again
    runtime.RunFor(0.2);
    EXPECT_EQ(node.LocalScale().x, 1.5f);
    button.OnPointerUp(at);
    button.OnPointerClick(at);
    runtime.RunFor(0.2);
    EXPECT_EQ(node.LocalScale().x, 2.0f);
    EXPECT_EQ(clicks, 1);

    // A disabled button neither shrinks nor acts, even when the events still reach it.
    button.interactable = false;
    button.OnPointerDown(at);
    button.OnPointerClick(at);
    runtime.RunFor(0.2);
    EXPECT_EQ(node.LocalScale().x, 2.0f);
    EXPECT_EQ(clicks, 1);
}

TEST_F(DialogBase, AToastShownAgainStartsItsTwoSecondsAgain) {
    MgNode& root = runtime.Root().CreateChild("toast");
    MgNode& container = root.CreateChild("container");
    container.SetActive(false);
    auto& toast = root.AddPart<MgUiDialogToast>();
    toast.container = &container;
    runtime.Frame();
    EXPECT_EQ(MgUiDialogToast::Instance, &toast);

    const double t0 = MgTime::TimeExact();
    toast.Show("저장했습니다");
    EXPECT_TRUE(toast.IsOpened());
    // The first showing would have ended at 2.0 s. Shown again at 1.5 s, the toast closes at 1.5 +
    // 2 = 3.5 s and is hidden a second later, at 4.5 s.
    runTo(t0, 1.5);
    toast.Show("불러왔습니다");
    runTo(t0, 3.49);
    EXPECT_TRUE(toast.IsOpened());
    runTo(t0, 3.5);
    EXPECT_FALSE(toast.IsOpened());
    runTo(t0, 4.5);
    EXPECT_FALSE(toast.IsShown());
}

}  // namespace
