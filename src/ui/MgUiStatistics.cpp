/*
 * Opening counts the journal into _stats, hands them to the show callback, picks the first page
 * and then opens the dialog. A later redraw, for a new layout or language, reuses _stats instead
 * of reading the journal again. Page keys go through ShowPage, which clamps the number and ignores
 * the page already shown.
 */
#include "ui/MgUiStatistics.h"

#include <algorithm>

#include "core/MgJournalStore.h"
#include "platform/MgKeys.h"
#include "progress/MgGameHistory.h"
#include "progress/MgGameJournal.h"
#include "ui/MgUiHistory.h"
#include "ui/MgUiSound.h"

void MgUiStatistics::OnCreate() {
    MgUiDialogInputState::OnCreate();
    Instance = this;
}

void MgUiStatistics::OnDestroy() {
    // Cleared only while it still points here, so a newer instance that has registered itself is
    // not lost.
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
    // No page has the number -1, so ShowPage(0) gets past its same-page check even if page 0 was
    // shown last, and makes no second click.
    _page = -1;
    ShowPage(0);
    _open();
}

void MgUiStatistics::OnRelay(const MgView* built) {
    MgUiDialogInputState::OnRelay(built);
    if (IsShown() && show) show(_stats);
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

void MgUiStatistics::ShowPage(int page) {
    // With two pages, Down on page 1 asks for 2, is clamped back to 1 and returns silently below.
    // The max keeps the upper bound at 0 or more when numPages is 0.
    page = std::clamp(page, 0, std::max(numPages, 1) - 1);
    if (page == _page) return;
    // A turn asked by a tap or a key clicks; the first page shown on opening does not.
    if (_page >= 0) MgUiSound::Fx(MgAudio::Types::Click);
    _page = page;
    if (showPage) showPage(page);
}

void MgUiStatistics::OnUpdate() {
    // Not the Return that opened it from the menu in this frame: that one was the menu's.
    if (!_takeKeys()) return;
    using K = MgKeyTypes;
    if (MgKeys::WentDown(K::Up)) ShowPage(_page - 1);
    if (MgKeys::WentDown(K::Down)) ShowPage(_page + 1);
    if (MgKeys::WentDown(K::Digit1)) ShowPage(0);
    if (MgKeys::WentDown(K::Digit2)) ShowPage(1);
    _answerKeys();
}
