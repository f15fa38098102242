#include "search/MgGameReview.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>

#include "core/MgRandom.h"
#include "engine/MgGameContext.h"
#include "engine/MgKernelGame.h"
#include "search/MgPlayout.h"
#include "search/MgSearchOpponent.h"
#include "sim/MgComputerRulesPolicy.h"
#include "sim/MgHeadlessTable.h"

namespace {

constexpr MgOpponentLevels kMaster = MgOpponentLevels::Master;

// Seat 0 plays by the computer's rules, so that it makes mistakes, and notes at each decision
// what the master would have chosen there.
class NotingPolicy : public MgComputerRulesPolicy {
public:
    std::vector<int> masterCards;
    std::vector<bool> masterGoes;
    int ChooseHandCard(const MgGameContext& game) override {
        const auto& hand = game.Kernel().seats[0].hand;
        if (hand.size >= 2)
            masterCards.push_back(MgSearchOpponent::ChooseHandCard(game, 0, kMaster));
        else
            masterCards.push_back(-1);
        return MgComputerRulesPolicy::ChooseHandCard(game);
    }
    bool Go(const MgGameContext& game, int numGoes, std::int64_t expect, bool broke) override {
        masterGoes.push_back(MgSearchOpponent::ChooseGo(game, 0, kMaster));
        return MgComputerRulesPolicy::Go(game, numGoes, expect, broke);
    }
};

// A table of seeded games: at every decision the review's best choice is the master's own.
TEST(GameReview, TheBestChoiceIsTheMastersAtEveryDecision) {
    int decisions = 0, goStops = 0, mistakes = 0;
    for (const std::uint64_t seed : {1u, 4u, 9u, 16u, 25u}) {
        MgRandom::Seed(seed);
        NotingPolicy policy;
        MgHeadlessTable table({}, &policy);
        const MgGameReview review(&table.Context());
        ASSERT_TRUE(table.PlayGame());
        // The table asked for the next game once the result was answered.
        const auto& recorded = review.Previous();
        const MgRandomStream before = MgRandom::SaveState();
        const MgGameReview::Result result = MgGameReview::Review(recorded);
        const MgRandomStream after = MgRandom::SaveState();
        EXPECT_TRUE(std::equal(std::begin(after.s), std::end(after.s), std::begin(before.s)))
            << "the review moved the game's stream";
        ASSERT_EQ(result.decisions.size(), recorded.size());
        std::size_t card = 0, go = 0;
        for (std::size_t i = 0; i < recorded.size(); ++i) {
            const auto& r = result.decisions[i];
            ASSERT_GE(r.made, 0);
            ASSERT_GE(r.best, 0);
            if (r.type == MgGameReview::Types::HandCard) {
                ASSERT_LT(card, policy.masterCards.size());
                const int master = policy.masterCards[card++];
                if (master >= 0) {
                    EXPECT_EQ(r.choices[static_cast<std::size_t>(r.best)].card, master)
                        << "seed " << seed << " decision " << i;
                }
                EXPECT_EQ(r.choices[static_cast<std::size_t>(r.made)].card, recorded[i].chosen);
            } else {
                ASSERT_LT(go, policy.masterGoes.size());
                EXPECT_EQ(r.choices[static_cast<std::size_t>(r.best)].go, policy.masterGoes[go++])
                    << "seed " << seed << " decision " << i;
                ++goStops;
            }
            EXPECT_GE(r.Cost(), 0.0);
            mistakes += r.Mistake();
        }
        EXPECT_EQ(card, policy.masterCards.size());
        EXPECT_EQ(go, policy.masterGoes.size());
        decisions += static_cast<int>(recorded.size());
        if (result.biggest >= 0) {
            const double biggest =
                result.decisions[static_cast<std::size_t>(result.biggest)].Cost();
            for (const auto& r : result.decisions)
                if (r.Mistake()) {
                    EXPECT_LE(r.Cost(), biggest);
                }
        }
    }
    EXPECT_GE(decisions, 40);
    EXPECT_GE(mistakes, 1) << "the computer's rules never erred against the master";
    (void)goStops;
}

// The exact worth of playing `card` now: every order of the cards seat 0 cannot see, each as
// likely as a determinisation deals it. The playouts themselves draw (the computer's go by its
// rule, the choice between two floor cards): a position whose playouts answer differently to
// different draws has no exact worth here, and none is given.
std::optional<double> exactWorth(const MgRulesKernel& now, int card) {
    MgRulesKernel base = now;
    MgPlayout::Prepare(base);
    const auto& other = base.seats[1];
    std::vector<int> pool;
    for (int i = 0; i < other.hand.size; ++i)
        if (other.hand[i] < MgCardAttribs::NumDeckCards) pool.push_back(other.hand[i]);
    for (int p = base.deckTop; p < MgCardAttribs::NumDeckCards; ++p)
        pool.push_back(base.deck[p]);
    std::sort(pool.begin(), pool.end());
    const MgRandomStream saved = MgRandom::SaveState();
    double total = 0;
    long orders = 0;
    bool fixed = true;
    do {
        MgRulesKernel dealt = base;
        auto& o = dealt.seats[1];
        std::size_t next = 0;
        o.handMask = 0;
        for (int i = 0; i < o.hand.size; ++i) {
            if (o.hand[i] < MgCardAttribs::NumDeckCards)
                o.hand.at[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(pool[next++]);
            o.handMask |= MgCardMasks::Bit(o.hand[i]);
        }
        for (int p = dealt.deckTop; p < MgCardAttribs::NumDeckCards; ++p)
            dealt.deck.at[static_cast<std::size_t>(p)] = static_cast<std::uint8_t>(pool[next++]);
        std::optional<std::int64_t> value;
        for (std::uint64_t draw = 1; draw <= 8; ++draw) {
            MgRandom::Seed(draw);
            MgRulesKernel k = dealt;
            const std::int64_t paid = MgPlayout::PlayFrom(k, card);
            const std::int64_t w = MgSearchOpponent::Worth(k, 0, paid);
            if (value && *value != w) fixed = false;
            value = w;
        }
        total += static_cast<double>(*value);
        ++orders;
    } while (fixed && std::next_permutation(pool.begin(), pool.end()));
    MgRandom::RestoreState(saved);
    if (!fixed) return std::nullopt;
    return total / static_cast<double>(orders);
}

// Near the end the hidden cards are few enough to weigh every order of them: there the
// review's estimates fall within their stated error (three of it) of the exact worth.
TEST(GameReview, EstimatesNearTheEndFallWithinTheirErrorOfTheExactWorth) {
    int positions = 0;
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        MgRandom::Seed(seed);
        MgHeadlessTable table;
        const MgGameReview review(&table.Context());
        ASSERT_TRUE(table.PlayGame());
        for (const auto& d : review.Previous()) {
            if (d.type != MgGameReview::Types::HandCard || d.before.seats[0].hand.size != 2)
                continue;
            const int hidden =
                d.before.seats[1].hand.size + MgCardAttribs::NumDeckCards - d.before.deckTop;
            if (hidden > 8) continue;
            const MgGameReview::Reviewed r = MgGameReview::Review(d);
            int weighed = 0;
            ASSERT_EQ(r.choices.size(), 2u);
            for (const auto& c : r.choices) {
                const std::optional<double> known = exactWorth(d.before, c.card);
                if (!known) continue;
                const double exact = *known;
                ++weighed;
                EXPECT_LE(std::abs(c.mean - exact), 3 * c.error + 1e-9)
                    << "seed " << seed << " card " << c.card << " estimate " << c.mean << " +- "
                    << c.error << " exact " << exact;
            }
            positions += weighed > 0;
        }
    }
    EXPECT_GE(positions, 8);
}

}  // namespace
