/*
 * Plays the computer's hand card from inside the TurnStarted event: the handler reads the kernel's
 * hand, lets the policy or the kernel's own rule choose a card, and passes it to the context's
 * PickCard.
 */
#include "engine/MgAutoPlayer.h"

#include "engine/MgGameContext.h"
#include "engine/MgKernelGame.h"
#include "engine/MgSeatPolicy.h"
#include "events/MgGameEvent.h"

namespace {
using TurnStartedEvent = decltype(MgGameEvent::TurnStarted);
}  // namespace

MgAutoPlayer::MgAutoPlayer(int index, MgGameContext* context, MgSeatPolicy& policy)
    : _index(index), _context(context), _policy(policy) {
    MgGameEvent::TurnStarted +=
        TurnStartedEvent::Delegator::Bind<&MgAutoPlayer::_onTurnStarted>(this);
}

MgAutoPlayer::~MgAutoPlayer() {
    // The binding names the same method and object as in the constructor; left subscribed, the
    // event would call into a destroyed player.
    MgGameEvent::TurnStarted -=
        TurnStartedEvent::Delegator::Bind<&MgAutoPlayer::_onTurnStarted>(this);
}

void MgAutoPlayer::SetLevel(MgOpponentLevels level) {
    // The level is held twice and set together: this copy decides who chooses the hand card, the
    // context's copy governs go or stop and floor choices.
    _level = level;
    _context->SetComputerLevel(level, &_policy);
}

void MgAutoPlayer::_onTurnStarted(const void*, int playerIndex, int) {
    if (playerIndex != _index) return;
    MgGameContext* game = _context;
    // The kernel's hand, which holds whether or not the context keeps its lists.
    const auto& hand = game->Kernel().seats[static_cast<std::size_t>(_index)].hand;
    if (hand.Empty()) return;
    if (_level != MgOpponentLevels::Normal)
        return game->PickCard(_policy.HandCard(*game, _index, _level));
    game->PickCard(MgKernelGame::ComputerHandCard(game->Kernel(), _index));
}
