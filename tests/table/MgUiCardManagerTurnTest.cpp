#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "events/MgGameEvent.h"
#include "platform/MgNode.h"
#include "progress/MgMeter.h"
#include "progress/MgOption.h"
#include "scene/MgCardTextures.h"
#include "scene/MgTableScene.h"
#include "support/MgViewHarness.h"
#include "table/MgUiCard.h"
#include "table/MgUiCardManager.h"
#include "ui/MgUiTitle.h"

namespace {

MgCardTextures& sharedCards() {
    static MgCardTextures cards(0.2f);
    return cards;
}

// Whole games through the table, with every question of the engine answered a frame after it
// is asked, the way the dialogs would: the first hand card, the left floor card, no shake, no
// chongtong, a single pee, stop, no ad, the next game.
class Games : public ::testing::Test {
protected:
    explicit Games(std::uint64_t seed = 1) : h(options(seed)) {
        MgTableScene::Options o;
        o.store = &h.store;
        o.warmUp = false;
        o.createEngines = false;
        o.cards = &sharedCards();
        views = MgTableScene::Build(h.Root(), o);
        h.Frame();
        using E = MgGameEvent;
        E::TurnStarted += decltype(E::TurnStarted)::Delegator::Bind<&Games::_onTurnStarted>(this);
        E::SelectCard += decltype(E::SelectCard)::Delegator::Bind<&Games::_onSelectCard>(this);
        E::ChooseWave += decltype(E::ChooseWave)::Delegator::Bind<&Games::_onChooseWave>(this);
        E::ShowWave += decltype(E::ShowWave)::Delegator::Bind<&Games::_onShowWave>(this);
        E::SelectMung2Pee +=
            decltype(E::SelectMung2Pee)::Delegator::Bind<&Games::_onSelectMung2Pee>(this);
        E::SelectGoStop +=
            decltype(E::SelectGoStop)::Delegator::Bind<&Games::_onSelectGoStop>(this);
        E::DisplayInfoGoStop +=
            decltype(E::DisplayInfoGoStop)::Delegator::Bind<&Games::_onGoStopShown>(this);
        E::Result += decltype(E::Result)::Delegator::Bind<&Games::_onResult>(this);
        E::LevelUp += decltype(E::LevelUp)::Delegator::Bind<&Games::_onLevelUp>(this);
        E::Bankruptcy += decltype(E::Bankruptcy)::Delegator::Bind<&Games::_onBankruptcy>(this);
        E::DialogJackpot +=
            decltype(E::DialogJackpot)::Delegator::Bind<&Games::_onDialogJackpot>(this);
    }
    ~Games() override {
        using E = MgGameEvent;
        E::TurnStarted -= decltype(E::TurnStarted)::Delegator::Bind<&Games::_onTurnStarted>(this);
        E::SelectCard -= decltype(E::SelectCard)::Delegator::Bind<&Games::_onSelectCard>(this);
        E::ChooseWave -= decltype(E::ChooseWave)::Delegator::Bind<&Games::_onChooseWave>(this);
        E::ShowWave -= decltype(E::ShowWave)::Delegator::Bind<&Games::_onShowWave>(this);
        E::SelectMung2Pee -=
            decltype(E::SelectMung2Pee)::Delegator::Bind<&Games::_onSelectMung2Pee>(this);
        E::SelectGoStop -=
            decltype(E::SelectGoStop)::Delegator::Bind<&Games::_onSelectGoStop>(this);
        E::DisplayInfoGoStop -=
            decltype(E::DisplayInfoGoStop)::Delegator::Bind<&Games::_onGoStopShown>(this);
        E::Result -= decltype(E::Result)::Delegator::Bind<&Games::_onResult>(this);
        E::LevelUp -= decltype(E::LevelUp)::Delegator::Bind<&Games::_onLevelUp>(this);
        E::Bankruptcy -= decltype(E::Bankruptcy)::Delegator::Bind<&Games::_onBankruptcy>(this);
        E::DialogJackpot -=
            decltype(E::DialogJackpot)::Delegator::Bind<&Games::_onDialogJackpot>(this);
    }
    static MgViewHarness::Options options(std::uint64_t seed) {
        MgViewHarness::Options o;
        o.seed = seed;
        return o;
    }
    // Runs until `games` results have been answered, running the answers between frames.
    bool play(int games, double maxSeconds) {
        return h.RunUntil(
            [&] {
                while (!answers.empty()) {
                    auto next = std::move(answers.front());
                    answers.pop_front();
                    next();
                }
                return results >= games;
            },
            maxSeconds);
    }
    void later(std::function<void()> answer) { answers.push_back(std::move(answer)); }

