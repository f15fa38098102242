/*
 * Checks when a view's callbacks run as its node is attached, activated, disabled, destroyed or
 * dropped with the runtime. A view has two nested spans: it exists from create to destroy, and
 * within that it is active from enable to disable. One recording view writes each callback to a
 * shared journal that the tests compare in full, and a second one counts events to show that its
 * subscriptions open and close with those spans. The events and the journal are globals, so state
 * left by one test can reach the next. Two further tests cover the node tree itself: sibling
 * order, lookup, and combined transforms and opacity.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/MgEvent.h"
#include "platform/MgNode.h"
#include "platform/MgRuntime.h"
#include "platform/MgUtilsNode.h"
#include "platform/MgView.h"
#include "platform/headless/MgHeadlessBackend.h"

namespace {

std::vector<std::string> journal;

// Records its callbacks, and checks that the spans are well formed as they happen.
class Recorder : public MgView {
public:
    explicit Recorder(std::string name) : _name(std::move(name)) {}
    // This and active are each 0 or 1 in a well-formed life, so a repeated create, or an enable
    // without one, fails at the callback that breaks the rule.
    int exists = 0;
    int active = 0;

protected:
    void OnCreate() override { log("create", ++exists == 1); }
    // The short circuit leaves active at 0 when the view does not exist, so the callbacks that
    // follow fail as well.
    void OnEnable() override { log("enable", exists == 1 && ++active == 1); }
    void OnStart() override { log("start", active == 1); }
    void OnUpdate() override { log("update", active == 1); }
    void OnEndOfFrame() override { log("end", active == 1); }
    void OnDisable() override { log("disable", --active == 0); }
    void OnDestroy() override { log("destroy", active == 0 && --exists == 0); }

private:
    void log(const char* what, bool sound) {
        // Written before the check, so a callback out of its span still shows in the journal.
        journal.push_back(_name + ":" + what);
        EXPECT_TRUE(sound) << _name << " " << what << " out of its span";
    }
    std::string _name;
};

class ViewLifecycle : public ::testing::Test {
protected:
    // The journal outlives each test, so it must be emptied before the next one compares it whole.
    void SetUp() override { journal.clear(); }
    MgHeadlessBackend backend;
    MgRuntime runtime{backend};
};

TEST_F(ViewLifecycle, AFrameRunsStartUpdateAndEndInOrderAfterCreation) {
    MgNode& node = runtime.Root().CreateChild("a");
    node.AddPart<Recorder>("a");
    // The node is already in the scene, so create and enable run inside AddPart; start waits for
    // the first frame and is not repeated in the second.
    EXPECT_EQ(journal, (std::vector<std::string>{"a:create", "a:enable"}));
    runtime.Frame();
    runtime.Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"a:create", "a:enable", "a:start", "a:update",
                                                 "a:end", "a:update", "a:end"}));
}

TEST_F(ViewLifecycle, ADetachedSubtreeWakesOnlyWhenAttached) {
    auto subtree = std::make_unique<MgNode>("card");
    subtree->AddPart<Recorder>("parent");
    subtree->CreateChild("face").AddPart<Recorder>("child");
    EXPECT_TRUE(journal.empty());
    runtime.Root().AddChild(std::move(subtree));
    // Each node is finished before its children: the parent is enabled before the child is even
    // created.
    EXPECT_EQ(journal, (std::vector<std::string>{"parent:create", "parent:enable", "child:create",
                                                 "child:enable"}));
}

TEST_F(ViewLifecycle, AViewOnAnInactiveNodeIsCreatedAtItsFirstActivation) {
    MgNode& node = runtime.Root().CreateChild("dialog");
    node.SetActive(false);
    node.AddPart<Recorder>("d");
    runtime.Frame();
    EXPECT_TRUE(journal.empty());
    // Opens both spans at once, since creation was put off while the node was inactive; start then
    // comes with the next frame.
    node.SetActive(true);
    runtime.Frame();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"d:create", "d:enable", "d:start", "d:update", "d:end"}));
}

TEST_F(ViewLifecycle, ActivationOpensAndClosesTheActiveSpanOnly) {
    MgNode& parent = runtime.Root().CreateChild("p");
    MgNode& child = parent.CreateChild("c");
    auto& view = child.AddPart<Recorder>("c");
    runtime.Frame();
    journal.clear();
    parent.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    runtime.Frame();  // no update while inactive
    parent.SetActive(true);
    view.SetEnabled(false);
    view.SetEnabled(true);
    // The first pair comes from the parent's activity and the second from the view's own switch.
    // Neither ends the view's existence, so exists stays at 1.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"c:disable", "c:enable", "c:disable", "c:enable"}));
    EXPECT_EQ(view.exists, 1);
}

TEST_F(ViewLifecycle, DestroyWaitsForTheEndOfTheFrameAndClosesBothSpansForTheSubtree) {
    MgNode& parent = runtime.Root().CreateChild("p");
    parent.AddPart<Recorder>("p");
    parent.CreateChild("c").AddPart<Recorder>("c");
    runtime.Frame();
    journal.clear();
    parent.Destroy();
    EXPECT_TRUE(journal.empty());
    runtime.Frame();
    // The doomed views still get a full last frame. After it the whole subtree is disabled before
    // any of it is destroyed, so a view's OnDisable can run while its parent and children still
    // exist.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"p:update", "c:update", "p:end", "c:end", "p:disable",
                                        "c:disable", "p:destroy", "c:destroy"}));
    EXPECT_EQ(runtime.Root().ChildCount(), 0u);
    EXPECT_EQ(runtime.Scene().ViewCount(), 0u);
}

TEST_F(ViewLifecycle, DroppingTheRuntimeClosesEverySpan) {
    {
        MgHeadlessBackend b;
        MgRuntime r(b);
        r.Root().CreateChild("x").AddPart<Recorder>("x");
        MgNode& hidden = r.Root().CreateChild("y");
        hidden.AddPart<Recorder>("y");
        r.Frame();
        // Its disable is logged here and then cleared, so the end of the runtime owes y only a
        // destroy, while x, still active, gets both.
        hidden.SetActive(false);
        journal.clear();
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"x:disable", "x:destroy", "y:destroy"}));
}

TEST_F(ViewLifecycle, SiblingIndexClampsAndFindInParentsWalksUp) {
    MgNode& parent = runtime.Root().CreateChild("p");
    auto& owner = parent.AddPart<Recorder>("owner");
    MgNode& a = parent.CreateChild("a");
    MgNode& b = parent.CreateChild("b");
    MgNode& c = parent.CreateChild("c");
    // Clamps to the last place, turning a, b, c into b, c, a; moving c to 0 then gives c, b, a.
    a.SetSiblingIndex(100);
    EXPECT_EQ(&parent.Child(2), &a);
    c.SetSiblingIndex(0);
    EXPECT_EQ(&parent.Child(0), &c);
    EXPECT_EQ(&parent.Child(1), &b);
    MgNode& leaf = b.CreateChild("leaf");
    EXPECT_EQ(MgUtils::FindInParents<Recorder>(&leaf), &owner);
    EXPECT_EQ(MgUtils::FindInParents<Recorder>(&runtime.Root()), nullptr);
    EXPECT_EQ(MgUtils::FindInParents<Recorder>(nullptr), nullptr);
    EXPECT_EQ(parent.Find("b/leaf"), &leaf);
    // A plain name is found at any depth, here three levels below the root, whereas the search
    // above follows a path from the parent.
    EXPECT_EQ(runtime.Root().Find("leaf"), &leaf);
}

TEST_F(ViewLifecycle, OpacityMultipliesAndTransformsCompose) {
    MgNode& parent = runtime.Root().CreateChild("p");
    parent.SetLocalPosition({100, 200});
    parent.SetLocalScale({2, 2, 1});
    parent.SetLocalRotation(90);
    parent.SetOpacity(0.5f);
    MgNode& child = parent.CreateChild("c");
    child.SetLocalPosition({10, 0});
    child.SetOpacity(0.5f);
    // Scale comes first, then rotation, then position: (10, 0) doubles to (20, 0), turns by 90
    // degrees to (0, 20), and moves to (100, 220).
    const MgVec3 w = child.WorldPosition();
    EXPECT_NEAR(w.x, 100, 1e-4);
    EXPECT_NEAR(w.y, 220, 1e-4);
    EXPECT_FLOAT_EQ(child.WorldOpacity(), 0.25f);
}

// These outlive every view in the tests, so a handler left behind would be counted, and called, in
// a later test.
MgEvent<const void*, int> scoreChanged;
MgEvent<const void*> newGame;

// The two kinds of subscription a view makes: for its whole life, and while it is active.
class Listener : public MgView {
public:
    int scores = 0;
    int games = 0;
    std::vector<std::string>* order = nullptr;
    void _onScoreChanged(const void*, int) { ++scores; }
    void _onNewGame(const void*) {
        ++games;
        if (order) order->push_back("first");
    }
    void _onNewGameAgain(const void*) {
        if (order) order->push_back("second");
    }

private:
    // The initialisers run when the view is built, before it is in any scene. They only set up the
    // link; the handler is added to the event when the span opens, so a detached view leaves Count
    // at 0.
    MgSubscription _scoreChanged = WhileExists<&Listener::_onScoreChanged>(scoreChanged);
    // Together with the next member this adds 2 to newGame's Count for each active view. Swapping
    // the two lines would swap the order in which their handlers run.
    MgSubscription _newGame = WhileActive<&Listener::_onNewGame>(newGame);
    MgSubscription _newGameAgain = WhileActive<&Listener::_onNewGameAgain>(newGame);
};

TEST_F(ViewLifecycle, SubscriptionsFollowTheExistsAndActiveSpans) {
    auto detached = std::make_unique<MgNode>("hud");
    auto& listener = detached->AddPart<Listener>();
    scoreChanged.Emit(nullptr, 1);  // not yet in the scene: heard by nobody
    EXPECT_EQ(scoreChanged.Count(), 0u);
    MgNode& node = runtime.Root().AddChild(std::move(detached));
    scoreChanged.Emit(nullptr, 1);
    newGame.Emit(nullptr);
    node.SetActive(false);
    scoreChanged.Emit(nullptr, 2);  // heard while inactive
    newGame.Emit(nullptr);          // not heard
    // One score was heard while active and one while inactive; of the two games only the first
    // was.
    EXPECT_EQ(listener.scores, 2);
    EXPECT_EQ(listener.games, 1);
    node.SetActive(true);
    listener.SetEnabled(false);
    listener.SetEnabled(true);
    newGame.Emit(nullptr);  // once, however often the span reopened
    EXPECT_EQ(listener.games, 2);
    EXPECT_EQ(newGame.Count(), 2u);
    // Takes effect in the frame below, after which listener refers to a view that is gone and must
    // not be read.
    node.Destroy();
    runtime.Frame();
    EXPECT_EQ(scoreChanged.Count(), 0u);
    EXPECT_EQ(newGame.Count(), 0u);
    scoreChanged.Emit(nullptr, 3);  // would be a use after free if still subscribed
    newGame.Emit(nullptr);
}

TEST_F(ViewLifecycle, AViewsHandlersOnOneEventRunInDeclarationOrder) {
    std::vector<std::string> order;
    auto& listener = runtime.Root().CreateChild("hud").AddPart<Listener>();
    listener.order = &order;
    newGame.Emit(nullptr);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
}

TEST_F(ViewLifecycle, AViewDroppedWithoutItsSpansClosingLeavesNoHandlerBehind) {
    {
        Listener orphan;  // never attached: nothing was subscribed, nothing to undo
    }
    {
        MgHeadlessBackend b;
        MgRuntime r(b);
        r.Root().CreateChild("x").AddPart<Listener>();
        // The view is still attached and active as the block ends, so only the teardown of the
        // runtime can remove these handlers and the one on scoreChanged.
        EXPECT_EQ(newGame.Count(), 2u);
    }
    EXPECT_EQ(scoreChanged.Count(), 0u);
    EXPECT_EQ(newGame.Count(), 0u);
}

}  // namespace
