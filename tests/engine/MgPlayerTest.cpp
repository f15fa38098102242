/*
 * Checks a seat's state and score along two paths. The fixture tests write capture masks or call
 * moves on a rules kernel, rescore it where points matter, copy the seat's counts into an MgPlayer
 * with MirrorCounts, and read the answers there or on the kernel seat. The parameterized tests
 * skip the kernel: they sort a case's cards into piles, score them with MgPileScore::Of and hand
 * the result to TakeScore. MgPlayer is only the reading side here, so a kernel change has to be
 * followed by another MirrorCounts before the player is asked again.
 */
#include "engine/MgPlayer.h"

#include <gtest/gtest.h>

#include "engine/MgCardAttribs.h"
#include "engine/MgRulesKernel.h"
#include "sim/MgPileScore.h"

namespace {

using Cards = std::vector<int>;
using P = MgConst::PaytableTypes;
namespace M = MgCardMasks;

// Seat 0 plays first; the tests lay out its captures themselves.
class MgPlayerTest : public ::testing::Test {
protected:
    MgCardAttribs _attribs;
    MgRulesKernel _kernel;
    // Refers into _kernel, so it must stay declared after it: members are initialized in
    // declaration order.
    MgRulesKernel::Seat& _seat = _kernel.seats[0];

    // Starts the last go score one below the threshold, so that reaching Player2BasicScore is the
    // first score higher than it.
    void SetUp() override { _seat.lastGoScore = MgPlayer::Player2BasicScore - 1; }

