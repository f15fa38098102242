#pragma once

// What the HUD's tests share: the view harness with the table's card slots, its input states and
// the whole HUD as the scene builds it, and seats whose captured piles are set card by card.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/MgGameContextRig.h"
#include "events/MgGameEvent.h"
#include "platform/MgImage.h"
#include "platform/MgNode.h"
#include "scene/MgCardTextures.h"
#include "scene/MgHudBuilder.h"
#include "stage/MgInput.h"
#include "stage/MgUiCardPosition.h"
#include "stage/SafeArea.h"
#include "support/MgViewHarness.h"

class MgHudTest : public ::testing::Test {
protected:
    MgHudTest() {
        // Built whole and attached at once, as the scene does, so the views wake up wired.
        auto table = std::make_unique<MgNode>("table");
        table->AddPart<MgInput>();
        MgNode& safe = table->CreateChild("safeArea");
        safe.AddPart<SafeArea>();
        safe.AddPart<MgUiCardPosition>();
        views = MgHudBuilder::Build(safe, *table, faces, 0.5f);
        h.Root().AddChild(std::move(table));
        h.Frame();
    }

    // Sets a seat's captured piles and scores them as the engine does.
    void SetPiles(int seat, const Cards& gwangs, const Cards& mungs, const Cards& tees,
                  const Cards& pees) {
        MgPlayer& player = h.game.Player(seat);
        player.Hand().Gwangs = gwangs;
        player.Hand().Mungs = mungs;
        player.Hand().Tees = tees;
        player.Hand().Pees = pees;
        MgGameContextTestAccess::Rescore(h.game);
    }
    // What the engine tells the views about both seats after a turn.
    void AnnounceScores() {
        for (int seat = 0; seat < 2; ++seat) {
            const MgPlayer& p = h.game.Player(seat);
            MgGameEvent::ScoreChanged.Emit(&h.game, seat, 0, p.NumGwangs(), p.NumMungs(),
                                           p.NumTees(), static_cast<int>(p.Hand().Pees.size()),
                                           p.NumPees(), p.BasicScore(), p.Score());
        }
    }
    void EmitNewGame(int first = 0) {
        const Cards none;
        MgGameEvent::NewGame.Emit(&h.game, first, none, none, none, none, none, none);
    }
    // Deals a rigged game and plays the deal's contract up to the first turn.
    void DealToFirstTurn(int first = 0) {
        h.RigNextDeal(kFloor, kHand1, kHand2, {}, first);
        h.game.NewGame();
        h.game.TakeBadakBonusPee();
        h.game.CheckChongtong();
        h.game.StateFinished(MgGameContext::StateTypes::NewGame);
    }

    static const MgUiCardPosition& Slots() { return *MgUiCardPosition::Instance; }
    static Cards Pees(int n) {
        const Cards singles = {7,  11, 15, 19, 23, 27, 31, 34, 35, 39, 43,
                               42, 2,  3,  6,  10, 14, 18, 22, 26, 30};
        return Cards(singles.begin(), singles.begin() + n);
    }

    // A floor, and hands, with no bonus card and no month held four times.
    inline static const Cards kFloor = {0, 8, 12, 16, 20, 24, 28, 36};
    inline static const Cards kHand1 = {1, 9, 13, 17, 21, 25, 29, 33, 37, 40};
    inline static const Cards kHand2 = {5, 10, 14, 18, 22, 26, 30, 38, 41, 45};

    MgViewHarness h;
    MgCardTextures faces{0.25f};
    MgHudBuilder::Views views;
};
