#include "ui/MgUiStatistics.h"

#include "core/MgJournalStore.h"
#include "progress/MgGameHistory.h"
#include "progress/MgGameJournal.h"
#include "ui/MgUiHistory.h"
#include "ui/MgUiSound.h"

void MgUiStatistics::OnCreate() {
    MgUiDialogInputState::OnCreate();
    Instance = this;
}

void MgUiStatistics::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    MgUiDialogInputState::OnDestroy();
}

void MgUiStatistics::Open() {
    if (_opened) return;
    MgUiSound::Fx(MgAudio::Types::Click);
    MgJournalStore* journal = store;
    if (journal == nullptr && MgGameJournal::Instance != nullptr)
        journal = &MgGameJournal::Instance->Store();
    if (journal != nullptr) {
        MgGameHistory history(*journal);
        _stats = MgGameStats::FromHistory(history);
    } else {
        _stats = MgGameStats{};
    }
    if (show) show(_stats);
    _open();
}

void MgUiStatistics::OnClickClose() {
    if (!_opened) return;
    MgUiSound::Fx(MgAudio::Types::Click);
    _close();
}

void MgUiStatistics::OnClickHistory() {
    if (!_opened || MgUiHistory::Instance == nullptr) return;
    MgUiHistory::Instance->store = store;
    MgUiHistory::Instance->Open();
}
