#include "table/MgUiSubGamePickerManager.h"

#include <cmath>

#include "platform/MgNode.h"
#include "platform/MgRuntime.h"
#include "platform/MgTime.h"
#include "stage/MgUiCardPosition.h"

namespace {

// The wave climbs 44 units a second and turns every 14.
constexpr double kBobSpeed = 44.0;
constexpr double kBobHeight = 14.0;

}  // namespace

float MgUiSubGamePickerManager::Bob(double t) {
    const double a = std::fmod(kBobSpeed * t, 2.0 * kBobHeight);
    return static_cast<float>(kBobHeight - std::fabs(a - kBobHeight));
}

void MgUiSubGamePickerManager::_show() {
    _opened = true;
    _place();
    for (MgNode* picker : pickers)
        if (picker != nullptr) picker->SetActive(true);
}

void MgUiSubGamePickerManager::_hide() {
    _opened = false;
    for (MgNode* picker : pickers)
        if (picker != nullptr) picker->SetActive(false);
}

void MgUiSubGamePickerManager::_place() {
    const MgUiCardPosition* layout = MgUiCardPosition::Instance;
    if (layout == nullptr) return;
    const auto& slots = layout->SuddaBadaks();
    const MgVec3 lift{0.0f, Bob(MgTime::TimeExact()), 0.0f};
    for (std::size_t i = 0; i < pickers.size() && i < slots.size(); ++i) {
        if (pickers[i] == nullptr) continue;
        pickers[i]->SetLocalPosition(slots[i].Position + lift);
        pickers[i]->SetLocalScale(slots[i].Scale);
    }
}

void MgUiSubGamePickerManager::OnUpdate() {
    if (!_opened) return;
    _place();
    MgRuntime::RequestFrame();
}

void MgUiSubGamePickerManager::_onSubGameTurnStarted(const void*) {
    _show();
}

void MgUiSubGamePickerManager::_onSubGamePickCard(const void*, int) {
    _hide();
}
