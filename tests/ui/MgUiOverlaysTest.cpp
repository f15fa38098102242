/*
 * Checks the overlays that appear over the table: which banner or window shows, where, with what
 * text, and for how long before it hides or calls the engine. Each test wires its overlay
 * completely, then adds the host to the root and runs one frame before using it. The overlay is
 * then started by an engine event or a direct Play call, and the harness clock is moved by set
 * amounts so that the state can be read on both sides of a deadline. Several tests start the same
 * overlay twice, because a timer left from the first showing must not cut the second one short.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/MgGameContextRig.h"
#include "events/MgGameEvent.h"
#include "platform/MgAnimation.h"
#include "platform/MgNode.h"
#include "platform/MgText.h"
#include "stage/MgUiCardPosition.h"
#include "support/MgViewHarness.h"
#include "ui/MgUiDialogInfo.h"
#include "ui/MgUiDisplayInfo.h"
#include "ui/MgUiEarthquake.h"
#include "ui/MgUiGoStop.h"
#include "ui/MgUiLevelUp.h"
#include "ui/MgUiNumberText.h"
#include "ui/MgUiPaytable.h"

namespace {

using Lines = std::vector<std::string>;
using D = MgConst::DisplayInfoTypes;

// A banner node as the scene makes one: hidden, with a default clip.
MgNode* banner(MgNode& parent, const char* name) {
    // The parent owns the node and the returned pointer only refers to it. It stays valid when the
    // host is moved into the tree, since moving the unique_ptr does not move the node.
    MgNode& node = parent.CreateChild(name);
    // The clip drops to half size at once and grows back to full size over its 0.3 s. The tween
    // carries the tag passed in, so whoever plays the clip can find the tween by it.
    node.AddPart<MgAnimation>().AddClip({"pop", 0.3f, [](MgNode& n, const void* tag) {
                                             n.SetLocalScale({0.5f, 0.5f, 1});
                                             MgTween::Scale(n, MgVec3::One(), 0.3f).SetTag(tag);
                                         }});
    node.SetActive(false);
    return &node;
}

class Overlays : public ::testing::Test {
protected:
    MgViewHarness h;
};

TEST_F(Overlays, TheGoAnnouncementLetsTheTurnGoOnAfterItsTime) {
    auto host = std::make_unique<MgNode>("goStop");
    auto& view = host->AddPart<MgUiGoStop>();
    // The order is the index: stop is 0 and a go count n is at n, so go1 is anims[1] and go9 is
    // anims[9].
    for (const char* name : {"stop", "go1", "go2", "go3", "go4", "go5", "go6", "go7", "go8", "go9"})
        view.anims.push_back(banner(*host, name));
    h.Root().AddChild(std::move(host));
    h.Frame();

    // Seven points at the user's turn 4: the question, then a go.
    h.RigNextDeal({28, 4, 12, 16, 20, 24, 32, 36}, {29, 1, 5, 9, 13, 17, 21, 25, 33, 37},
                  {23, 26, 27, 30, 31, 34, 35, 38, 39, 43}, {44});
    auto& game = h.game;
    game.NewGame();
    // The engine is taken by hand through the steps that views would otherwise report as finished,
    // so these calls and those from PickCard to TurnFinished must keep the order of play.
    game.TakeBadakBonusPee();
    game.CheckChongtong();
    game.StateFinished(MgGameContext::StateTypes::NewGame);
    MgHand& hand = game.Player(0).Hand();
    hand.Gwangs = {0, 8};
    hand.Pees = {41, 47, 2, 3, 6, 7, 10, 11, 14, 15, 18};
    // The piles were filled directly, behind the engine's back, so the score has to be worked out
    // again before the turn is played.
    MgGameContextTestAccess::Rescore(game);
    MgGameContextTestAccess::SetTurn(game, 4);
    game.PickCard(29);
    game.OpenTopCard(false);
    game.TakeCards();
    game.CheckBisang();
    game.CheckSseul();
    game.CurrentPaytable();
    game.TurnFinished();
    // Drops the calls made while setting up, leaving the list to start with Go.
    h.ClearJournal();
    game.Go();
    EXPECT_TRUE(view.anims[1]->ActiveSelf());
    const double announced = *h.TimeOf("DisplayInfoGoStop");
    // On a 60 Hz screen: 78 frames of the banner and 6 of its fade.
    int frames = 0;
    // The limit of 200 frames makes the test fail rather than hang if the announcement never
    // finishes.
    while (!h.TimeOf("GoOrStopFinished") && frames < 200) {
        h.Frame(1.0 / 60.0);
        ++frames;
    }
    // 78 frames are 1.3 s and 6 frames are 0.1 s, which together make the 1.4 s checked next.
    EXPECT_EQ(frames, 84);
    EXPECT_NEAR(*h.TimeOf("GoOrStopFinished") - announced, 1.4, 1e-4);
    EXPECT_EQ(h.Calls(), (Lines{"Go", "GoOrStopFinished"}));
    EXPECT_FALSE(view.anims[1]->ActiveSelf());

    // A count past the ninth go shows the ninth; nothing indexes beyond the announcements.
    MgGameEvent::DisplayInfoGoStop.Emit(nullptr, 12);
    EXPECT_TRUE(view.anims[9]->ActiveSelf());
    view.Node().SetActive(false);  // ends the announcement before it reaches the engine
}

TEST_F(Overlays, TheLevelUpAsksForTheNextGameOnceAfterItsTime) {
    auto host = std::make_unique<MgNode>("levelUp");
    auto& view = host->AddPart<MgUiLevelUp>();
    MgNode& container = host->CreateChild("container");
    container.SetActive(false);
    view.container = &container;
    view.anim = banner(container, "anim");
    // The banner helper hides what it makes; here the container does the hiding, so the child must
    // be active to appear with it.
    view.anim->SetActive(true);
    view.number = &container.CreateChild("number").AddPart<MgText>();
    h.Root().AddChild(std::move(host));
    h.Frame();

    // With the computer out of credits, this request raises the level instead of dealing; the deal
    // comes from the request the overlay makes later.
    h.meter.SetComCredits(0);
    h.game.NewGame();
    EXPECT_EQ(h.meter.Level(), 2);
    EXPECT_TRUE(container.ActiveSelf());
    EXPECT_EQ(view.number->Text(), "2");
    const double levelUp = *h.TimeOf("LevelUp");
    // Heard again while it shows: it starts over, and still asks only once.
    h.RunFor(1.0);
    MgGameEvent::LevelUp.Emit(nullptr, 2);
    h.RunFor(5.0);
    // The first request is the test's own and the second is the overlay's. The 5 s run goes well
    // past both deadlines, so a timer left from the first showing would appear as a third.
    EXPECT_EQ(h.Calls(), (Lines{"NewGame", "NewGame"}));
    // The second event came 1 s after the first and the overlay waits 3.5 s from there, which
    // gives 4.5 s.
    EXPECT_NEAR(*h.TimeOf("NewGame", 1) - levelUp, 4.5, 1e-4);
    EXPECT_TRUE(h.game.GameStarted());
    EXPECT_FALSE(container.ActiveSelf());
}

TEST_F(Overlays, ASpecialPlayBannerShowsAloneAndFadesAfterItsTime) {
    auto host = std::make_unique<MgNode>("displayInfo");
    auto& view = host->AddPart<MgUiDisplayInfo>();
    view.ddadak = banner(*host, "ddadak");
    view.bbuck = banner(*host, "bbuck");
    view.jjock = banner(*host, "jjock");
    view.jbbuck = banner(*host, "jbbuck");
    view.sseul = banner(*host, "sseul");
    view.bomb = banner(*host, "bomb");
    h.Root().AddChild(std::move(host));
    h.Frame();
    ASSERT_EQ(MgUiDisplayInfo::Instance, &view);

    // A time of 0 asks for the default, and Play returns the time it will really use, here 1 s.
    EXPECT_EQ(view.Play(D::Bbuck, {10, 20, 0}, 0.0f), 1.0f);
    EXPECT_EQ(view.Node().LocalPosition().x, 10);
    EXPECT_TRUE(view.bbuck->ActiveSelf());
    // This type has its own banner, jbbuck, and showing it hides the one before at once, without a
    // fade.
    EXPECT_EQ(view.Play(D::GetMyBbuck, {0, 0, 0}, 0.8f), 0.8f);
    EXPECT_FALSE(view.bbuck->ActiveSelf());
    EXPECT_TRUE(view.jbbuck->ActiveSelf());
    // The same banner again just before its fade: the new showing keeps its whole time.
    h.RunFor(0.75);
    view.Play(D::GetMyBbuck, {0, 0, 0}, 0.8f);
    // Now 1.45 s after the first showing, whose fade was due at 0.8 s, but just 0.7 s into the
    // second, so the banner must still be fully opaque.
    h.RunFor(0.7);
    EXPECT_TRUE(view.jbbuck->ActiveSelf());
    EXPECT_EQ(view.jbbuck->Opacity(), 1.0f);
    // The second showing is now 1.05 s old: its 0.8 s are over and the fade has had 0.25 s to
    // finish.
    h.RunFor(0.35);
    EXPECT_FALSE(view.jbbuck->ActiveSelf());

    EXPECT_EQ(view.Play(D::Sseul, {0, 100, 0}, 1.0f), 1.0f);
    // No banner belongs to this type: Play returns 0, so a caller has nothing to wait for, yet the
    // banner already showing is still hidden.
    EXPECT_EQ(view.Play(D::GetBbuck, {0, 0, 0}, 1.0f), 0.0f);
    EXPECT_FALSE(view.sseul->ActiveSelf());
}

TEST_F(Overlays, ACombinationBannerSitsBesideTheMoversPile) {
    auto host = std::make_unique<MgNode>("cards");
    auto& positions = host->AddPart<MgUiCardPosition>();
    MgNode& overlays = host->CreateChild("paytable");
    auto& view = overlays.AddPart<MgUiPaytable>();
    view.godori = banner(overlays, "godori");
    view.p3gwang = banner(overlays, "p3gwang");
    h.Root().AddChild(std::move(host));
    h.Frame();
    h.RigNextDeal({28, 4, 12, 16, 20, 24, 32, 36}, {29, 1, 5, 9, 13, 17, 21, 25, 33, 37},
                  {23, 26, 27, 30, 31, 34, 35, 38, 39, 43});
    h.game.NewGame();
    struct Case {
        int turn;
        MgConst::PaytableTypes type;
        MgVec3 at;
        MgNode* shown;
    };
    // The expected places are worked out from the first slot of the pile concerned: 80 to the
    // right for both players, then 100 added to y for the user and 100 taken off for the computer.
    const MgVec3 myAnimals = positions.MyGet(MgUiCardPosition::Mungs, 0).Position;
    const MgVec3 hisBrights = positions.Com0Get(MgUiCardPosition::Gwangs, 0).Position;
    for (const Case& c : {Case{0,
                               MgConst::PaytableTypes::Godori,
                               {myAnimals.x + 80, myAnimals.y + 100, 0},
                               view.godori},
                          Case{1,
                               MgConst::PaytableTypes::_3gwang,
                               {hisBrights.x + 80, hisBrights.y - 100, 0},
                               view.p3gwang}}) {
        // The mover follows from the turn: 0 is the user's and 1 the computer's.
        MgGameContextTestAccess::SetTurn(h.game, c.turn);
        view.Play(c.type, 1.45f);
        EXPECT_NEAR(view.Node().LocalPosition().x, c.at.x, 1e-3);
        EXPECT_NEAR(view.Node().LocalPosition().y, c.at.y, 1e-3);
        EXPECT_TRUE(c.shown->ActiveSelf());
    }
    EXPECT_FALSE(view.godori->ActiveSelf());
    // Covers the 1.45 s showing and leaves 0.35 s for the fade.
    h.RunFor(1.8);
    EXPECT_FALSE(view.p3gwang->ActiveSelf());
    MgGameContextTestAccess::Abandon(h.game);
}

TEST_F(Overlays, ThePaymentWindowShowsItsTitleAndTheSignedAmount) {
    auto host = std::make_unique<MgNode>("info");
    MgNode& container = host->CreateChild("container");
    container.SetActive(false);
    auto& view = host->AddPart<MgUiDialogInfo>();
    view.container = &container;
    view.go1bbuck = &container.CreateChild("go1bbuck");
    view.go2bbuck = &container.CreateChild("go2bbuck");
    view.go1jjock = &container.CreateChild("go1jjock");
    view.go1ddadak = &container.CreateChild("go1ddadak");
    MgNode& amount = container.CreateChild("desc");
    view.desc = &amount.AddPart<MgUiNumberText>();
    // The text runs are handed over before SetText is called, so the number text has them when it
    // first lays out its template.
    for (int k = 0; k < 8; ++k)
        view.desc->children.push_back(&amount.CreateChild("run").AddPart<MgText>());
    view.desc->SetText("{0}냥");
    h.Root().AddChild(std::move(host));
    h.Frame();

    struct Case {
        MgConst::WindowInfoTypes type;
        std::int64_t value;
        MgNode* title;
        const char* text;
    };
    using W = MgConst::WindowInfoTypes;
    // The sign is part of the text that replaces {0}. Only an amount above zero gets a plus, so 0
    // reads as -0냥.
    for (const Case& c : {Case{W::_1jjock, 15000, view.go1jjock, "+1만5000냥"},
                          Case{W::_2bbuck, -300, view.go2bbuck, "-300냥"},
                          Case{W::_1ddadak, 0, view.go1ddadak, "-0냥"}}) {
        SCOPED_TRACE(c.text);
        view.Play(c.type, c.value);
        EXPECT_EQ(view.desc->text(), c.text);
        // Each case starts while the previous window is still open, so this also shows that the
        // earlier title is switched off.
        for (MgNode* title : {view.go1bbuck, view.go2bbuck, view.go1jjock, view.go1ddadak})
            EXPECT_EQ(title->ActiveSelf(), title == c.title);
    }
    // Played again 1 s later, it stays its whole 1.5 s from then.
    const double t0 = h.Now();
    h.RunFor(1.0);
    view.Play(W::_1bbuck, 700);
    // 2.4 s after the last window of the loop, whose own 1.5 s ended long ago, but 1.4 s after the
    // replay. The next 0.2 s pass the new end at 2.5 s.
    h.RunFor(1.4);
    EXPECT_TRUE(view.IsOpened());
    h.RunFor(0.2);
    EXPECT_FALSE(view.IsOpened());
    EXPECT_NEAR(h.Now() - t0, 2.6, 1e-4);
}

TEST_F(Overlays, AnEarthquakeShakesOnlyItsShakerAndAlwaysEndsAtRest) {
    auto host = std::make_unique<MgNode>("shaker");
    host->SetLocalPosition({5, 7, 0});
    auto& quake = host->AddPart<MgUiEarthquake>();
    quake.width = 12;
    quake.duration = 0.5f;
    h.Root().AddChild(std::move(host));
    h.Frame();
    MgNode& node = quake.Node();

    // The shaker was given no name of its own and answers to "main"; a shake meant for "sub" must
    // leave it still.
    const std::string other = "sub", main = "main";
    MgGameEvent::Earthquake.Emit(nullptr, other);
    h.RunFor(0.2);
    EXPECT_EQ(node.LocalPosition().x, 5);
    MgGameEvent::Earthquake.Emit(nullptr, main);
    h.RunFor(0.15);
    EXPECT_NE(node.LocalPosition().x, 5);
    // A second shake mid-way replaces the first and still comes to rest.
    MgGameEvent::Earthquake.Emit(nullptr, main);
    h.RunFor(1.0);
    // The second shake began while the node was displaced. Had it taken that place as its rest,
    // the node would not end at the 5 and 7 it was given at the start.
    EXPECT_EQ(node.LocalPosition().x, 5);
    EXPECT_EQ(node.LocalPosition().y, 7);
}

}  // namespace
