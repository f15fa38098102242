#include "engine/MgAutoPlayer.h"

#include "engine/MgGameContext.h"
#include "engine/MgSearchOpponent.h"
#include "events/MgGameEvent.h"

namespace {
using TurnStartedEvent = decltype(MgGameEvent::TurnStarted);
}  // namespace

MgAutoPlayer::MgAutoPlayer(int index, MgGameContext* context) : _index(index), _context(context) {
    MgGameEvent::TurnStarted +=
        TurnStartedEvent::Delegator::Bind<&MgAutoPlayer::_onTurnStarted>(this);
}

MgAutoPlayer::~MgAutoPlayer() {
    MgGameEvent::TurnStarted -=
        TurnStartedEvent::Delegator::Bind<&MgAutoPlayer::_onTurnStarted>(this);
}

void MgAutoPlayer::_onTurnStarted(const void*, int playerIndex, int) {
    if (playerIndex != _index) return;
    MgGameContext* game = _context != nullptr ? _context : MgGameContext::Instance;
    if (game == nullptr) return;
    const auto& hand = game->Player(_index).Hand().Hands;
    if (hand.empty()) return;
    if (_level != MgOpponentLevels::Normal)
        return game->PickCard(MgSearchOpponent::ChooseHandCard(*game, _index, _level));
    for (int card : hand) {
        if (game->PairInBadaks(card)) return game->PickCard(card);
    }
    game->PickCard(hand.front());
}
