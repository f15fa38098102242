/*
 * Asks the master-level search on behalf of seat 0, or gives a fixed yes for a shake and the
 * double pee, and wraps the result as a card or an answer.
 */
#include "search/MgMasterHint.h"

#include "engine/MgGameContext.h"
#include "search/MgSearchOpponent.h"

namespace {

constexpr MgOpponentLevels kLevel = MgOpponentLevels::Master;
constexpr int kUser = 0;

}  // namespace

MgMasterHint MgMasterHint::HandCard(const MgGameContext& game) {
    if (game.State() != MgGameContext::StateTypes::MyTurn || game.CurrentPlayerIndex() != kUser)
        return {};
    // With no card in hand ChooseHandCard would return -1, so None is returned instead.
    if (game.Kernel().seats[kUser].hand.Empty()) return {};
    return {Types::HandCard, MgSearchOpponent::ChooseHandCard(game, kUser, kLevel), false};
}

MgMasterHint MgMasterHint::GoStop(const MgGameContext& game) {
    // The state is not checked here, so call it only while go or stop is pending.
    return {Types::GoStop, -1, MgSearchOpponent::ChooseGo(game, kUser, kLevel)};
}

// The master shakes and takes the double pee by the computer's rules: always.
MgMasterHint MgMasterHint::Shake() {
    return {Types::Shake, -1, true};
}

MgMasterHint MgMasterHint::FloorCard(int l, int r) {
    return {Types::FloorCard, MgSearchOpponent::ChooseFloorCard(l, r), false};
}

MgMasterHint MgMasterHint::DoublePee() {
    return {Types::DoublePee, -1, true};
}
