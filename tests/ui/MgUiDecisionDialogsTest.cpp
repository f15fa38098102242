/*
 * Plays rigged deals on the harness's game until a question or the result opens, answers it by tap
 * or key, and checks which engine calls follow. Data runs in a circle: the engine's events open a
 * dialog, and the dialog's answer calls the engine, which the harness notes in its journal. Tests
 * clear the journal just before answering, so the list they compare holds the answer's calls
 * alone. Most answers are tapped twice, to show that the second tap adds no call. Where a deal
 * cannot reach a state quickly, the test access sets it directly.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/MgGameContextRig.h"
#include "events/MgGameEvent.h"
#include "platform/MgAudioSource.h"
#include "platform/MgImage.h"
#include "platform/MgKeys.h"
#include "platform/MgNode.h"
#include "platform/MgText.h"
#include "scene/MgCardTextures.h"
#include "scene/MgDialogsBuilder.h"
#include "scene/MgSoundBank.h"
#include "stage/MgAudio.h"
#include "support/MgViewHarness.h"
#include "ui/MgUiButtonScale.h"
#include "ui/MgUiDialogBankruptcy.h"
#include "ui/MgUiDialogChoose2pee.h"
#include "ui/MgUiDialogChooseChongtong.h"
#include "ui/MgUiDialogChooseWave.h"
#include "ui/MgUiDialogGoStop.h"
#include "ui/MgUiDialogJackpot.h"
#include "ui/MgUiDialogResult.h"
#include "ui/MgUiDialogSelect.h"
#include "ui/MgUiDialogWave.h"
#include "ui/MgUiNumberText.h"

namespace {

using Access = MgGameContextTestAccess;
using State = MgGameContext::StateTypes;
using Lines = std::vector<std::string>;

// The computer's hand of the deals below, and a floor that leaves months 1 and 4 out.
const Cards kComputer = {23, 26, 27, 30, 31, 34, 35, 38, 39, 43};

// Holds the dialogs as the builder makes them, with an audio part that has one source of each
// kind, so the sounds they start end up in the backend's record. Cards are numbered from 0, four
// to a month: 0 to 3 are month 1, 12 to 15 month 4.
class DecisionDialogs : public ::testing::Test {
protected:
    DecisionDialogs() {
        MgNode& node = h.Root().CreateChild("audio");
        audio = &node.AddPart<MgAudio>();
        audio->fxSources.push_back(&node.CreateChild("fx").AddPart<MgAudioSource>());
        audio->voiceSources.push_back(&node.CreateChild("voice").AddPart<MgAudioSource>());
        audio->logoSource = &node.CreateChild("logo").AddPart<MgAudioSource>();
        audio->bank = &bank;
        views = MgDialogsBuilder::Build(h.Root(), cards, 1.0f);
        // Read before any test opens the result, so later checks compare with the builder's own
        // place.
        confirmX = views.result->confirm->LocalPosition().x;
        h.Frame();
    }

    // Looks through everything recorded since the last clearing, so a test that expects a sound to
    // be absent has to clear the record before its deal.
    bool played(const std::string& clip) const {
        for (const auto& sound : h.backend.PlayedSounds())
            if (sound.clip == clip) return true;
        return false;
    }

    // Deals the rigged cards with the user first and plays the deal's reports to the first turn.
    void deal(const Cards& floor, const Cards& user, const Cards& computer,
              const Cards& deckTop = {}) {
        // The engine's steps must follow in this order to reach the first turn. A full month
        // changes the outcome: held by the user, it leaves the chongtong question open on return;
        // on the floor alone, it ends the deal, and the result opens a little later.
        h.RigNextDeal(floor, user, computer, deckTop);
        h.game.NewGame();
        h.game.TakeBadakBonusPee();
        h.game.CheckChongtong();
        h.game.StateFinished(State::NewGame);
        h.Frame();
    }

    // Taps a button of the dialog twice, as a quick double click does.
    void doubleTap(MgUiDialogBase& dialog, const char* button) {
        MgNode* node = dialog.container->Find(std::string("panel/") + button);
        ASSERT_NE(node, nullptr) << button;
        // The first tap must hit the button. The second one's outcome is ignored, because the
        // dialog may already be closing and no longer take it. A failed ASSERT leaves only this
        // helper, and the test goes on to its own checks.
        ASSERT_TRUE(h.Tap(*node)) << button;
        h.Tap(*node);
    }

    // Runs one frame after the injection, so the key has been dealt with when this returns.
    void press(MgKeyTypes key) {
        MgInputEvent e;
        e.type = MgInputEvent::Types::Key;
        e.key = key;
        h.runtime.Inject(e);
        h.Frame(1.0 / 60);
    }

    // A missing text reads as empty, so the comparison fails with a message instead of crashing on
    // null.
    static std::string textOf(const MgText* text) { return text ? text->Text() : ""; }

    MgViewHarness h;
    MgSoundBank bank;
    MgAudio* audio = nullptr;
    MgCardTextures cards{0.5f};
    MgDialogsBuilder::Views views;
    // Where the builder puts the result's confirm button: the place it keeps, duel or not.
    float confirmX = 0.0f;
};

TEST_F(DecisionDialogs, ShakeOrNotEachAnswerCallsTheEngineOnce) {
    // Month 1 thrice in the user's hand, none of it on the floor.
    const Cards floor = {4, 8, 12, 16, 20, 24, 28, 32};
    const Cards user = {0, 1, 2, 5, 9, 13, 17, 21, 25, 29};

    // With three cards of month 1 in hand, picking one of them opens the question first. The card
    // is played only after the answer, which is why PickCard shows up again among the answer's
    // calls.
    deal(floor, user, kComputer);
    h.game.PickCard(0);
    ASSERT_TRUE(views.chooseWave->IsOpened());
    EXPECT_EQ(views.chooseWave->CardIndex(), 0);
    h.ClearJournal();
    doubleTap(*views.chooseWave, "no");
    EXPECT_EQ(h.Calls(), (Lines{"Wave", "PickCard"}));
    EXPECT_FALSE(views.chooseWave->IsOpened());
    EXPECT_FALSE(views.wave->IsOpened());

    // A shake is shown, and the card played by the shake display 0.71 s after it opened.
    Access::Abandon(h.game);
    deal(floor, user, kComputer);
    h.game.PickCard(1);
    // Cleared after the test's own PickCard(1), so the wait below can be met only by the PickCard
    // that the shake display makes.
    h.ClearJournal();
    doubleTap(*views.chooseWave, "yes");
    EXPECT_EQ(h.Calls(), (Lines{"Wave"}));
    ASSERT_TRUE(views.wave->IsOpened());
    const double shown = *h.TimeOf("ShowWave");
    h.RunUntil([&] { return h.TimeOf("PickCard").has_value(); }, 2.0);
    EXPECT_EQ(h.Calls(), (Lines{"Wave", "PickCard"}));
    EXPECT_NEAR(*h.TimeOf("PickCard") - shown, 0.71, 1e-4);
    EXPECT_FALSE(views.wave->IsOpened());
    // Closing ends IsOpened at once, while IsShown stays true until the closing time has passed.
    h.RunFor(1.0);
    EXPECT_FALSE(views.wave->IsShown());
}

TEST_F(DecisionDialogs, ChongtongGoesOnWithoutTheEngineOrEndsTheGameOnce) {
    // The user holds month 4 whole.
    const Cards floor = {0, 1, 2, 3, 16, 20, 24, 28};
    // The floor holds month 1 whole as well, which alone would void the deal. The user's own full
    // month comes first, so the question still opens.
    const Cards user = {12, 13, 14, 15, 5, 9, 17, 21, 25, 29};
    const Cards computer = {6, 7, 10, 11, 18, 19, 22, 23, 26, 27};
    for (const char* button : {"yes", "no"}) {
        SCOPED_TRACE(button);
        Access::Abandon(h.game);
        deal(floor, user, computer);
        ASSERT_TRUE(views.chooseChongtong->IsOpened());
        h.ClearJournal();
        doubleTap(*views.chooseChongtong, button);
        // Going on is the dialog's own affair and reaches no engine call; only refusing to go on
        // ends the game.
        EXPECT_EQ(h.Calls(), std::string(button) == "yes" ? Lines{} : Lines{"ChongtongFinish"});
        EXPECT_FALSE(views.chooseChongtong->IsOpened());
    }
}

TEST_F(DecisionDialogs, GoOrStopNamesTheNextGoAndTheWinningsAndAnswersOnce) {
    // The pile of month 8 gives a third bright, with pees worth 13: 7 points.
    deal({28, 4, 12, 16, 20, 24, 32, 36}, {29, 1, 5, 9, 13, 17, 21, 25, 33, 37}, kComputer, {44});
    MgHand& hand = h.game.Player(0).Hand();
    hand.Gwangs = {0, 8};
    // Eleven cards worth 13: 41 and 47 count double, so 9 + 2 x 2. That gives 4 points, and the
    // brights 0, 8 and the captured 28 give 3 more.
    hand.Pees = {41, 47, 2, 3, 6, 7, 10, 11, 14, 15, 18};
    // The piles were written straight into the hand, so the score has to be worked out again
    // before the turn is played.
    Access::Rescore(h.game);
    Access::SetTurn(h.game, 4);
    views.goStop->bankruptcy->SetLocalScale({1, 1, 1});  // as the last question left it
    h.game.PickCard(29);
    h.game.OpenTopCard(false);
    // Takes the first card offered for as long as the engine waits for a choice. In this deal 29
    // meets only 28, and the flipped 44 finds no month 12 on the floor.
    while (h.game.CheckSelect())
        h.game.SelectCard(h.game.CurrentSelects()[0]);
    h.game.TakeCards();
    h.game.CheckBisang();
    h.game.CheckSseul();
    h.game.CurrentPaytable();
    // The question opens once the turn's steps have run in order up to this one.
    h.game.TurnFinished();
    ASSERT_TRUE(views.goStop->IsOpened());
    // The button names the go that would come next: none has been called yet, so it says 1, and
    // the count is 1 after the answer.
    EXPECT_EQ(textOf(views.goStop->textGoButton), "1고");
    // 140 is 7 points at 10 each, times 2.
    EXPECT_EQ(textOf(views.goStop->desc), "지금 스톱하면 140냥");
    h.RunFor(0.5);
    EXPECT_EQ(views.goStop->bankruptcy->LocalScale().x, 0.0f);  // nobody goes broke

    h.ClearJournal();
    doubleTap(*views.goStop, "yes");
    EXPECT_EQ(h.Calls(), (Lines{"Go"}));
    EXPECT_EQ(h.game.Player(0).NumGoes(), 1);
}

TEST_F(DecisionDialogs, TheDoublePeeQuestionAnswersOnce) {
    // The user's 33 takes the month-9 animal 32.
    deal({32, 4, 12, 16, 20, 24, 36, 44}, {33, 1, 5, 9, 13, 17, 21, 25, 29, 37}, kComputer, {40});
    h.game.PickCard(33);
    h.game.OpenTopCard(false);
    h.game.TakeCards();
    h.game.CheckBisang();
    h.game.CheckSseul();
    h.game.CurrentPaytable();
    h.game.TurnFinished();
    ASSERT_TRUE(views.choose2pee->IsOpened());
    h.ClearJournal();
    doubleTap(*views.choose2pee, "yes");
    EXPECT_EQ(h.Calls(), (Lines{"Mung2Pee"}));
    // The animal has moved to the end of the pee pile.
    EXPECT_EQ(h.game.Player(0).Hand().Pees.back(), 32);
}

TEST_F(DecisionDialogs, TheBigGameAndTheRefillAnswerOnce) {
    Access::SetNumPlays(h.game, 5);
    h.game.NewGame();
    ASSERT_TRUE(views.jackpot->IsOpened());
    h.ClearJournal();
    doubleTap(*views.jackpot, "no");
    EXPECT_EQ(h.Calls(), (Lines{"ClickJackpot"}));

    // Sets the count of plays back, so that this new game meets the empty credits and not the big
    // game again.
    Access::SetNumPlays(h.game, 0);
    h.meter.SetCredits(0);
    h.game.NewGame();
    ASSERT_TRUE(views.bankruptcy->IsOpened());
    h.ClearJournal();
    doubleTap(*views.bankruptcy, "no");
    EXPECT_EQ(h.Calls(), (Lines{"ClickBankruptcy"}));
}

// The advertisement refills what the lost game was dealt with, never less than the plain
// refill: it is offered only when it pays more, and each button says what it pays.
TEST_F(DecisionDialogs, TheRefillOffersTheAdvertisementOnlyWhenItPaysMore) {
    // The plain refill is 1000 in each case, and only the other amount varies: above it, equal to
    // it and below it. Only 5000 is more than 1000, so only the first case offers the
    // advertisement.
    const struct {
        std::int64_t basic, init;
        bool offered;
        const char* desc;
        const char* answer;  // the call Enter makes
    } cases[] = {
        {1000, 5000, true, "광고를 보면 5000냥을 채워 드립니다", " 1"},
        {1000, 1000, false, "1000냥을 채워 드립니다", " 0"},
        {1000, 25, false, "1000냥을 채워 드립니다", " 0"},
    };
    MgUiDialogBankruptcy& dialog = *views.bankruptcy;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.init);
        Access::Abandon(h.game);
        h.meter.SetCredits(0);
        // Raised directly, so both amounts can be chosen freely without first losing a game dealt
        // with them.
        MgGameEvent::Bankruptcy.Emit(&h.game, c.basic, c.init);
        ASSERT_TRUE(dialog.IsOpened());
        EXPECT_EQ(textOf(dialog.desc), c.desc);
        EXPECT_EQ(textOf(dialog.basic), "1000냥 받기");
        EXPECT_EQ(dialog.recover->Node().ActiveInHierarchy(), c.offered);
        if (c.offered) {
            EXPECT_EQ(textOf(dialog.recover), "광고 보고 5000냥");
        }
        h.ClearJournal();
        press(MgKeyTypes::Enter);
        ASSERT_EQ(h.Calls(), (Lines{"ClickBankruptcy"}));
        // The argument tells the two refills apart: 1 takes the advertisement, 0 the plain one.
        // Enter picks the advertisement when it is offered.
        EXPECT_EQ(h.Journal().front().args, c.answer);
        // Lets the closing dialog finish hiding before the next case opens it again.
        h.RunFor(1.5);
    }
}

TEST_F(DecisionDialogs, TheKeyboardAnswersTheDialogInFront) {
    // The chongtong question after the deal, then the shake question over it.
    const Cards floor = {4, 8, 20, 24, 28, 32, 36, 40};
    // Month 4 whole and month 1 three times, with neither on the floor, so this one hand can raise
    // both questions.
    const Cards user = {12, 13, 14, 15, 0, 1, 2, 17, 21, 25};
    deal(floor, user, kComputer);
    ASSERT_TRUE(views.chooseChongtong->IsOpened());
    EXPECT_EQ(views.chooseChongtong->KeyFocus(), 1);
    // Picked while the chongtong question is still unanswered, which puts two open dialogs on top
    // of each other.
    h.game.PickCard(0);
    ASSERT_TRUE(views.chooseWave->IsOpened());
    EXPECT_EQ(MgUiDialogBase::FrontMost(), views.chooseWave);
    h.ClearJournal();
    press(MgKeyTypes::No);  // one press answers one dialog
    EXPECT_EQ(h.Calls(), (Lines{"Wave", "PickCard"}));
    EXPECT_TRUE(views.chooseChongtong->IsOpened());
    // Left moves the focus onto the chongtong, Enter takes it.
    EXPECT_EQ(MgUiDialogBase::FrontMost(), views.chooseChongtong);
    h.ClearJournal();
    press(MgKeyTypes::Left);
    EXPECT_EQ(views.chooseChongtong->KeyFocus(), 0);
    EXPECT_TRUE(views.chooseChongtong->keyFocus->ActiveSelf());
    // The marker must sit on the left button, so what the player sees agrees with the index that
    // Enter will use.
    EXPECT_EQ(views.chooseChongtong->keyFocus->LocalPosition().x,
              views.chooseChongtong->keyLeft->Node().LocalPosition().x);
    press(MgKeyTypes::Enter);
    EXPECT_EQ(h.Calls(), (Lines{"ChongtongFinish"}));
    EXPECT_FALSE(MgUiDialogBase::AnyOpen());
}

TEST_F(DecisionDialogs, TheResultShowsHowTheGameEndedAndAsksForTheNextGameOnce) {
    const Cards floor = {0, 1, 2, 3, 16, 20, 24, 28};
    const Cards user = {12, 13, 14, 15, 5, 9, 17, 21, 25, 29};
    const Cards computer = {6, 7, 10, 11, 18, 19, 22, 23, 26, 27};
    deal(floor, user, computer);
    doubleTap(*views.chooseChongtong, "no");
    MgUiDialogResult& result = *views.result;
    EXPECT_FALSE(result.IsOpened());
    // The result waits before it opens, so the time of the engine's event is kept as the start of
    // that wait.
    const double ended = *h.TimeOf("Result");
    h.RunUntil([&] { return result.IsOpened(); }, 1.0);
    // This also catches a dialog that never opens: the wait would then run its full second and
    // miss 0.4.
    EXPECT_NEAR(h.Now() - ended, 0.4, 1e-4);  // cards are left in the deck
    EXPECT_TRUE(played("fx.Win"));
    EXPECT_TRUE(result.wins[0]->ActiveSelf());
    EXPECT_FALSE(result.loses[0]->ActiveSelf());
    // 10 a point, 7 points, times 1 makes the 70 shown as the total; all 7 points come from the
    // chongtong.
    EXPECT_EQ(result.amountSummary->Text(), "10냥 X 7점 X 1배");
    EXPECT_EQ(result.amountTotal->text(), "+70냥");
    EXPECT_EQ(result.amountDetails->Text(), "총통+7");
    EXPECT_FALSE(result.doubleUp->ActiveSelf());  // no duel in this scene
    EXPECT_EQ(result.confirm->LocalPosition().x, confirmX) << "the confirm button stays put";
    h.RunFor(0.5);
    // Saves a picture only when the variable names a folder; no check depends on it.
    if (const char* dir = std::getenv("MATGO_SHOTS_DIR"))
        h.backend.Screenshot(std::string(dir) + "/result.png");
    // Held down, the amounts give way to the details; let go, they come back.
    MgNode& amounts = *result.container->Find("panel/amounts");
    // The press is injected at the place of the amounts, so it goes through the runtime's own hit
    // test like a real finger.
    const MgVec3 at = amounts.WorldPosition();
    h.runtime.Inject({MgInputEvent::Types::PointerDown, 0, false, at.x, at.y});
    h.Frame(1.0 / 60);
    EXPECT_TRUE(amounts.Find("details")->ActiveSelf());
    EXPECT_FALSE(amounts.Find("desc")->ActiveSelf());
    h.runtime.Inject({MgInputEvent::Types::PointerUp, 0, false, at.x, at.y});
    h.Frame(1.0 / 60);
    EXPECT_FALSE(amounts.Find("details")->ActiveSelf());
    EXPECT_TRUE(amounts.Find("desc")->ActiveSelf());
    h.ClearJournal();
    doubleTap(result, "yes");
    EXPECT_EQ(h.Calls(), (Lines{"NewGame"}));
}

TEST_F(DecisionDialogs, AWonGameOffersTheDoubleUpWhenTheDuelCanBePlayed) {
    // Set before the deal, so it already holds when the result opens.
    views.result->doubleUpAvailable = true;
    deal({0, 1, 2, 3, 16, 20, 24, 28}, {12, 13, 14, 15, 5, 9, 17, 21, 25, 29},
         {6, 7, 10, 11, 18, 19, 22, 23, 26, 27});
    doubleTap(*views.chooseChongtong, "no");
    MgUiDialogResult& result = *views.result;
    ASSERT_TRUE(h.RunUntil([&] { return result.IsOpened(); }, 1.0));
    // The button needs something to play for, so the won amount must give a stake above zero.
    ASSERT_GT(h.game.DoubleUpStake(), 0);
    EXPECT_TRUE(result.doubleUp->ActiveSelf());
    EXPECT_EQ(result.confirm->LocalPosition().x, confirmX) << "the confirm button stays put";
    EXPECT_LT(result.doubleUp->LocalPosition().x, confirmX);
    h.ClearJournal();
    // In the result dialog "no" is the double-up button, and "yes" confirms and asks for the next
    // game.
    doubleTap(result, "no");
    EXPECT_EQ(h.Calls(), (Lines{"DoubleUp"}));
    EXPECT_FALSE(result.IsOpened());
}

TEST_F(DecisionDialogs, AVoidDealShowsItsPanelAndSoundsLikeALoss) {
    // Month 1 whole on the floor voids the deal.
    h.backend.ClearPlayedSounds();
    // Neither hand holds a full month, so the floor's month 1 decides, unlike in the deals above
    // where the user's month 4 came first.
    deal({0, 1, 2, 3, 16, 20, 24, 28}, {4, 5, 9, 13, 17, 21, 25, 29, 33, 37}, kComputer);
    MgUiDialogResult& result = *views.result;
    ASSERT_TRUE(h.RunUntil([&] { return result.IsOpened(); }, 1.0));
    EXPECT_TRUE(result.chongtongs[0]->ActiveSelf());
    // Nobody has won, so the win panel stays hidden, and the text announces a doubled next game
    // instead of an amount.
    EXPECT_FALSE(result.wins[0]->ActiveSelf());
    EXPECT_TRUE(result.descNagari->Node().ActiveSelf());
    EXPECT_EQ(result.descNagari->Text(), "다음 판은 2배");
    EXPECT_TRUE(played("fx.Lose"));
    EXPECT_FALSE(played("fx.Win"));
    h.ClearJournal();
    doubleTap(result, "yes");
    EXPECT_EQ(h.Calls(), (Lines{"NewGame"}));
}

// Tells which card the table heard, and whether the dialog was still open then.
class SelectionListener {
public:
    SelectionListener() {
        // The event is global and keeps a reference to this object, so the destructor must take
        // out the same binding before the object goes.
        MgGameEvent::CardSelected += decltype(MgGameEvent::CardSelected)::Delegator::Bind<
            &SelectionListener::_onCardSelected>(this);
    }
    ~SelectionListener() {
        MgGameEvent::CardSelected -= decltype(MgGameEvent::CardSelected)::Delegator::Bind<
            &SelectionListener::_onCardSelected>(this);
    }
    // Must be set before a card is reported, since the handler reads it without a check.
    MgUiDialogSelect* dialog = nullptr;
    std::vector<int> cards;
    bool openWhenHeard = false;

private:
    void _onCardSelected(const void*, int card) {
        cards.push_back(card);
        // Once true it stays true, so one report made while the dialog was open is enough to fail
        // the test.
        openWhenHeard = openWhenHeard || dialog->IsOpened();
    }
};

TEST_F(DecisionDialogs, TheTwoCardChoiceClosesThenTellsTheCardTappedOnce) {
    SelectionListener heard;
    heard.dialog = views.select;
    // Raised without a game behind it: 8 and 10 are both month 3, the second shown on the right.
    // The listener, not the journal, tells what was chosen.
    MgGameEvent::SelectCard.Emit(nullptr, 8, 10);
    ASSERT_TRUE(views.select->IsOpened());
    EXPECT_EQ(views.select->right->Texture(), cards.Face(10));
    doubleTap(*views.select, "right");
    EXPECT_EQ(heard.cards, (std::vector<int>{10}));
    EXPECT_FALSE(heard.openWhenHeard);
}

}  // namespace
