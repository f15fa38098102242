/*
 * Subscribes to the game's static events for as long as it lives and turns each into additions to
 * one set of counters. Where an event does not carry enough, its handler asks the context, which
 * must therefore outlive the tally and still hold the matching state when the event is raised. The
 * driver adds through direct calls what the events do not tell.
 */
#include "sim/MgTableTally.h"

#include "events/MgGameEvent.h"

namespace {

using E = MgGameEvent;
using D = MgConst::DisplayInfoTypes;

// Method is a template argument, so adding and removing build the same handler from the same
// method and object; -= depends on that match.
template <auto Method, typename Event>
void bind(Event& event, MgTableTally* tally, bool on) {
    auto handler = Event::Delegator::template Bind<Method>(tally);
    if (on)
        event += handler;
    else
        event -= handler;
}

}  // namespace

MgTableTally::MgTableTally(const MgGameContext& context) : _context(context) {
    _bindAll(true);
}

MgTableTally::~MgTableTally() {
    _bindAll(false);
}

// One list serves both directions, so a handler added here is also removed by the destructor.
void MgTableTally::_bindAll(bool on) {
    using T = MgTableTally;
    bind<&T::_onNewGame>(E::NewGame, this, on);
    bind<&T::_onPickCard>(E::PickCard, this, on);
    bind<&T::_onTurnStarted>(E::TurnStarted, this, on);
    bind<&T::_onSelectCard>(E::SelectCard, this, on);
    bind<&T::_onShowWave>(E::ShowWave, this, on);
    bind<&T::_onChooseChongtong>(E::ChooseChongtong, this, on);
    bind<&T::_onDisplayInfoGoStop>(E::DisplayInfoGoStop, this, on);
    bind<&T::_onSyncAllCards>(E::SyncAllCards, this, on);
    bind<&T::_onResult>(E::Result, this, on);
    bind<&T::_onLevelUp>(E::LevelUp, this, on);
    bind<&T::_onBankruptcy>(E::Bankruptcy, this, on);
    bind<&T::_onRequestReview>(E::RequestReview, this, on);
    bind<&T::_onAd>(E::Ad, this, on);
    bind<&T::_onSubGameResult>(E::SubGameResult, this, on);
}

void MgTableTally::Flipped(const MgGameContext::OpenTopCardInfo& info) {
    _counters.CountFlip(info.DisplayInfo, info.WindowInfo);
}

void MgTableTally::_onNewGame(const void*, int, const std::vector<int>&, const std::vector<int>&,
                              const std::vector<int>&, const std::vector<int>&,
                              const std::vector<int>&, const std::vector<int>&) {
    // Big games are counted at the deal, ordinary games at their result, so a big game broken off
    // is in bigGames but not in games.
    if (_context.JackpotStage()) ++_counters.bigGames;
}

void MgTableTally::_onPickCard(const void*, const std::vector<int>&, bool bonus, bool,
                               MgConst::DisplayInfoTypes display) {
    // The tests are separate because one pick can be a bonus play and carry a label as well.
    if (bonus) ++_counters.bonusPlays;
    if (display == D::Bomb) ++_counters.bombs;
    if (display == D::GetMyBbuck) ++_counters.getMyBbucks;
    // As in CountFlip, one's own stuck pile raises both counters.
    if (display == D::GetBbuck || display == D::GetMyBbuck) ++_counters.getBbucks;
}

void MgTableTally::_onDisplayInfoGoStop(const void*, int n) {
    // Zero or less means stop.
    if (n > 0)
        ++_counters.goes;
    else
        ++_counters.stops;
}

void MgTableTally::_onSyncAllCards(const void*) {
    // The computer's double pee arrives here too; the user's is counted where it is answered.
    if (_context.CurrentPlayerIndex() == 1) ++_counters.mung2Pees;
}

// Each result lands in exactly one of draws, voids, wins and losses, so these four add up to
// games.
void MgTableTally::_onResult(const void*, MgGameResultTypes, int winPlayerIndex, const MgPlayer&,
                             int) {
    using End = MgGameContext::EndTypes;
    ++_counters.games;
    switch (_context.EndType()) {
        case End::Nagari:
            ++_counters.draws;
            break;
        case End::Void:
            ++_counters.voids;
            break;
        default: {
            // Counted on top of the win or loss, not instead of it.
            if (_context.EndType() == End::ThreeBbuck) ++_counters.threeBbucks;
            if (_context.EndType() == End::LastTurnStop) ++_counters.lastTurnStops;
            if (winPlayerIndex == 0) {
                ++_counters.wins;
                _counters.pointsWon += _context.FinalScore();
            } else {
                ++_counters.losses;
                _counters.pointsLost += _context.FinalScore();
            }
            // Reached only for games with a winner; one result may add to several of the four.
            const MgGameContext::Baks baks = _context.ResultBaks();
            _counters.gobaks += baks.Go;
            _counters.pibaks += baks.Pee;
            _counters.mungbaks += baks.Mung;
            _counters.gwangbaks += baks.Gwang;
            break;
        }
    }
}

void MgTableTally::_onSubGameResult(const void*, MgSubGameResultTypes result, std::int64_t) {
    // The result's value is the index and must lie within the 9 slots.
    ++_counters.duelResults[static_cast<int>(result)];
}