    void _onTurnStarted(const void*, int playerIndex, int) {
        if (playerIndex != 0) return;
        later([this] {
            // The user taps the first card of the hand.
            const int card = h.game.Player(0).Hand().Hands.front();
            ASSERT_TRUE(h.Tap(views.cards->Card(card).front->Node()));
        });
    }
    void _onSelectCard(const void*, int l, int) {
        later([l] { MgGameEvent::CardSelected.Emit(nullptr, l); });
    }
    void _onChooseWave(const void*, int index, const std::vector<int>&) {
        later([this, index] {
            h.game.Wave(index, false);
            h.game.PickCard(index);
        });
    }
    void _onShowWave(const void*, int index, const std::vector<int>&) {
        later([this, index] { h.game.PickCard(index); });
    }
    void _onSelectMung2Pee(const void*, int) {
        later([this] { h.game.Mung2Pee(false); });
    }
    void _onSelectGoStop(const void*, int, std::int64_t, bool) {
        later([this] { h.game.Stop(); });
    }
    void _onGoStopShown(const void*, int) {
        later([this] { h.game.GoOrStopFinished(); });
    }
    void _onResult(const void*, MgGameResultTypes, int, const MgPlayer&, int) {
        ++results;
        later([this] { h.game.NewGame(); });
    }
    void _onLevelUp(const void*, int) {
        later([this] { h.game.NewGame(); });
    }
    void _onBankruptcy(const void*, std::int64_t, std::int64_t) {
        later([this] { h.game.ClickBankruptcy(false); });
    }
    void _onDialogJackpot(const void*) {
        later([this] { h.game.ClickJackpot(false); });
    }

    // The user plays month 0 onto the floor's month-0 card; the deck's top (month 1) takes the
    // floor's month-1 card: no banner, no bonus card, no choice.
    void timeACapture(int speed, double expected) {
        h.option.Speed = speed;
        h.RigNextDeal({0, 4, 8, 12, 16, 20, 24, 28}, {1, 9, 13, 17, 21, 25, 29, 33, 37, 41},
                      {2, 10, 14, 18, 22, 26, 30, 34, 38, 42}, {5}, 0);
        views.title->OnClick();
        ASSERT_TRUE(h.RunUntil(
            [&] { return h.game.State() == MgGameContext::StateTypes::MyTurn; }, 30.0));
        ASSERT_TRUE(h.Tap(views.cards->Card(1).front->Node()));
        ASSERT_TRUE(h.RunUntil([&] { return h.TimeOf("TurnFinished").has_value(); }, 10.0));
        EXPECT_NEAR(*h.TimeOf("TakeCards") - *h.TimeOf("PickCard"), expected, 1e-4);
        for (const int card : {0, 1, 4, 5})
            EXPECT_EQ(views.cards->Card(card).Target(), MgUiCard::MoveTargetTypes::MyGet) << card;
        // The hand stays small through the computer's turn, until the user's next one.
        const MgUiCard& held = views.cards->Card(9);
        EXPECT_LT(held.Node().LocalScale().x, 1080.0f / 7 / 110);
    }
    MgViewHarness h;
    MgTableScene::Views views;
    std::deque<std::function<void()>> answers;
    int results = 0;
};

TEST_F(Games, ACaptureByTheFlipIsTakenAtTheTurnsOwnPace) {
    timeACapture(1, 0.04 + 0.18 + 0.14 + 0.24 + 0.14);
}

TEST_F(Games, AtTheSlowSpeedTheSameTurnTakesLonger) {
    timeACapture(0, 0.04 + (0.18 + 0.14 + 0.24 + 0.14) * 1.3);
}

TEST_F(Games, GamesFollowEachOtherWithoutACallOutOfTurn) {
    views.title->OnClick();
    ASSERT_TRUE(play(6, 3600.0)) << "stalled after " << results << " games";
    EXPECT_EQ(h.game.NumIgnoredCalls(), 0);
    EXPECT_GE(h.meter.GamesPlayed(), 6);
}

}  // namespace
