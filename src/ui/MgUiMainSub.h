#pragma once

#include <vector>

#include "events/MgGameEvent.h"
#include "platform/MgView.h"

class MgNode;

// Switches the HUD between the main game and the double-up duel with a cross-fade, and opens
// the captured-card details on a tap on either seat's piles during the user's turn.
class MgUiMainSub : public MgView {
public:
    // Groups of nodes whose opacity fades as one.
    std::vector<MgNode*> mainTops, mainBottoms, subTops, subBottoms;

    static constexpr float FadeSeconds = 0.6f;

    // 0 the main game's HUD is shown, 1 the duel's, -1 before the first switch.
    int Current() const { return _current; }

    void OnClickMyGets();
    void OnClickCpuGets();

protected:
    void OnStart() override;

private:
    void _onNewGame(const void* sender, int first, MgGameEvent::Cards, MgGameEvent::Cards,
                    MgGameEvent::Cards, MgGameEvent::Cards, MgGameEvent::Cards, MgGameEvent::Cards);
    void _onSubGameNewGame(const void* sender, MgGameEvent::Cards, MgGameEvent::Cards,
                           MgGameEvent::Cards);
    void _switch(int n);
    MgSequence _switchSequence(int n);
    void _openDetails(int index);

    int _current = -1;
    MgSequenceHandle _switching;

    MgSubscription _newGame = WhileExists<&MgUiMainSub::_onNewGame>(MgGameEvent::NewGame);
    MgSubscription _subGameNewGame =
        WhileExists<&MgUiMainSub::_onSubGameNewGame>(MgGameEvent::SubGameNewGame);
};
