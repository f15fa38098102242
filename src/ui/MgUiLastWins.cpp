/*
 * Writes one seat's signed gain or loss from the meter's last payment, at once when a result comes
 * and after the given delay when credits are synced.
 */
#include "ui/MgUiLastWins.h"

#include <algorithm>
#include <limits>

#include "core/MgUtils.h"
#include "platform/MgCatalogue.h"
#include "platform/MgNode.h"
#include "platform/MgUtilsWait.h"
#include "progress/MgMeter.h"
#include "ui/MgUiNumberText.h"

void MgUiLastWins::Refresh() {
    const MgMeter* meter = MgMeter::Instance;
    if (meter == nullptr || text == nullptr) return;
    // What was paid, not what was asked: a payer who held less paid less. Kept off the one
    // amount whose negation does not fit.
    const std::int64_t wins =
        std::max(meter->LastPaid(), -std::numeric_limits<std::int64_t>::max());
    // Both seats read one amount from opposite sides: with 500 paid, index 0 shows +500 and the
    // other -500.
    const std::int64_t value = index == 0 ? wins : -wins;
    if (value == 0) {
        text->Node().SetActive(false);
        return;
    }
    text->Node().SetActive(true);
    text->SetColor(value > 0 ? colorPositive : colorNegative);
    _label = value > 0 ? "+" : "-";
    _label += MgCatalogue::Amount(value > 0 ? value : -value);
    _label += postfix;
    text->SetText(_label);
}

void MgUiLastWins::_onResult(const void*, MgGameResultTypes, int, const MgPlayer&, int) {
    Refresh();
}

void MgUiLastWins::_onSyncCredits(const void*, float delay) {
    // An inactive view does not wait out the delay.
    if (!IsActive()) return Refresh();
    // A newer sync replaces the wait still pending, so only the latest delay counts.
    StopSequence(_syncCreditsSequence);
    _syncCreditsSequence = StartSequence(_syncCredits(delay));
}

MgSequence MgUiLastWins::_syncCredits(float delay) {
    if (delay > 0.0f) co_await MgUtils::WaitForSeconds(delay);
    Refresh();
}
