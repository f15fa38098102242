/*
 * Fills a rules-guide record by running small experiments on the engine. Card masks become index
 * lists, a trial deal yields the hand and floor sizes, and thresholds are found by raising one
 * count until the score or a bak reacts. Values that need no experiment are copied from engine
 * constants. The kernels it deals and judges with are locals built for one question, so they share
 * no state with a game being played.
 */
#include "engine/MgRulesFigures.h"

#include "engine/MgBaks.h"
#include "engine/MgCardMasks.h"
#include "engine/MgGameContext.h"
#include "engine/MgKernelScore.h"
#include "engine/MgPeeSteal.h"
#include "engine/MgRulesKernel.h"
#include "progress/MgLevelData.h"

namespace {

namespace M = MgCardMasks;
using Counts = MgKernelScore::Counts;

// No pile of a kind grows past the deck.
constexpr int kMostCards = MgCardAttribs::NumDeckCards;

// Walks the indexes upward, so the list is in ascending card order; callers rely on this when they
// take front() or back().
std::vector<int> cardsOf(M::Mask mask) {
    std::vector<int> cards;
    for (int card = 0; card < MgCardAttribs::NumCards; ++card)
        if ((mask & M::Bit(card)) != 0) cards.push_back(card);
    return cards;
}

// The smallest count from which `holds` is true; 0 when it never is.
template <typename F>
int firstCount(F holds) {
    // Counts are tried from zero up, so a condition that first holds at 10 gives 10. A result of 0
    // is ambiguous: it also comes back when the condition already holds for an empty pile.
    for (int n = 0; n <= kMostCards; ++n)
        if (holds(n)) return n;
    return 0;
}

MgKernelScore score(const Counts& counts) {
    return MgKernelScore::Of(counts);
}

// The penalties of a loser holding `loser` against a winner holding `winner`.
MgBaks baks(const Counts& winner, const Counts& loser, int loserGoes = 0) {
    // Only the two scores and the loser's goes are filled in; the rest of the kernel keeps its
    // defaults. The winner must sit in seat 0, the seat passed to the bak rule.
    MgRulesKernel k;
    k.seats[0].score = score(winner);
    k.seats[1].score = score(loser);
    k.seats[1].numGoes = loserGoes;
    return MgBaks::Of(k, 0);
}

}  // namespace

// Order matters in places: the double pee and bonus lists must exist before their values are read,
// and peeBakFrom before the loser's limit is searched.
MgRulesFigures MgRulesFigures::FromEngine() {
    MgRulesFigures f;
    f.numMonthCards = MgCardAttribs::NumMonthCards;
    f.numDeckCards = MgCardAttribs::NumDeckCards;
    f.numBonusCards = __builtin_popcountll(M::Bonus);
    {
        // A deal of the deck in card order, which puts no bonus card on the floor.
        MgRulesKernel k;
        for (int card = 0; card < MgCardAttribs::NumDeckCards; ++card)
            k.deck.Push(card);
        k.Deal();
        f.numHandCards = k.seats[0].hand.size;
        // Counts cards, not piles: in this deal the floor gets cards 0 to 3 and 14 to 17, eight
        // cards that share only three piles.
        f.numFloorCards = __builtin_popcountll(k.floorMask);
    }
    f.chongtongExample = cardsOf(M::Month(0));
    f.gwangs = cardsOf(M::ToGwangs);
    f.mungs = cardsOf(M::ToMungs);
    f.tees = cardsOf(M::ToTees);
    // The sake cup is added by hand because captures file it under animals until its owner counts
    // it as a pee.
    f.doublePees = cardsOf((M::DoublePee | M::Bit(M::SakeCup)) & M::MonthCards);
    f.pees = cardsOf(M::ToPees & ~M::DoublePee & M::MonthCards);
    f.bonuses = cardsOf(M::Bonus);
    f.godori = cardsOf(M::Godori);
    f.hongdan = cardsOf(M::Hongdan);
    f.chungdan = cardsOf(M::Chungdan);
    f.chodan = cardsOf(M::Chodan);
    f.rainBright = M::RainBright;
    f.sakeCup = M::SakeCup;
    f.doublePeeValue = f.doublePees.empty() ? 0 : MgPeeSteal::Value(f.doublePees.back());
    if (!f.bonuses.empty()) {
        f.bonusPeeValue = MgPeeSteal::Value(f.bonuses.front());
        f.bigBonusPeeValue = MgPeeSteal::Value(f.bonuses.back());
    }

    f.peeFrom = firstCount([](int n) { return score({.peeValue = n}).p > 0; });
    f.teeFrom = firstCount([](int n) { return score({.tees = n}).t > 0; });
    f.mungFrom = firstCount([](int n) { return score({.mungs = n}).a > 0; });
    f.gwang3 = score({.gwangs = 3}).g;
    f.gwang4 = score({.gwangs = 4}).g;
    f.gwang5 = score({.gwangs = 5}).g;
    f.rainGwang3 = score({.gwangs = 3, .rainBright = true}).g;
    // The animal count stays zero, so no points for the number of animals mix with those of the
    // set.
    f.godoriPoints = score({.birds = 3}).basicScore;
    f.ribbonSetPoints = score({.red = 3}).basicScore;
    f.chongtongPoints = score({.chongtong = true}).basicScore;
    f.threeBbuckPoints = MgRulesKernel::ThreeBbuckScore;
    f.mungDoubleFrom = firstCount([](int n) { return score({.mungs = n}).factorMung > 1; });

    f.stopScore = MgRulesKernel::StopScore;
    f.goPoints = score({.goes = 1}).score;
    f.goDoubleFrom = firstCount([](int n) { return score({.goes = n}).factorGo > 1; });
    f.waveFactor = score({.waves = 1}).factorWave;
    f.bombFactor = score({.bombs = 1}).factorBomb;
    f.bakFactor = MgBaks{.Go = true}.Factor();
    f.nagariFactor = MgGameContext::NagariNTimesAfter(1);

    f.gwangBakFrom = firstCount([](int n) { return baks({.gwangs = n}, {}).Gwang; });
    f.mungBakFrom = firstCount([](int n) { return baks({.mungs = n}, {}).Mung; });
    // The loser holds one pee, since one with none may be spared and would hide the threshold.
    f.peeBakFrom = firstCount([](int n) { return baks({.peeValue = n}, {.peeValue = 1}).Pee; });
    const Counts peeWinner{.peeValue = f.peeBakFrom};
    f.peeBakLoserMax = 0;
    // Runs through the whole range without stopping, so the last count still penalised remains;
    // zero is asked separately below.
    for (int n = 1; n <= kMostCards; ++n)
        if (baks(peeWinner, {.peeValue = n}).Pee) f.peeBakLoserMax = n;
    f.peeBakSparesNone = !baks(peeWinner, {.peeValue = 0}).Pee;

    f.firstTurnPay = MgRulesKernel::FirstTurnPay;
    f.secondBbuckPay = MgRulesKernel::SecondBbuckPay;
    f.stealPees = MgRulesKernel::StealPees;
    f.ownBbuckPees = MgRulesKernel::OwnBbuckPees;

    for (const int level : StakeLevels)
        f.stakes.push_back({level, MgLevelData::AmountScore(level)});
    f.bankruptcyStakes = MgGameContext::BankruptcyStakes;
    f.jackpotEvery = MgGameContext::JackpotStages + 1;
    f.jackpotNTimes = MgGameContext::JackpotNTimes;
    f.jackpotRewardedNTimes = MgGameContext::JackpotRewardedNTimes;
    return f;
}
