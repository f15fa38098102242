#include "ui/MgUiDialogInfo.h"

#include "core/MgUtils.h"
#include "platform/MgCatalogue.h"
#include "platform/MgNode.h"
#include "platform/MgUtilsWait.h"
#include "ui/MgUiNumberText.h"
#include "ui/MgUiSound.h"

void MgUiDialogInfo::OnCreate() {
    MgUiDialogBase::OnCreate();
    Instance = this;
    // Entry k belongs to the window type k + 1.
    _titles[0] = go1bbuck;
    _titles[1] = go2bbuck;
    _titles[2] = go1jjock;
    _titles[3] = go1ddadak;
    if (desc != nullptr) _descFormat = desc->text();
}

void MgUiDialogInfo::OnDestroy() {
    MgUiDialogBase::OnDestroy();
    if (Instance == this) Instance = nullptr;
}

void MgUiDialogInfo::Play(MgConst::WindowInfoTypes type, std::int64_t value) {
    // The sound.
    MgUiSound::Fx(MgAudio::Types::Notification);
    // The title of the payment.
    for (int k = 0; k < 4; ++k)
        if (_titles[k] != nullptr) _titles[k]->SetActive(static_cast<int>(type) == k + 1);
    // The amount, signed.
    if (desc != nullptr) {
        MgUtils::FormatTo(_scratch, _descFormat, MgCatalogue::Amount(value >= 1 ? value : -value));
        _scratch.insert(0, value >= 1 ? "+" : "-");
        desc->SetText(_scratch);
    }
    // Shown, and closed by itself: a pending close of an earlier payment gives way.
    _open();
    StopSequence(_autoCloseHandle);
    _autoCloseHandle = StartSequence(_autoClose());
}

MgSequence MgUiDialogInfo::_autoClose() {
    co_await MgUtils::WaitForSeconds(ShowSeconds);
    _close();
}
