#include "engine/MgPlayer.h"

#include <gtest/gtest.h>

#include "engine/MgCardAttribs.h"

namespace {

using Cards = std::vector<int>;
using P = MgConst::PaytableTypes;

class MgPlayerTest : public ::testing::Test {
protected:
    MgCardAttribs _attribs;
    MgPlayer _seat{0};

    void SetUp() override { _seat.Clear(); }
};

TEST_F(MgPlayerTest, ANewSeatIsEmptyWithNeutralFactors) {
    MgPlayer fresh(1);
    EXPECT_EQ(fresh.Index(), 1);
    EXPECT_EQ(fresh.Hand().Index(), 1);
    fresh.CalculateScore();
    EXPECT_EQ(fresh.BasicScore(), 0);
    EXPECT_EQ(fresh.FinalScore(), 0);
    EXPECT_EQ(fresh.FactorGo() * fresh.FactorWave() * fresh.FactorBomb() * fresh.FactorMung(), 1);
    EXPECT_TRUE(fresh.ScoreDetails().empty());
    EXPECT_TRUE(fresh.ScoreXDetails().empty());
    EXPECT_TRUE(fresh.Displays().Empty());
}

TEST_F(MgPlayerTest, BbucksAreRememberedByMonth) {
    _seat.Bbuck(33);
    EXPECT_TRUE(_seat.IsMyBbuck(34));
    EXPECT_FALSE(_seat.IsMyBbuck(36));
    EXPECT_FALSE(_seat.IsMyBbuck(48));
    EXPECT_EQ(_seat.NumBbucks(), 1);
}

TEST_F(MgPlayerTest, AnsweringNoToAShakeConfirmsTheMonthWithoutAShake) {
    _seat.Wave(12, false);
    EXPECT_TRUE(_seat.IsWaveConfirmed(14));
    EXPECT_EQ(_seat.NumWaves(), 0);
    _seat.Wave(20, true);
    _seat.Bomb();
    EXPECT_EQ(_seat.NumWaves(), 2);
}

TEST_F(MgPlayerTest, TheSakeCupDecisionIsTakenOnce) {
    _seat.Hand().AddToGet(32);
    EXPECT_TRUE(_seat.HaveToSelectMung2Pee());
    _seat.Mung2Pee(true);
    EXPECT_EQ(_seat.Hand().Pees, (Cards{32}));
    EXPECT_TRUE(_seat.Hand().Mungs.empty());
    EXPECT_FALSE(_seat.HaveToSelectMung2Pee());

    MgPlayer other(1);
    other.Clear();
    other.Mung2Pee(true);  // the cup is not captured yet: only the decision is recorded
    other.Hand().AddToGet(32);
    EXPECT_FALSE(other.HaveToSelectMung2Pee());
    EXPECT_EQ(other.Hand().Mungs, (Cards{32}));
}

TEST_F(MgPlayerTest, ACombinationIsAnnouncedOncePerGame) {
    _seat.ClearDisplays();  // nothing to move
    EXPECT_TRUE(_seat.Displays().Empty());
    for (int card : {0, 8, 28})
        _seat.Hand().AddToGet(card);
    _seat.CalculateScore();
    EXPECT_TRUE(_seat.Displays().Contains(P::_3gwang));
    _seat.ClearDisplays();
    _seat.CalculateScore();
    EXPECT_TRUE(_seat.Displays().Empty());
    EXPECT_TRUE(_seat.Displayed().Contains(P::_3gwang));

    _seat.Hand().AddToGet(40);
    _seat.CalculateScore();
    EXPECT_TRUE(_seat.Displays().Contains(P::_4gwang));
    EXPECT_EQ(_seat.Displays().Count(), 1);

    _seat.Clear();  // a new game announces again
    for (int card : {0, 8, 28})
        _seat.Hand().AddToGet(card);
    _seat.CalculateScore();
    EXPECT_TRUE(_seat.Displays().Contains(P::_3gwang));
}

TEST_F(MgPlayerTest, TheGoStopDecisionNeedsAHigherBasicScoreThanTheLastGo) {
    auto scoreWithPees = [&](int pees) {
        _seat.Hand().Pees.clear();
        for (int i = 0; i < pees; ++i)
            _seat.Hand().Pees.push_back(2);
        _seat.CalculateScore();
    };
    scoreWithPees(15);  // basic 6
    EXPECT_FALSE(_seat.IsGoStopAvailable());
    scoreWithPees(16);  // basic 7
    EXPECT_TRUE(_seat.IsGoStopAvailable());
    EXPECT_EQ(_seat.Go(), 1);
    _seat.CalculateScore();
    EXPECT_EQ(_seat.Score(), 8);  // the go counts for the score, not for the next decision
    EXPECT_FALSE(_seat.IsGoStopAvailable());
    scoreWithPees(17);
    EXPECT_TRUE(_seat.IsGoStopAvailable());
}

struct ScoreCase {
    const char* name;
    Cards cards;  // captured through AddToGet
    int goes;
    int waves;
    int bombs;
    bool chongtong;
    int basic;
    int score;
    int final;
    std::vector<std::string> details;
    std::vector<std::string> xDetails;
    std::vector<P> displays;
    friend void PrintTo(const ScoreCase& c, std::ostream* os) { *os << c.name; }
};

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
    MgPlayer seat(0);
    seat.Clear();
    for (int card : c.cards)
        seat.Hand().AddToGet(card);
    for (int i = 0; i < c.goes; ++i)
        seat.Go();
    for (int i = 0; i < c.waves; ++i)
        seat.Wave(i * 4, true);
    for (int i = 0; i < c.bombs; ++i)
        seat.Bomb();
    if (c.chongtong) seat.ChongtongFinished();
    seat.CalculateScore();

    EXPECT_EQ(seat.BasicScore(), c.basic);
    EXPECT_EQ(seat.Score(), c.score);
    EXPECT_EQ(seat.FinalScore(), c.final);
    EXPECT_EQ(seat.ScoreDetails(), c.details);
    EXPECT_EQ(seat.ScoreXDetails(), c.xDetails);
    std::vector<P> displays(seat.Displays().begin(), seat.Displays().end());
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
