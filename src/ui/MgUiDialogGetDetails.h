#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "events/MgGameEvent.h"
#include "ui/MgUiDialogBase.h"

class MgCardFaces;
class MgImage;
class MgNode;

// Every captured card of both seats, sorted into brights, animals, ribbons and pees, opened by
// a tap on the captured piles during the user's turn. While it is open the back key closes it
// and nothing else; it follows the play when a turn starts under it.
class MgUiDialogGetDetails : public MgUiDialogBase {
public:
    static inline MgUiDialogGetDetails* Instance = nullptr;
    static constexpr std::string_view InputStateName = "get-details";

    // The card faces, by card index.
    MgCardFaces* fronts = nullptr;
    // Seat 0's slots, then seat 1's.
    std::vector<MgImage*> gwangs, mungs, tees, pees;
    std::array<MgNode*, 2> pee23Rows{};
    std::vector<MgImage*> gwangs1, mungs1, tees1, pees1;
    std::array<MgNode*, 2> pee23Rows1{};
    // The panel of seat 0 and of seat 1.
    std::array<MgNode*, 2> playerContainers{};

    // A close asked for this soon after an opening is refused: the tap that opened the
    // dialog must not close it too.
    static constexpr float CloseGuardSeconds = 0.3f;
    // From this aspect (the longer screen side over the shorter) both panels fit.
    static constexpr float BothPanelsAspect = 1.75f;
    // Where the panels sit: both at once, or the one of the tapped seat alone.
    static constexpr float Seat0PanelY = -650.0f;
    static constexpr float Seat1PanelY = 280.0f;
    static constexpr float SinglePanelY = -100.0f;
    // The lower two pee rows, spaced out or, for more than CrowdedPees cards, pressed together.
    static constexpr int CrowdedPees = 22;
    static constexpr float PeeRowY[2] = {-114.0f, -228.0f};
    static constexpr float CrowdedPeeRowY[2] = {-57.0f, -114.0f};

    void Open(int index);
    void OnClickClose();

protected:
    void _open() override;
    void _close() override;
    void OnCreate() override;
    void OnDestroy() override;
    // An open sheet keeps its panels where the new screen's shape wants them.
    void OnRelay(const MgView* built) override;

private:
    void _placePanels(int index);
    int _shownIndex = 0;
    void _onClickBackButton(const void* sender);
    void _onTurnStarted(const void* sender, int playerIndex, int turn);
    void _refill();
    void _fill(const std::vector<MgImage*>& slots, const std::vector<int>& cards);

    double _lastOpenTime = -1.0;

    MgSubscription _clickBackButton =
        WhileActive<&MgUiDialogGetDetails::_onClickBackButton>(MgGameEvent::ClickBackButton);
    MgSubscription _turnStarted =
        WhileActive<&MgUiDialogGetDetails::_onTurnStarted>(MgGameEvent::TurnStarted);
};
