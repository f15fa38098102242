/*
 * Game events are reduced to one seat number, which _mark keeps and turns into the markers' active
 * states. A turn's start sets the seat; a new game, a result or a duel's start clears it with -1.
 */
#include "ui/MgUiTurnMarker.h"

#include "platform/MgNode.h"

void MgUiTurnMarker::OnStart() {
    _mark(_marked);
}

void MgUiTurnMarker::_mark(int seat) {
    _marked = seat;
    // For -1 neither seat compares equal, so both markers go off.
    for (int s = 0; s < 2; ++s)
        if (MgNode* marker = markers[static_cast<std::size_t>(s)]) marker->SetActive(s == seat);
}

void MgUiTurnMarker::_onTurnStarted(const void*, int playerIndex, int) {
    _mark(playerIndex == 0 || playerIndex == 1 ? playerIndex : -1);
}

void MgUiTurnMarker::_onNewGame(const void*, int, MgGameEvent::Cards, MgGameEvent::Cards,
                                MgGameEvent::Cards, MgGameEvent::Cards, MgGameEvent::Cards,
                                MgGameEvent::Cards) {
    _mark(-1);
}

void MgUiTurnMarker::_onResult(const void*, MgGameResultTypes, int, const MgPlayer&, int) {
    _mark(-1);
}

void MgUiTurnMarker::_onSubGameNewGame(const void*, MgGameEvent::Cards, MgGameEvent::Cards,
                                       MgGameEvent::Cards) {
    _mark(-1);
}