    // Adds to the brights already captured: {0, 8, 28} followed by {40} leaves the seat with four.
    // It sets gwang bits only, so other kinds of card must not be passed.
    void capture(std::initializer_list<int> gwangs) {
        for (int card : gwangs)
            _seat.gwangs |= M::Bit(card);
        // The mask is written directly, without a kernel move, so the change count is raised by
        // hand before rescoring.
        ++_seat.changes;
        _kernel.Rescore(0);
    }
    MgPaytableSet displays() const { return MgPaytableSet::FromBits(_seat.displays); }
};

TEST_F(MgPlayerTest, ANewSeatIsEmptyWithNeutralFactors) {
    MgPlayer fresh(1);
    EXPECT_EQ(fresh.Index(), 1);
    EXPECT_EQ(fresh.Hand().Index(), 1);
    EXPECT_EQ(fresh.BasicScore(), 0);
    EXPECT_EQ(fresh.FinalScore(), 0);
    // One product covers all four factors: with positive whole numbers it is 1 only if each of
    // them is 1.
    EXPECT_EQ(fresh.FactorGo() * fresh.FactorWave() * fresh.FactorBomb() * fresh.FactorMung(), 1);
    EXPECT_TRUE(fresh.ScoreDetails().empty());
    EXPECT_TRUE(fresh.ScoreXDetails().empty());
    EXPECT_TRUE(fresh.Displays().Empty());
}

TEST_F(MgPlayerTest, BbucksAreRememberedByMonth) {
    // Bbucks are stored as month indexes, card / 4. 33 / 4 is 8, which cards 32 to 35 share, so 34
    // matches while 36 / 4 = 9 does not.
    _seat.bbucks.Push(33 / 4);
    MgPlayer seat(0);
    seat.MirrorCounts(_seat);
    // The player and the kernel seat each answer IsMyBbuck, and the two must agree, including on
    // the bonus card.
    for (int card : {34, 36, 48})
        EXPECT_EQ(seat.IsMyBbuck(card), _seat.IsMyBbuck(card)) << card;
    EXPECT_TRUE(seat.IsMyBbuck(34));
    EXPECT_FALSE(seat.IsMyBbuck(36));
    EXPECT_FALSE(seat.IsMyBbuck(48));  // a bonus card has no month
    EXPECT_EQ(seat.NumBbucks(), 1);
}

TEST_F(MgPlayerTest, AnsweringNoToAShakeConfirmsTheMonthWithoutAShake) {
    // Card 12 stands for its whole month, 12 / 4 = 3, which is why card 14 counts as confirmed
    // below. Refusing leaves the number of shakes at 0.
    _kernel.Wave(12, false);
    MgPlayer seat(0);
    seat.MirrorCounts(_seat);
    EXPECT_TRUE(seat.IsWaveConfirmed(14));
    EXPECT_EQ(_seat.NumWaves(), 0);
    // Card 20 belongs to month 5, which has not been answered yet. This accepted shake is the
    // first one counted and makes the factor 2.
    _kernel.Wave(20, true);
    seat.MirrorCounts(_seat);
    EXPECT_EQ(seat.NumWaves(), 1);
    EXPECT_EQ(seat.FactorWave(), 2);
}

TEST_F(MgPlayerTest, TheSakeCupDecisionIsTakenOnce) {
    _seat.mungs = M::Bit(M::SakeCup);
    EXPECT_TRUE(_seat.HaveToSelectMung2Pee());
    // Confirming moves the cup's bit from the animals to the pees and enters it in the pee order,
    // so the cup is never in both masks.
    _kernel.ConfirmMung2Pee(true);
    EXPECT_EQ(_seat.pees, M::Bit(M::SakeCup));
    EXPECT_EQ(_seat.mungs, 0u);
    EXPECT_EQ(_seat.peeOrder.size, 1);
    EXPECT_FALSE(_seat.HaveToSelectMung2Pee());

    MgRulesKernel::Seat& other = _kernel.seats[1];
    // ConfirmMung2Pee takes no seat and acts on the one whose turn it is, so the turn has to be
    // passed to seat 1 first.
    _kernel.turn = 1;
    _kernel.ConfirmMung2Pee(true);  // the cup is not captured yet: only the decision is recorded
    other.mungs = M::Bit(M::SakeCup);
    EXPECT_FALSE(other.HaveToSelectMung2Pee());
    EXPECT_EQ(other.pees, 0u);
}

TEST_F(MgPlayerTest, ACombinationIsAnnouncedOncePerGame) {
    capture({0, 8, 28});
    EXPECT_TRUE(displays().Contains(P::_3gwang));
    // Ending the turn moves the announced combinations from displays to displayed, which is what
    // keeps them from being announced again.
    _kernel.BeginTurnEnd();
    EXPECT_TRUE(displays().Empty());
    EXPECT_TRUE(MgPaytableSet::FromBits(_seat.displayed).Contains(P::_3gwang));

    // The seat now holds 0, 8, 28 and 40. Only the four-bright combination is new, so the count
    // stays at 1.
    capture({40});
    EXPECT_TRUE(displays().Contains(P::_4gwang));
    EXPECT_EQ(displays().Count(), 1);
}

TEST_F(MgPlayerTest, TheGoStopDecisionNeedsAHigherBasicScoreThanTheLastGo) {
    Cards plain;
    // Keeps just the pees worth one, so that the number of cards equals the number of pees and the
    // basic score is that number less 9.
    for (int card = 0; card < MgCardAttribs::NumDeckCards; ++card)
        if ((M::ToPees & ~M::DoublePee & ~M::TriplePee & M::Bit(card)) != 0) plain.push_back(card);
    // scoreWithPees indexes this list up to the 17th card, so a shorter list must stop the test
    // here.
    ASSERT_GE(plain.size(), 17u);
    MgPlayer seat(0);
    // Rebuilds the pee pile from nothing on each call, then rescores and mirrors, so the calls do
    // not add up. The number of goes and the last go score are left alone.
    auto scoreWithPees = [&](int pees) {
        _seat.pees = 0;
        for (int i = 0; i < pees; ++i)
            _seat.pees |= M::Bit(plain[static_cast<std::size_t>(i)]);
        ++_seat.changes;
        _kernel.Rescore(0);
        seat.MirrorCounts(_seat);
    };
    scoreWithPees(15);  // basic 6
    EXPECT_FALSE(seat.IsGoStopAvailable());
    scoreWithPees(16);  // basic 7
    EXPECT_TRUE(seat.IsGoStopAvailable());
    // Going at basic 7 makes 7 the score to beat. The same 16 pees then no longer offer the
    // choice, although the score is 7 + 1 = 8; a 17th pee, basic 8, does.
    _kernel.Go();
    seat.MirrorCounts(_seat);
    EXPECT_EQ(seat.NumGoes(), 1);
    EXPECT_EQ(seat.Score(), 8);  // the go counts for the score, not for the next decision
    EXPECT_FALSE(seat.IsGoStopAvailable());
    scoreWithPees(17);
    EXPECT_TRUE(seat.IsGoStopAvailable());
}

struct ScoreCase {
    const char* name;
    Cards cards;  // captured, each onto the pile of its kind
    int goes;
    int waves;
    int bombs;
    bool chongtong;
    // Points of the captured cards, or of a chongtong, before any go is added.
    int basic;
    // Basic score plus one point for each go: 17 pees and three goes give 8 + 3 = 11.
    int score;
    // Score times all the multipliers. Three goes double 11 to 22; two shakes and two bombs turn 7
    // into 7 * 4 * 4 = 112.
    int final;
    // The lines that add up to score, in the order shown to the player; the comparison is exact,
    // so the order matters.
    std::vector<std::string> details;
    std::vector<std::string> xDetails;
    std::vector<P> displays;
    // GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its
    // raw bytes.
    friend void PrintTo(const ScoreCase& c, std::ostream* os) { *os << c.name; }
};

// Repeats one plain pee. That works because the piles are lists in which duplicates count; in a
// bit mask the copies would collapse into one card.
Cards pees(int n) {
    return Cards(static_cast<std::size_t>(n), 2);
}
Cards join(Cards a, const Cards& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class MgPlayerScoreTest : public ::testing::TestWithParam<ScoreCase> {
protected:
    MgCardAttribs _attribs;
};

TEST_P(MgPlayerScoreTest, Scores) {
    const ScoreCase& c = GetParam();
    MgHand piles(0);
    // A card goes to the first kind whose mask holds it. The pees are the fallback, and the bonus
    // cards 48 to 50 land there too.
    for (int card : c.cards) {
        const M::Mask bit = M::Bit(card);
        if ((M::ToGwangs & bit) != 0)
            piles.Gwangs.push_back(card);
        else if ((M::ToMungs & bit) != 0)
            piles.Mungs.push_back(card);
        else if ((M::ToTees & bit) != 0)
            piles.Tees.push_back(card);
        else
            piles.Pees.push_back(card);
    }
    // The order here is waves, goes, bombs, while ScoreCase lists goes before waves. Swapping the
    // two would still compile, both being int.
    const MgKernelScore score = MgPileScore::Of(piles, {c.waves, c.goes, c.bombs, c.chongtong});
    MgPlayer seat(0);
    seat.TakeScore(score);

    EXPECT_EQ(seat.BasicScore(), c.basic);
    EXPECT_EQ(seat.Score(), c.score);
    EXPECT_EQ(seat.FinalScore(), c.final);
    EXPECT_EQ(seat.ScoreDetails(), c.details);
    EXPECT_EQ(seat.ScoreXDetails(), c.xDetails);
    // Lists the combinations in the set's own iteration order, so a case must name them in that
    // order, as in Hongdan, Godori, _3gwang.
    const MgPaytableSet reached = MgPaytableSet::FromBits(score.reached);
    std::vector<P> displays(reached.begin(), reached.end());
    EXPECT_EQ(displays, c.displays);
}

// Pees 2 and 3 are plain; 41 and 47 double; 48, 49 double bonus; 50 triple bonus.
INSTANTIATE_TEST_SUITE_P(
    Cases, MgPlayerScoreTest,
    ::testing::Values(
        ScoreCase{"three_brights_with_rain",
                  {0, 8, 44},
                  0,
                  0,
                  0,
                  false,
                  2,
                  2,
                  2,
                  {"광+2"},
                  {},
                  {P::Bi3gwang}},
        ScoreCase{"three_brights", {0, 8, 28}, 0, 0, 0, false, 3, 3, 3, {"광+3"}, {}, {P::_3gwang}},
        ScoreCase{"five_brights",
                  {0, 8, 28, 40, 44},
                  0,
                  0,
                  0,
                  false,
                  15,
                  15,
                  15,
                  {"광+15"},
                  {},
                  {P::_5gwang}},
        ScoreCase{
            "five_animals", {16, 20, 24, 32, 36}, 0, 0, 0, false, 1, 1, 1, {"열끗+1"}, {}, {}},
        ScoreCase{"seven_animals_double",
                  {16, 20, 24, 32, 36, 45, 4},
                  0,
                  0,
                  0,
                  false,
                  3,
                  3,
                  6,
                  {"열끗+3"},
                  {"멍따x2"},
                  {}},
        ScoreCase{
            "pees_with_a_double", join(pees(9), {41}), 0, 0, 0, false, 2, 2, 2, {"피+2"}, {}, {}},
        ScoreCase{"bonus_cards_count_two_and_three",
                  join(pees(5), {48, 50}),
                  0,
                  0,
                  0,
                  false,
                  1,
                  1,
                  1,
                  {"피+1"},
                  {},
                  {}},
        ScoreCase{"godori_with_five_animals",
                  {4, 12, 29, 16, 20},
                  0,
                  0,
                  0,
                  false,
                  6,
                  6,
                  6,
                  {"열끗+1", "고도리+5"},
                  {},
                  {P::Godori}},
        ScoreCase{"red_set_without_ribbon_points",
                  {1, 5, 9, 46},
                  0,
                  0,
                  0,
                  false,
                  3,
                  3,
                  3,
                  {"홍단+3"},
                  {},
                  {P::Hongdan}},
        ScoreCase{"all_three_sets_and_ribbons",
                  {1, 5, 9, 21, 33, 37, 13, 17, 25},
                  0,
                  0,
                  0,
                  false,
                  14,
                  14,
                  14,
                  {"띠+5", "청단+3", "홍단+3", "초단+3"},
                  {},
                  {P::Chungdan, P::Hongdan, P::Chodan}},
        ScoreCase{
            "two_goes", join(pees(17), {}), 2, 0, 0, false, 8, 10, 10, {"피+8", "고+2"}, {}, {}},
        ScoreCase{
            "three_goes", pees(17), 3, 0, 0, false, 8, 11, 22, {"피+8", "고+3"}, {"고x2"}, {}},
        ScoreCase{"four_goes", pees(17), 4, 0, 0, false, 8, 12, 48, {"피+8", "고+4"}, {"고x4"}, {}},
        ScoreCase{"a_shake_and_a_bomb",
                  pees(16),
                  0,
                  1,
                  1,
                  false,
                  7,
                  7,
                  28,
                  {"피+7"},
                  {"흔듦x2", "폭탄x2"},
                  {}},
        ScoreCase{"two_shakes_two_bombs",
                  pees(16),
                  0,
                  2,
                  2,
                  false,
                  7,
                  7,
                  112,
                  {"피+7"},
                  {"흔듦x4", "폭탄x4"},
                  {}},
        ScoreCase{"chongtong_finish", {}, 0, 0, 0, true, 7, 7, 7, {"총통+7"}, {}, {}},
        ScoreCase{"every_line_in_order",
                  join({0, 8, 28, 4, 12, 29, 16, 20, 24, 32, 1, 5, 9, 21, 33}, pees(10)),
                  3,
                  1,
                  1,
                  false,
                  3 + 3 + 1 + 1 + 5 + 3,
                  16 + 3,
                  19 * 2 * 2 * 2 * 2,
                  {"광+3", "열끗+3", "띠+1", "피+1", "고도리+5", "홍단+3", "고+3"},
                  {"고x2", "흔듦x2", "폭탄x2", "멍따x2"},
                  {P::Hongdan, P::Godori, P::_3gwang}}),
    [](const ::testing::TestParamInfo<ScoreCase>& info) { return info.param.name; });

}  // namespace
