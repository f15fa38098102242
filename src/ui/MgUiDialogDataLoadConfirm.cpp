/*
 * Fills the question with the figures of the cloud copy and takes the copy only on a yes given
 * between games. Instance lets callers reach the dialog while it exists.
 */
#include "ui/MgUiDialogDataLoadConfirm.h"

#include <string>

#include "core/MgUtils.h"
#include "platform/MgCatalogue.h"
#include "platform/MgText.h"
#include "services/MgGpgs.h"
#include "ui/MgUiMenu.h"

void MgUiDialogDataLoadConfirm::OnCreate() {
    MgUiDialogInputState::OnCreate();
    Instance = this;
    if (desc != nullptr) _descFormat = desc->Source();
}

void MgUiDialogDataLoadConfirm::Open(int level, std::int64_t credits, int gamesPlayed) {
    if (desc != nullptr) {
        // A negative count takes the form for 0, since casting -1 to unsigned would give a huge
        // number; the text still shows the count as passed.
        MgUtils::FormatTo(
            _scratch,
            _descFormat.ForCount(gamesPlayed < 0 ? 0u : static_cast<std::uint64_t>(gamesPlayed)),
            std::to_string(level), MgCatalogue::Amount(credits), std::to_string(gamesPlayed));
        desc->SetText(_scratch);
    }
    _open();
}

void MgUiDialogDataLoadConfirm::OnDestroy() {
    // Another dialog may have become Instance since, and its pointer must stay.
    if (Instance == this) Instance = nullptr;
    MgUiDialogInputState::OnDestroy();
}

void MgUiDialogDataLoadConfirm::OnClickYes() {
    _answer([] {
        // A game begun since the question was asked keeps its progress.
        if (MgUiMenu::BetweenGames()) MgGpgs::Instance->TakeLoaded();
    });
}

void MgUiDialogDataLoadConfirm::OnClickNo() {
    _answer([] {});
}
