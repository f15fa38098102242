#pragma once

#include "events/MgGameEvent.h"
#include "platform/MgView.h"

class MgNode;

// Marks the seat that plays first in the game.
class MgUiFirstMark : public MgView {
public:
    int index = 0;
    MgNode* target = nullptr;

private:
    // Compares `first` with `index`; the sender and the cards are ignored. A null `target` makes
    // it do nothing.
    void _onNewGame(const void* sender, int first, MgGameEvent::Cards, MgGameEvent::Cards,
                    MgGameEvent::Cards, MgGameEvent::Cards, MgGameEvent::Cards, MgGameEvent::Cards);

    // A game taken up from the journal is laid without a deal: the re-laid table names the seat.
    void _onSyncAllCards(const void* sender);

    MgSubscription _newGame = WhileExists<&MgUiFirstMark::_onNewGame>(MgGameEvent::NewGame);
    MgSubscription _syncAllCards =
        WhileExists<&MgUiFirstMark::_onSyncAllCards>(MgGameEvent::SyncAllCards);
};
