#pragma once

#include <array>

#include "events/MgGameEvent.h"
#include "platform/MgView.h"

class MgNode;
class MgPlayer;

// Shows whose turn it is at that seat: `markers[seat]` while the seat is to move, from the start
// of its turn to the start of the other's; neither before a deal, after the game's result or
// during the double-up duel.
class MgUiTurnMarker : public MgView {
public:
    std::array<MgNode*, 2> markers{};

    // The seat marked now; -1 for none.
    int Marked() const { return _marked; }

protected:
    void OnStart() override;

private:
    void _mark(int seat);
    void _onTurnStarted(const void* sender, int playerIndex, int turn);
    void _onNewGame(const void* sender, int first, MgGameEvent::Cards, MgGameEvent::Cards,
                    MgGameEvent::Cards, MgGameEvent::Cards, MgGameEvent::Cards, MgGameEvent::Cards);
    void _onResult(const void* sender, MgGameResultTypes type, int winPlayerIndex,
                   const MgPlayer& winPlayer, int numNagaries);
    void _onSubGameNewGame(const void* sender, MgGameEvent::Cards, MgGameEvent::Cards,
                           MgGameEvent::Cards);

    int _marked = -1;
    MgSubscription _turnStarted =
        WhileExists<&MgUiTurnMarker::_onTurnStarted>(MgGameEvent::TurnStarted);
    MgSubscription _newGame = WhileExists<&MgUiTurnMarker::_onNewGame>(MgGameEvent::NewGame);
    MgSubscription _result = WhileExists<&MgUiTurnMarker::_onResult>(MgGameEvent::Result);
    MgSubscription _subGameNewGame =
        WhileExists<&MgUiTurnMarker::_onSubGameNewGame>(MgGameEvent::SubGameNewGame);
};
