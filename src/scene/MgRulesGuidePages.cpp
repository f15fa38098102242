/*
 * Composes the rules guide as plain data: each helper returns one page made of a title, rows of
 * cards with an optional label, and lines of text. Numbers that belong to the rules come from the
 * figures passed in and are set into the scene's sentences, so a changed rule shows without
 * touching the wording. Arguments fill the placeholders by number, so their order must match the
 * text. The helpers share no state, and Build alone decides the pages' order.
 */
#include "scene/MgRulesGuidePages.h"

#include <string>

#include "core/MgUtils.h"
#include "engine/MgRulesFigures.h"
#include "platform/MgCatalogue.h"
#include "scene/MgSceneTexts.h"

namespace {

namespace T = MgSceneTexts;
using Page = MgUiRulesGuide::Page;
using Row = MgUiRulesGuide::Row;
using MgUtils::Format;

// These fix the picture of 4 rows by 12 months, 48 cards, while the counts in the page's words
// come from the figures; the two have to agree.
constexpr int kCardsPerMonth = 4;
constexpr int kMonths = 12;

Page cards(const MgRulesFigures& f) {
    Page page{Format(T::GuideCardsTitle, f.numMonthCards), {}, {}};
    // One column a month: the k-th card of every month in row k.
    for (int k = 0; k < kCardsPerMonth; ++k) {
        // Row 0 gets cards 0, 4, 8 up to 44, and row 3 gets 3, 7, 11 up to 47. These rows have no
        // label.
        Row row;
        for (int month = 0; month < kMonths; ++month)
            row.cards.push_back(month * kCardsPerMonth + k);
        page.rows.push_back(std::move(row));
    }
    page.lines = {Format(T::GuideCards0, f.numMonthCards), std::string(T::GuideCards1),
                  Format(T::GuideCards2, f.numBonusCards, f.numDeckCards)};
    return page;
}

Page kinds(const MgRulesFigures& f) {
    Page page{std::string(T::GuideKindsTitle), {}, {}};
    page.rows = {{std::string(T::GuideKindGwang), f.gwangs},
                 {std::string(T::GuideKindMung), f.mungs},
                 {std::string(T::GuideKindTee), f.tees},
                 {std::string(T::GuideKindDoublePee), f.doublePees},
                 {std::string(T::GuideKindBonus), f.bonuses}};
    // Plain pees get no row of their own: only their number is told, taken from the size of their
    // card list.
    page.lines = {Format(T::GuideKinds0, f.pees.size()),
                  Format(T::GuideKinds1, f.doublePeeValue, f.bonusPeeValue, f.bigBonusPeeValue),
                  std::string(T::GuideKinds2)};
    return page;
}

// The middle member, the card rows, is left empty: this page is words only.
Page turn(const MgRulesFigures& f) {
    return {std::string(T::GuideTurnTitle),
            {},
            {Format(T::GuideTurn0, f.numHandCards, f.numFloorCards), std::string(T::GuideTurn1),
             std::string(T::GuideTurn2), std::string(T::GuideTurn3), std::string(T::GuideTurn4),
             std::string(T::GuideTurn5), std::string(T::GuideTurn6)}};
}

Page scoring(const MgRulesFigures& f) {
    Page page{std::string(T::GuideScoreTitle), {}, {}};
    page.rows = {{std::string(T::GuideSetGodori), f.godori},
                 {std::string(T::GuideSetHongdan), f.hongdan},
                 {std::string(T::GuideSetChungdan), f.chungdan},
                 {std::string(T::GuideSetChodan), f.chodan}};
    // The sentence on ribbons and animals takes the ribbon figure first; the one on brights takes
    // three, four and five cards and then the three with the rain card.
    page.lines = {Format(T::GuideScore0, f.peeFrom), Format(T::GuideScore1, f.teeFrom, f.mungFrom),
                  Format(T::GuideScore2, f.gwang3, f.gwang4, f.gwang5, f.rainGwang3),
                  Format(T::GuideScore3, f.godoriPoints, f.ribbonSetPoints),
                  Format(T::GuideScore4, f.mungDoubleFrom)};
    return page;
}

// Only sentences with a placeholder go through Format; the others are turned into strings as they
// stand.
Page goStop(const MgRulesFigures& f) {
    return {std::string(T::GuideGoTitle),
            {},
            {Format(T::GuideGo0, f.stopScore), std::string(T::GuideGo1),
             Format(T::GuideGo2, f.goPoints), Format(T::GuideGo3, f.goDoubleFrom),
             std::string(T::GuideGo4), std::string(T::GuideGo5), std::string(T::GuideGo6)}};
}

// The fifth line takes two figures of the same sort, the winner's least number of pees and then
// the loser's most; exchanged, they would still format but state the rule backwards.
Page baks(const MgRulesFigures& f) {
    return {std::string(T::GuideBakTitle),
            {},
            {Format(T::GuideBak0, f.waveFactor), Format(T::GuideBak1, f.bombFactor),
             Format(T::GuideBak2, f.bakFactor), Format(T::GuideBak3, f.gwangBakFrom),
             Format(T::GuideBak4, f.peeBakFrom, f.peeBakLoserMax),
             Format(T::GuideBak5, f.mungBakFrom), std::string(T::GuideBak6)}};
}

// One figure, stealPees, feeds four of these sentences, so a change to it shows in all of them.
Page specials(const MgRulesFigures& f) {
    return {std::string(T::GuideSpecialTitle),
            {},
            {std::string(T::GuideSpecial0), Format(T::GuideSpecial1, f.stealPees, f.ownBbuckPees),
             Format(T::GuideSpecial2, f.stealPees), Format(T::GuideSpecial3, f.stealPees),
             Format(T::GuideSpecial4, f.stealPees),
             Format(T::GuideSpecial5, f.firstTurnPay, f.secondBbuckPay)}};
}

// The one row shows an example hand and needs no name, hence the empty label.
Page ends(const MgRulesFigures& f) {
    return {std::string(T::GuideEndsTitle),
            {{"", f.chongtongExample}},
            {Format(T::GuideEnds0, f.chongtongPoints), Format(T::GuideEnds1, f.threeBbuckPoints),
             Format(T::GuideEnds2, f.nagariFactor), std::string(T::GuideEnds3)}};
}

Page money(const MgRulesFigures& f) {
    Page page{std::string(T::GuideMoneyTitle), {}, {Format(T::GuideMoney0)}};
    // One line per stake, in the order of the figures' list, between the opening sentence and the
    // three closing ones; an empty list leaves just those four.
    for (const auto& stake : f.stakes)
        page.lines.push_back(
            Format(T::GuideMoneyStake, stake.level, MgCatalogue::Amount(stake.amount)));
    page.lines.push_back(std::string(T::GuideMoney1));
    page.lines.push_back(Format(T::GuideMoney2, f.bankruptcyStakes));
    page.lines.push_back(
        Format(T::GuideMoney3, f.jackpotEvery, f.jackpotNTimes, f.jackpotRewardedNTimes));
    return page;
}

// Takes no figures: the hands and the cards that make them come from the scene's own tables of the
// duel, so an edit there reaches this page too. With ten ordinary hands and four special ones
// after the opening sentence, the page has fifteen lines.
Page duel() {
    Page page{std::string(T::GuideDuelTitle), {}, {std::string(T::GuideDuel0)}};
    for (const auto& hand : T::SubGameHands)
        page.lines.push_back(Format(T::GuideDuelHand, hand.name, hand.cards));
    for (const auto& hand : T::SubGameSpecialHands)
        page.lines.push_back(Format(T::GuideDuelHand, hand.name, hand.cards));
    return page;
}

Page keys() {
    return {std::string(T::GuideKeysTitle),
            {},
            {std::string(T::GuideKeys0), std::string(T::GuideKeys1), std::string(T::GuideKeys2),
             std::string(T::GuideKeys3)}};
}

}  // namespace

// The order of this list is the order of the pages. The texts become strings while this runs, so
// pages already built keep the language they were built in.
std::vector<MgUiRulesGuide::Page> MgRulesGuidePages::Build(const MgRulesFigures& f) {
    return {cards(f),    kinds(f), turn(f),  scoring(f), goStop(f), baks(f),
            specials(f), ends(f),  money(f), duel(),     keys()};
}
