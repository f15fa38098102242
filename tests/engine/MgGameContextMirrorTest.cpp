// The lists the views read follow the rules kernel, may be left off for simulations, and are
// compared with the kernel in the check mode.
#include <gtest/gtest.h>

#include "MgGameContextRig.h"
#include "core/MgRandom.h"
#include "sim/MgHeadlessTable.h"

namespace {

using Mirror = MgGameContext::MirrorTypes;

TEST(MgGameContextMirrorTest, TheListsFollowTheKernelThroughWholeGames) {
    MgRandom::Seed(5);
    MgHeadlessTable table;
    table.Context().SetMirror(Mirror::Check);
    EXPECT_EQ(table.PlayGames(200), 200);
    // More than 4000 checks over 200 games show that the comparison really ran; without this, zero
    // violations would also be the result of a check that was never made.
    EXPECT_GT(table.Context().NumMirrorChecks(), 200 * 20);
    EXPECT_EQ(table.Context().NumMirrorViolations(), 0) << table.Context().LastMirrorViolation();
}

TEST(MgGameContextMirrorTest, WithoutTheMirrorEveryGameAndEveryEventStaysTheSame) {
    // Both runs start from the same seed, so any difference in the log comes from the mirror
    // setting. The hand is copied out because the table is gone when the lambda returns.
    auto play = [](Mirror mirror, std::vector<int>& hand) {
        MgRandom::Seed(9);
        MgEventLog log;
        MgHeadlessTable table;
        table.Context().SetMirror(mirror);
        table.PlayGames(60);
        hand = table.Context().Player(0).Hand().Hands;
        return log.lines;
    };
    std::vector<int> handOn, handOff;
    const auto on = play(Mirror::On, handOn);
    const auto off = play(Mirror::Off, handOff);
    // Over 6000 lines are required so that the comparison below cannot pass on two nearly empty
    // logs.
    EXPECT_GT(on.size(), 60u * 100);
    EXPECT_EQ(on, off);
    // Without the mirror the lists are never written.
    EXPECT_TRUE(handOff.empty());
}

class MirrorCheckTest : public MgGameContextTest {};

TEST_F(MirrorCheckTest, AListThatPartsFromTheKernelIsCountedAtTheNextStep) {
    struct Case {
        const char* name;
        void (*tamper)(MgGameContext&);
        const char* expected;
    };
    const Case cases[] = {
        {"a hand card gone", [](MgGameContext& g) { g.Player(1).Hand().Hands.pop_back(); },
         "seat 1: the hand differs"},
        {"a floor pile reordered",
         [](MgGameContext& g) {
             // The pile keeps the same cards and only their order changes, so this case shows that
             // order counts on the floor. Floor returns the context's own list, and leaving out
             // Rescore is what makes it part from the kernel.
             auto& pile = MgGameContextTestAccess::Floor(g)[0];
             std::swap(pile[0], pile[1]);
         },
         "floor pile 0 differs"},
        {"a capture the kernel never made",
         [](MgGameContext& g) { g.Player(0).Hand().Pees.push_back(3); },
         "seat 0: a captured pile differs from its mask"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        _game.SetMirror(Mirror::Check);
        // The count runs on across the cases, as they share one context, so each case measures
        // from its own start.
        const std::int64_t before = _game.NumMirrorViolations();
        // Cards 0 and 1 share a month and lie together in pile 0, which gives the reordering case
        // two cards to swap. Card 3 is named nowhere and so is still in the deck when the last
        // case adds it to a captured pile.
        Deal({0, 1, 8, 12, 16, 20, 24, 28}, {2, 9, 13, 17, 21, 25, 29, 33, 37, 41},
             {5, 10, 14, 18, 22, 26, 30, 34, 38, 42});
        // The deal itself must add no violation, or the one counted below could not be put down to
        // the tampering.
        EXPECT_EQ(_game.NumMirrorViolations(), before);
        c.tamper(_game);
        _game.TurnReturned();  // not due: ignored, and checked all the same
        EXPECT_EQ(_game.NumMirrorViolations(), before + 1);
        EXPECT_NE(_game.LastMirrorViolation().find(c.expected), std::string::npos)
            << _game.LastMirrorViolation();
        Access::Rescore(_game);  // the lists as laid out become the kernel's again
    }
}

}  // namespace
