/*
 * Checks that the game's shared events pass their arguments on to bound member functions and that
 * emitting with no listener is harmless.
 */
#include "events/MgGameEvent.h"

#include <gtest/gtest.h>

namespace {

struct Listener {
    std::vector<int> lastCards;
    int turnStarted = -1;
    void OnPickCard(const void*, const std::vector<int>& cards, bool, bool,
                    MgConst::DisplayInfoTypes) {
        // Copies the cards, so the test can compare them after the emission has returned.
        lastCards = cards;
    }
    void OnTurnStarted(const void*, int playerIndex, int) { turnStarted = playerIndex; }
};

TEST(MgGameEvent, ListenersReceiveTheEmittedArguments) {
    Listener listener;
    using PickCard = decltype(MgGameEvent::PickCard);
    using TurnStarted = decltype(MgGameEvent::TurnStarted);
    // These events outlive the test while the listener is a local, so both handlers must be
    // removed before it goes out of scope.
    MgGameEvent::PickCard += PickCard::Delegator::Bind<&Listener::OnPickCard>(&listener);
    MgGameEvent::TurnStarted += TurnStarted::Delegator::Bind<&Listener::OnTurnStarted>(&listener);

    const std::vector<int> played{12, 13, 14};
    MgGameEvent::PickCard.Emit(nullptr, played, false, false, MgConst::DisplayInfoTypes::Bomb);
    // The index 1 differs from both the initial -1 and the other argument 3, so a missed call or
    // swapped arguments would show.
    MgGameEvent::TurnStarted.Emit(nullptr, 1, 3);
    EXPECT_EQ(listener.lastCards, played);
    EXPECT_EQ(listener.turnStarted, 1);

    MgGameEvent::PickCard -= PickCard::Delegator::Bind<&Listener::OnPickCard>(&listener);
    MgGameEvent::TurnStarted -= TurnStarted::Delegator::Bind<&Listener::OnTurnStarted>(&listener);
    EXPECT_EQ(MgGameEvent::PickCard.Count(), 0u);
    MgEventReclaim();
}

TEST(MgGameEvent, EventsWithoutListenersDoNothing) {
    MgGameEvent::AdRequested.Emit(nullptr, "gameover");
    MgGameEvent::AdFullScreenContentOpened.Emit(nullptr, "gameover");
    MgGameEvent::AdFullScreenContentFailed.Emit(nullptr, "gameover", "no fill");
    EXPECT_EQ(MgGameEvent::AdRequested.Count(), 0u);
}

}  // namespace
