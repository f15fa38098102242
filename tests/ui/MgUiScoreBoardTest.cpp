/*
 * Checks the score-side HUD by emitting game events or setting piles, running the harness clock
 * and reading the resulting nodes. The badges, chips, first-mover marks, bak warnings, ribbon
 * alarms, counters, multiplier, main HUD fade and details dialog are covered. Many views change
 * their logical state at once but move or hide their nodes over time, so a test often checks once
 * right after the event and again after the view's own duration. Several tests interrupt an exit
 * or fade and make sure that its delayed hide does not win. The views are indexed by seat, and
 * seat 0 is the user.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MgHudRig.h"
#include "platform/MgImage.h"
#include "platform/MgInputEvent.h"
#include "platform/MgText.h"
#include "scene/MgSceneStyle.h"
#include "stage/MgInput.h"
#include "ui/MgUiBaks.h"
#include "ui/MgUiBisang.h"
#include "ui/MgUiDialogGetDetails.h"
#include "ui/MgUiFirstMark.h"
#include "ui/MgUiIcons.h"
#include "ui/MgUiMainSub.h"
#include "ui/MgUiScoreText.h"
#include "ui/MgUiScores.h"
#include "ui/MgUiTimes.h"

namespace {

namespace S = MgSceneStyle;
using Access = MgGameContextTestAccess;
using Bak = MgUiBaks::WarningTypes;
using Alarm = MgUiBisang::AlarmTypes;

class ScoreBoard : public MgHudTest {
protected:
    MgUiScores& Scores(int seat) { return *views.scores[static_cast<std::size_t>(seat)]; }
    // The digits a badge shows, as text ("12"), and its colours; "" when hidden.
    std::string Shown(MgNode* badge, const std::array<MgImage*, 2>& sprites) {
        if (!badge->ActiveSelf()) return "";
        std::string digits;
        for (MgImage* image : sprites) {
            if (!image->Node().ActiveSelf()) continue;
            // A digit is the index of its texture in this list. Seat 0's list is used for both
            // seats, which works as long as the seats share their number textures.
            const auto& all = Scores(0).numberSprites;
            for (std::size_t d = 0; d < all.size(); ++d)
                if (image->Texture() == all[d]) digits += std::to_string(d);
        }
        return digits;
    }
    // Passes on just the pile figures; the two values after the seat and the last two stay zero.
    // The chip's total is that last value, so the chip test emits the event itself.
    void Score(int seat, int mungs, int tees, int numPees, int scorePee) {
        MgGameEvent::ScoreChanged.Emit(&h.game, seat, 0, 0, mungs, tees, numPees, scorePee, 0, 0);
    }
};

TEST_F(ScoreBoard, ABadgeCountsItsPileUntilItScoresAndThenShowsItsPoints) {
    struct Case {
        int mungs, numPees, scorePee;
        std::string mung, pee;
        bool mungScored, peeScored;
    };
    // Below the scoring mark a badge shows the number of cards, and from there on the points. Five
    // mungs make 1 point and nine make 5, the count less 4. Pees score by worth and not by cards:
    // 12 cards worth 15 give 15 - 9 = 6, and 24 cards worth 30 give 21.
    const std::vector<Case> cases = {
        {0, 0, 0, "", "", false, false},    {4, 9, 9, "4", "9", false, false},
        {5, 10, 10, "1", "1", true, true},  {7, 12, 15, "3", "6", true, true},
        {9, 24, 30, "5", "21", true, true},
    };
    MgUiScores& scores = Scores(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mungs);
        Score(0, c.mungs, 0, c.numPees, c.scorePee);
        EXPECT_EQ(Shown(scores.mung, scores.mungSprites), c.mung);
        EXPECT_EQ(Shown(scores.pee, scores.peeSprites), c.pee);
        EXPECT_FALSE(scores.tee->ActiveSelf());
        // An empty pile hides its badge, so there are no colours to compare.
        if (c.mungs == 0) continue;
        EXPECT_EQ(scores.mungBack->Color(), c.mungScored ? S::BadgeScoredBack : S::BadgeNormalBack);
        EXPECT_EQ(scores.mungSprites[0]->Color(),
                  c.mungScored ? S::BadgeScoredLabel : S::BadgeNormalLabel);
        EXPECT_EQ(scores.peeBack->Color(), c.peeScored ? S::BadgeScoredBack : S::BadgeNormalBack);
    }
    // Two digits sit either side of the badge's centre.
    EXPECT_EQ(scores.peeSprites[0]->Node().LocalPosition().x, -MgUiScores::DigitOffset);
    EXPECT_EQ(scores.peeSprites[1]->Node().LocalPosition().x, MgUiScores::DigitOffset);
    // The last case left "5" on this badge, and a single digit sits in the centre.
    EXPECT_EQ(scores.mungSprites[0]->Node().LocalPosition().x, 0.0f);
}

TEST_F(ScoreBoard, ABadgeFollowsTheLastCardOfItsPileAndIgnoresTheOtherSeat) {
    MgUiScores& mine = Scores(0);
    MgUiScores& theirs = Scores(1);
    // Seat 1 holds two tees, so its badge belongs at slot 1, counted from zero. Seat 0's badges
    // must stay hidden.
    Score(1, 3, 2, 6, 6);
    EXPECT_FALSE(mine.mung->ActiveSelf());
    EXPECT_EQ(theirs.tee->LocalPosition(),
              Slots().Com0Get(MgUiCardPosition::Tees, 1).Position + theirs.relativePosition);

    Score(0, 2, 0, 4, 6);
    // A new badge is placed at once; the pee badge sits by the fourth pee card, not the sixth.
    EXPECT_EQ(mine.pee->LocalPosition(),
              Slots().MyGet(MgUiCardPosition::Pees, 3).Position + mine.relativePosition);
    // A shown badge slides to the pile's new end.
    Score(0, 3, 0, 4, 6);
    const MgVec3 to = Slots().MyGet(MgUiCardPosition::Mungs, 2).Position + mine.relativePosition;
    // No time has run since the event, so the badge is still on its way from slot 1 to slot 2.
    EXPECT_NE(mine.mung->LocalPosition(), to);
    h.RunFor(MgUiScores::MoveSeconds);
    EXPECT_EQ(mine.mung->LocalPosition(), to);
    // Seat 0's two updates have left seat 1's count alone.
    EXPECT_EQ(Shown(theirs.mung, theirs.mungSprites), "3");

    // The start of a duel hides both seats' badges at once; no frame is run before the check.
    MgGameEvent::SubGameNewGame.Emit(&h.subGame, {}, {}, {});
    for (MgNode* badge : {mine.mung, mine.pee, theirs.mung, theirs.tee, theirs.pee})
        EXPECT_FALSE(badge->ActiveSelf());
}

TEST_F(ScoreBoard, TheScoreChipAndTheFirstMoverMark) {
    // The 3, 7 and 9 differ so that the chip can be seen to take the last value.
    MgGameEvent::ScoreChanged.Emit(&h.game, 1, 3, 0, 0, 0, 0, 0, 7, 9);
    EXPECT_EQ(views.scoreTexts[1]->label->Text(), "9");
    EXPECT_EQ(views.scoreTexts[0]->label->Text(), "0");
    EmitNewGame(1);
    EXPECT_TRUE(views.firstMarks[1]->target->ActiveSelf());
    EXPECT_FALSE(views.firstMarks[0]->target->ActiveSelf());
    EmitNewGame(0);
    EXPECT_TRUE(views.firstMarks[0]->target->ActiveSelf());
    EXPECT_FALSE(views.firstMarks[1]->target->ActiveSelf());
}

// Whether the settlement would count the bak against `seat` were the other seat to win now.
std::vector<std::string> SettledBaks(MgGameContext& game, int seat) {
    // The details are worked out for a winner, so the other seat is made the winner for this one
    // call. The index goes back to -1 afterwards, so that later cases again run with nobody having
    // won.
    Access::SetWinPlayerIndex(game, 1 - seat);
    std::vector<std::string> lines = game.ScoreFactorDetails();
    Access::SetWinPlayerIndex(game, -1);
    return lines;
}

TEST_F(ScoreBoard, AWarningIsUpExactlyWhileTheSettlementWouldCountItsBak) {
    // Seat 0 is the one warned and seat 1 the one that would win. The three flags are the warnings
    // expected on seat 0.
    struct Case {
        const char* what;
        Cards gwangs0, mungs0, pees0;
        Cards gwangs1, mungs1, pees1;
        bool gwang, mung, pee;
    };
    // The pee rows walk around the limits: 7 against 10 warns, while 8 against 10, none against 10
    // and 3 against 9 do not. Rows that are not about brights give seat 0 the bright 40 where a
    // bright warning could otherwise blur the result.
    const std::vector<Case> cases = {
        {"nothing yet", {}, {}, {}, {}, {}, {}, false, false, false},
        {"three brights against none", {}, {4}, {}, {0, 8, 28}, {}, {}, true, false, false},
        {"a bright of its own", {40}, {4}, {}, {0, 8, 28}, {}, {}, false, false, false},
        {"five animals against none", {}, {}, {}, {}, {12, 16, 20, 24, 29}, {}, false, true, false},
        {"no pee is no pee bak", {40}, {4}, {}, {}, {}, Pees(10), false, false, false},
        {"seven pees against ten", {40}, {4}, Pees(7), {}, {}, Pees(10), false, false, true},
        {"eight pees are safe", {40}, {4}, Pees(8), {}, {}, Pees(10), false, false, false},
        {"ten pees stolen down to nine", {40}, {4}, Pees(3), {}, {}, Pees(9), false, false, false},
        {"all three",
         {},
         {},
         Pees(1),
         {0, 8, 28},
         {12, 16, 20, 24, 29},
         Pees(12),
         true,
         true,
         true},
        {"the month-9 animal gone to the pees",
         {},
         {},
         {},
         {},
         {12, 16, 20, 24},
         {},
         false,
         false,
         false},
    };
    const MgUiBaks& baks = *views.baks[0];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetPiles(0, c.gwangs0, c.mungs0, {}, c.pees0);
        SetPiles(1, c.gwangs1, c.mungs1, {}, c.pees1);
        AnnounceScores();
        // Lets a warning raised by the previous case finish closing. IsOpened turns at once, but
        // the node stays active during the exit and would fail the ActiveSelf checks.
        h.RunFor(MgUiBaks::ExitSeconds);
        EXPECT_EQ(baks.IsOpened(Bak::Gwang), c.gwang);
        EXPECT_EQ(baks.IsOpened(Bak::Mung), c.mung);
        EXPECT_EQ(baks.IsOpened(Bak::Pee), c.pee);
        EXPECT_EQ(baks.gwang->ActiveSelf(), c.gwang);
        EXPECT_EQ(baks.pee->ActiveSelf(), c.pee);
        // The same verdict as the settlement's.
        const auto lines = SettledBaks(h.game, 0);
        // Compares whole lines, so the factor in the text counts as well as the name of the bak.
        auto has = [&](const char* line) {
            return std::find(lines.begin(), lines.end(), line) != lines.end();
        };
        EXPECT_EQ(has("광박x2"), c.gwang);
        EXPECT_EQ(has("멍박x2"), c.mung);
        EXPECT_EQ(has("피박x2"), c.pee);
    }
}

TEST_F(ScoreBoard, AWarningShownAgainWhileItClosesStaysUpAndANewGameClearsThemAll) {
    MgUiBaks& baks = *views.baks[1];
    // Here seat 1 is the one in danger: seat 0 has three brights and seat 1 has none.
    SetPiles(0, {0, 8, 28}, {}, {}, {});
    SetPiles(1, {}, {4}, {}, {});
    AnnounceScores();
    EXPECT_TRUE(baks.gwang->ActiveSelf());
    // Brights for the computer, then none again before the exit has played out.
    SetPiles(1, {40}, {4}, {}, {});
    AnnounceScores();
    SetPiles(1, {}, {4}, {}, {});
    AnnounceScores();
    // Gives an exit that was not cancelled time to hide the node, which the next check would
    // catch.
    h.RunFor(1.0);
    EXPECT_TRUE(baks.gwang->ActiveSelf());
    EXPECT_TRUE(baks.IsOpened(Bak::Gwang));

    EmitNewGame();
    // The state is cleared as soon as the new game is announced; the node follows after the exit.
    EXPECT_FALSE(baks.IsOpened(Bak::Gwang));
    h.RunFor(MgUiBaks::ExitSeconds);
    EXPECT_FALSE(baks.gwang->ActiveSelf());
}

TEST_F(ScoreBoard, RibbonAlarmsLineUpInTheOrderTheyCameUp) {
    MgUiBisang& bisang = *views.bisangs[0];
    // Each value is the seat that the alarm concerns, or -1 for nobody. So alarms(1, 0, 0, 0, 0)
    // raises the first for seat 1 and the other four for seat 0.
    auto alarms = [&](int ogwang, int godori, int chung, int hong, int cho) {
        MgGameEvent::BisangChanged.Emit(&h.game, {ogwang, godori, chung, hong, cho});
    };
    EXPECT_EQ(bisang.Node().LocalPosition().y,
              Slots().MyGet(MgUiCardPosition::Gwangs, 0).Position.y + bisang.relativeY);
    // Hongdan comes first, chodan second and chungdan third, which gives places 0, 1 and 2
    // whatever their order in the event. Godori comes up together with chungdan but takes no place
    // in the ribbon row.
    alarms(-1, -1, -1, 0, -1);
    alarms(-1, -1, -1, 0, 0);
    alarms(1, 0, 0, 0, 0);
    EXPECT_EQ(bisang.hongdan->LocalPosition().x, 0.0f);
    EXPECT_EQ(bisang.chodan->LocalPosition().x, MgUiBisang::RibbonStep);
    EXPECT_EQ(bisang.chungdan->LocalPosition().x, 2 * MgUiBisang::RibbonStep);
    EXPECT_TRUE(bisang.IsOpened(Alarm::Godori));
    // The other seat's alarms are not this seat's.
    EXPECT_FALSE(bisang.IsOpened(Alarm::Ogwang));
    EXPECT_TRUE(views.bisangs[1]->IsOpened(Alarm::Ogwang));

    // Hongdan goes and comes back: beside the two still open. Its exit does not hide it.
    alarms(1, 0, 0, -1, 0);
    alarms(1, 0, 0, 0, 0);
    // Runs past the moves and past any exit left from the brief closing, so the checks see the
    // settled row.
    h.RunFor(1.0);
    EXPECT_EQ(bisang.hongdan->LocalPosition().x, 2 * MgUiBisang::RibbonStep);
    EXPECT_TRUE(bisang.hongdan->ActiveSelf());

    EmitNewGame();
    h.RunFor(MgUiBisang::ExitSeconds);
    for (MgNode* alarm : {bisang.godori, bisang.chungdan, bisang.hongdan, bisang.chodan})
        EXPECT_FALSE(alarm->ActiveSelf());
}

TEST_F(ScoreBoard, CountersPackFromTheRightAndLeaveOnANewGame) {
    MgUiIcons& icons = *views.icons[0];
    // The first three values are seat 0's counters and the next three seat 1's. Seat 0 gets 1, 0
    // and 2: icon 2 stands at the right edge, icon 1 shrinks to nothing and takes no place, and
    // icon 0 stands one width to the left.
    MgGameEvent::UpdateIcons.Emit(&h.game, 1, 0, 2, 0, 3, 0);
    h.RunFor(1.0);
    EXPECT_EQ(icons.icons[2]->LocalPosition().x, 0.0f);
    EXPECT_EQ(icons.icons[0]->LocalPosition().x, -icons.width);
    EXPECT_EQ(icons.icons[1]->LocalScale().x, 0.0f);
    EXPECT_EQ(icons.icons[0]->LocalScale().x, 1.0f);
    EXPECT_EQ(icons.numbers[2]->Texture(), icons.spriteNumbers[2]);
    EXPECT_EQ(views.icons[1]->Value(1), 3);

    // A bbuck slides the go icon one place further left.
    MgGameEvent::UpdateIcons.Emit(&h.game, 1, 1, 2, 0, 3, 0);
    h.RunFor(MgUiIcons::MoveSeconds);
    EXPECT_EQ(icons.icons[1]->LocalPosition().x, -icons.width);
    EXPECT_EQ(icons.icons[0]->LocalPosition().x, -2 * icons.width);

    EmitNewGame();
    h.RunFor(1.0);
    // Counters that fall to zero shrink away and also go back to x = 0, so no old place is carried
    // into the next game.
    for (MgNode* icon : icons.icons) {
        EXPECT_EQ(icon->LocalScale().x, 0.0f);
        EXPECT_EQ(icon->LocalPosition().x, 0.0f);
    }
    EXPECT_EQ(icons.Value(0), 0);
}

TEST_F(ScoreBoard, TheMultiplierFadesInToFortyPercentAndFadesOutWhenThePlainStakeReturns) {
    MgUiTimes& times = *views.times;
    Access::SetNagariNTimes(h.game, 2);
    EmitNewGame();
    EXPECT_TRUE(times.container->ActiveInHierarchy());
    EXPECT_EQ(times.text->Text(), "2배");
    // The fade works on the node's opacity; the colour keeps full alpha, otherwise the two would
    // multiply and the text would end up fainter than ShownOpacity.
    EXPECT_EQ(times.text->Color().a, 1.0f);
    h.RunFor(MgUiTimes::FadeInSeconds);
    EXPECT_FLOAT_EQ(times.text->Node().Opacity(), MgUiTimes::ShownOpacity);

    Access::SetNagariNTimes(h.game, 0);
    EmitNewGame();
    // Stops just short of the end to show that the container stays active through the fade and is
    // switched off only when it is over.
    h.RunFor(MgUiTimes::FadeOutSeconds - 0.05);
    EXPECT_TRUE(times.container->ActiveSelf());
    h.RunFor(0.05);
    EXPECT_FALSE(times.container->ActiveSelf());
    EXPECT_FLOAT_EQ(times.text->Node().Opacity(), 0.0f);

    // A big game right after a plain one is not hidden by the plain one's fade.
    EmitNewGame();
    Access::SetEventNTimes(h.game, 20);
    EmitNewGame();
    h.RunFor(1.0);
    EXPECT_TRUE(times.container->ActiveSelf());
    EXPECT_EQ(times.text->Text(), "20배");
}

TEST_F(ScoreBoard, TheDuelFadesTheMainHudOutAndTheNextGameBringsItBack) {
    MgUiMainSub& mainSub = *views.mainSub;
    MgNode* user = mainSub.mainBottoms[0];
    EXPECT_EQ(mainSub.Current(), 0);
    MgGameEvent::SubGameNewGame.Emit(&h.subGame, {}, {}, {});
    EXPECT_EQ(mainSub.Current(), 1);
    // Stops 0.05 s before the fade ends, so the hide is still pending when the main game returns.
    h.RunFor(MgUiMainSub::FadeSeconds - 0.05);
    EXPECT_TRUE(user->ActiveSelf());
    // Back to the main game before the fade has ended: the pending hide must not win.
    EmitNewGame();
    h.RunFor(1.0);
    EXPECT_TRUE(user->ActiveSelf());
    EXPECT_FLOAT_EQ(user->Opacity(), 1.0f);
    // The same change without an interruption: now the fade runs out and the nodes are switched
    // off.
    MgGameEvent::SubGameNewGame.Emit(&h.subGame, {}, {}, {});
    h.RunFor(MgUiMainSub::FadeSeconds);
    EXPECT_FALSE(user->ActiveSelf());
    EXPECT_FALSE(mainSub.mainTops[0]->ActiveSelf());
}

TEST_F(ScoreBoard, TheDetailsOpenOnlyInTheUsersTurnAndCloseOnTheBackKeyAfterAMoment) {
    MgUiDialogGetDetails& details = *views.details;
    // Before any game, and during the computer's turn, a tap on the piles opens nothing.
    EXPECT_TRUE(h.Tap(*views.captureAreas[0]));
    // The tap itself did hit the area, so the closed dialog is a refusal and not a missed tap.
    EXPECT_FALSE(details.IsOpened());
    DealToFirstTurn(1);
    h.RunFor(0.1);
    EXPECT_TRUE(h.Tap(*views.captureAreas[1]));
    EXPECT_FALSE(details.IsOpened());
    // Ends the computer's game so that a new one can be dealt with the user to move.
    Access::Abandon(h.game);

    DealToFirstTurn(0);
    ASSERT_EQ(h.game.State(), MgGameContext::StateTypes::MyTurn);
    SetPiles(1, {0}, {12, 16}, {}, Pees(3));
    ASSERT_TRUE(h.Tap(*views.captureAreas[1]));
    ASSERT_TRUE(details.IsOpened());
    EXPECT_EQ(MgInput::Instance->CurrentState(), MgUiDialogGetDetails::InputStateName);
    // A 9:16 screen shows both seats' panels.
    EXPECT_TRUE(details.playerContainers[0]->ActiveSelf());
    EXPECT_TRUE(details.playerContainers[1]->ActiveSelf());
    // Two animals fill places 0 and 1, so place 2 stays hidden.
    EXPECT_TRUE(details.mungs1[1]->Node().ActiveSelf());
    EXPECT_FALSE(details.mungs1[2]->Node().ActiveSelf());
    EXPECT_EQ(details.pees1[2]->Texture(), faces.Face(Pees(3)[2]));

    MgInputEvent back;
    back.type = MgInputEvent::Types::Back;
    h.runtime.Inject(back);
    // Only 0.1 s has passed since the dialog opened, less than CloseGuardSeconds, so this Back is
    // ignored.
    h.Frame(0.1);
    EXPECT_TRUE(details.IsOpened());
    h.RunFor(MgUiDialogGetDetails::CloseGuardSeconds);
    h.runtime.Inject(back);
    h.Frame(1.0 / 60);
    EXPECT_FALSE(details.IsOpened());
    // The dialog counts as closed at once, but its input state and container are checked only
    // after the exit has had time to play.
    h.RunFor(1.5);
    EXPECT_TRUE(MgInput::Instance->States().empty());
    EXPECT_FALSE(details.container->ActiveSelf());
    // The hand takes taps again: no dialog is left open.
    EXPECT_FALSE(MgUiDialogBase::AnyOpen());
}

}  // namespace
