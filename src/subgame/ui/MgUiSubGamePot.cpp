#include "subgame/ui/MgUiSubGamePot.h"

#include <limits>

#include "core/MgUtils.h"
#include "platform/MgCatalogue.h"
#include "platform/MgText.h"
#include "subgame/MgSubGameContext.h"

void MgUiSubGamePot::_onSubGameNewGame(const void*, MgGameEvent::Cards, MgGameEvent::Cards,
                                       MgGameEvent::Cards) {
    const auto* duel = MgSubGameContext::Instance;
    if (duel == nullptr) return;
    const std::int64_t bets = duel->Bets();
    if (pot != nullptr) {
        _scratch = MgCatalogue::Amount(bets) + postfix;
        pot->SetText(_scratch);
    }
    if (potWin != nullptr) {
        // Twice the stake; no stake the records can hold is that large, but none may overflow.
        constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
        const std::int64_t win = bets > most / 2 ? most : bets * 2;
        _scratch = MgCatalogue::Amount(win) + postfix;
        potWin->SetText(_scratch);
    }
}
