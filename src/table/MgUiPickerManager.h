#pragma once

#include <array>
#include <vector>

#include "engine/MgConst.h"
#include "events/MgGameEvent.h"
#include "platform/MgSubscription.h"
#include "platform/MgView.h"

class MgUiPicker;

// Puts a highlight over each of the user's hand cards when the user's turn starts, chosen by
// what the card would do if played, and clears them when a card is played.
class MgUiPickerManager : public MgView {
public:
    std::array<MgUiPicker*, 10> pickers{};

private:
    void _show();
    void _hide();
    void _small();

    void _onNewGame(const void*, int, const std::vector<int>&, const std::vector<int>&,
                    const std::vector<int>&, const std::vector<int>&, const std::vector<int>&,
                    const std::vector<int>&);
    void _onSubGameNewGame(const void*, const std::vector<int>&, const std::vector<int>&,
                           const std::vector<int>&);
    void _onTurnStarted(const void*, int playerIndex, int turn);
    void _onPickCard(const void*, const std::vector<int>& cards, bool bonus, bool skip,
                     MgConst::DisplayInfoTypes displayInfo);

    using M = MgUiPickerManager;
    MgSubscription _newGameSubscription = WhileActive<&M::_onNewGame>(MgGameEvent::NewGame);
    MgSubscription _subGameNewGameSubscription =
        WhileActive<&M::_onSubGameNewGame>(MgGameEvent::SubGameNewGame);
    MgSubscription _turnStartedSubscription =
        WhileActive<&M::_onTurnStarted>(MgGameEvent::TurnStarted);
    MgSubscription _pickCardSubscription = WhileActive<&M::_onPickCard>(MgGameEvent::PickCard);
};
