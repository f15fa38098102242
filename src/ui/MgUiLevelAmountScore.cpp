/*
 * Writes the meter's level and the catalogue's wording of the stake at that level into two labels,
 * either of which may be absent. Start, a language change and a new game all go through the same
 * Refresh, which leaves both labels alone without a meter.
 */
#include "ui/MgUiLevelAmountScore.h"

#include "core/MgUtils.h"
#include "platform/MgCatalogue.h"
#include "progress/MgLevelData.h"
#include "progress/MgMeter.h"
#include "ui/MgUiNumberText.h"

void MgUiLevelAmountScore::Refresh() {
    const MgMeter* meter = MgMeter::Instance;
    if (meter == nullptr) return;
    if (level != nullptr) {
        MgUtils::FormatTo(_level, formatLevel, meter->Level());
        level->SetText(_level);
    }
    if (amount != nullptr) {
        MgUtils::FormatTo(_amount, formatAmountScore,
                          MgCatalogue::Amount(MgLevelData::AmountScore(meter->Level())));
        amount->SetText(_amount);
    }
}

void MgUiLevelAmountScore::_onNewGame(const void*, int, MgGameEvent::Cards, MgGameEvent::Cards,
                                      MgGameEvent::Cards, MgGameEvent::Cards, MgGameEvent::Cards,
                                      MgGameEvent::Cards) {
    Refresh();
}
