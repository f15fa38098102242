#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "events/MgGameEvent.h"
#include "platform/MgLocalText.h"
#include "platform/MgSubscription.h"
#include "subgame/MgSubGameContextTypes.h"
#include "ui/MgUiDialogBase.h"

class MgNode;
class MgText;
class MgUiNumberText;

// How a duel ended: a title per kind of result (won, lost, drawn, the two rematches), the hand
// that decided it and what was won. Its button goes on: back to the main game, or a rematch.
class MgUiDialogSubGameResult : public MgUiDialogBase {
public:
    std::array<MgNode*, 5> titles{};
    MgText* winPaytable = nullptr;
    MgUiNumberText* winValue = nullptr;
    MgLocalText postfix;
    // For a duel dealt again (a draw, a 4-9 hand): what the panel says, and the stake's label.
    MgLocalText againText;
    MgLocalText againStake;

    static inline MgUiDialogSubGameResult* Instance = nullptr;

    void OnClickOk();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void _onSubGameResult(const void*, MgSubGameResultTypes result, std::int64_t value);

    MgSubscription _result =
        WhileExists<&MgUiDialogSubGameResult::_onSubGameResult>(MgGameEvent::SubGameResult);
    std::string _scratch;
};
