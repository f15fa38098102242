#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/MgNode.h"
#include "platform/MgRuntime.h"
#include "platform/headless/MgHeadlessBackend.h"

namespace {

std::string Order(const MgNode& parent) {
    std::string names;
    for (std::size_t i = 0; i < parent.ChildCount(); ++i)
        names += parent.Child(i).Name();
    return names;
}

TEST(DrawOrder, ChildrenAreSortedByKeyAtTheEndOfTheFrameWithTiesInTheOrderAdded) {
    MgHeadlessBackend backend;
    MgRuntime runtime(backend);
    MgNode& cards = runtime.Root().CreateChild("cards");
    cards.SetSortsChildren(true);
    for (const char* name : {"a", "b", "c", "d", "e"})
        cards.CreateChild(name);
    runtime.Frame();
    EXPECT_EQ(Order(cards), "abcde");  // all keys 0: the order added

    struct Step {
        std::vector<std::pair<std::size_t, int>> keys;  // child (by current place), new key
        std::string order;
    };
    const Step steps[] = {
        {{{0, 1000}}, "bcdea"},           // a card in flight goes on top
        {{{0, 400}, {1, 400}}, "debca"},  // equal keys: b before c, as added
        {{{4, 400}}, "deabc"},            // a lands among them: added first, so first
        {{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}, "abcde"},  // whatever the order was before
    };
    for (const Step& step : steps) {
        std::vector<MgNode*> changed;
        for (const auto& [place, key] : step.keys)
            changed.push_back(&cards.Child(place));
        const std::string before = Order(cards);
        for (std::size_t i = 0; i < changed.size(); ++i)
            changed[i]->SetSortKey(step.keys[i].second);
        EXPECT_EQ(Order(cards), before);  // nothing moves within the frame
        runtime.Frame();
        EXPECT_EQ(Order(cards), step.order);
    }
}

TEST(DrawOrder, AContainerThatGoesBeforeTheEndOfTheFrameIsForgotten) {
    MgHeadlessBackend backend;
    MgRuntime runtime(backend);
    MgNode& cards = runtime.Root().CreateChild("cards");
    cards.SetSortsChildren(true);
    cards.CreateChild("x").SetSortKey(5);
    cards.CreateChild("y");
    std::unique_ptr<MgNode> taken = runtime.Root().RemoveChild(cards);
    EXPECT_EQ(Order(*taken), "yx");  // sorted as it left
    MgNode& other = runtime.Root().CreateChild("other");
    other.SetSortsChildren(true);
    other.CreateChild("z").SetSortKey(1);
    other.Destroy();
    runtime.Frame();  // would touch freed nodes if either were still queued
    EXPECT_EQ(runtime.Root().ChildCount(), 0u);
}

}  // namespace
