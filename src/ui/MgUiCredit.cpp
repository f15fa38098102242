#include "ui/MgUiCredit.h"

#include "core/MgUtils.h"
#include "platform/MgCatalogue.h"
#include "platform/MgUtilsWait.h"
#include "progress/MgMeter.h"
#include "ui/MgUiNumberText.h"

void MgUiCredit::Refresh() {
    const MgMeter* meter = MgMeter::Instance;
    if (meter == nullptr || text == nullptr) return;
    const std::int64_t amount = index == 0 ? meter->Credits() : meter->ComCredits();
    _label = MgCatalogue::Amount(amount);
    _label += postfix;
    text->SetText(_label);
}

void MgUiCredit::_onResult(const void*, MgGameResultTypes, int, const MgPlayer&, int) {
    Refresh();
}

void MgUiCredit::_onSyncCredits(const void*, float delay) {
    // An inactive view cannot wait; it refreshes now so that it is right when it shows.
    if (!IsActive()) return Refresh();
    // The latest request wins: an earlier delayed refresh is dropped.
    StopSequence(_syncCreditsSequence);
    _syncCreditsSequence = StartSequence(_syncCredits(delay));
}

MgSequence MgUiCredit::_syncCredits(float delay) {
    if (delay > 0.0f) co_await MgUtils::WaitForSeconds(delay);
    Refresh();
}
