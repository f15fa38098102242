#include "subgame/ui/MgUiSubGamePot.h"

#include "core/MgUtils.h"
#include "platform/MgCatalogue.h"
#include "platform/MgText.h"
#include "subgame/MgSubGameContext.h"

void MgUiSubGamePot::_onSubGameNewGame(const void*, MgGameEvent::Cards, MgGameEvent::Cards,
                                       MgGameEvent::Cards) {
    _show();
}

void MgUiSubGamePot::_show() {
    const auto* duel = MgSubGameContext::Instance;
    const std::int64_t bets = duel->Bets();
    if (pot != nullptr) {
        _scratch = MgCatalogue::Amount(bets);
        _scratch += postfix;
        pot->SetText(_scratch);
    }
    if (potWin != nullptr) {
        // What a win pays: twice the stake, or what the computer holds when that is less.
        _scratch = MgCatalogue::Amount(duel->WinPays());
        _scratch += postfix;
        potWin->SetText(_scratch);
    }
}
