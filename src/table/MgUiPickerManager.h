#pragma once

#include <array>
#include <vector>

#include "engine/MgConst.h"
#include "platform/MgView.h"

class MgUiPicker;

// Puts a highlight over each of the user's hand cards when the user's turn starts, chosen by
// what the card would do if played, and clears them when a card is played.
class MgUiPickerManager : public MgView {
public:
    std::array<MgUiPicker*, 10> pickers{};

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void _show();
    void _hide();
    void _small();
    void _bind(bool on);

    void _onNewGame(const void*, int, const std::vector<int>&, const std::vector<int>&,
                    const std::vector<int>&, const std::vector<int>&, const std::vector<int>&,
                    const std::vector<int>&);
    void _onSubGameNewGame(const void*, const std::vector<int>&, const std::vector<int>&,
                           const std::vector<int>&);
    void _onTurnStarted(const void*, int playerIndex, int turn);
    void _onPickCard(const void*, const std::vector<int>& cards, bool bonus, bool skip,
                     MgConst::DisplayInfoTypes displayInfo);
};
