/*
 * Shows one of several duel hints by index and fills its "{0}" from the formats OnCreate() saved.
 * Each opening thus starts from the original text, not from the last one shown.
 */
#include "subgame/ui/MgUiDialogSubGameInfo.h"

#include "core/MgUtils.h"
#include "platform/MgNode.h"
#include "platform/MgText.h"
#include "stage/MgAudio.h"
#include "ui/MgUiSound.h"

void MgUiDialogSubGameInfo::OnCreate() {
    modal = false;
    MgUiDialogBase::OnCreate();
    Instance = this;
    _textFormats.clear();
    for (MgText* t : texts)
        _textFormats.push_back(t != nullptr ? t->Source() : MgLocalText());
}

void MgUiDialogSubGameInfo::OnDestroy() {
    // A later instance that has already taken over the pointer keeps it.
    if (Instance == this) Instance = nullptr;
    MgUiDialogBase::OnDestroy();
}

void MgUiDialogSubGameInfo::Open(int index, const std::string& arg) {
    MgUiSound::Fx(MgAudio::Types::Notification);
    // An index outside the list hides every message, since no i matches it.
    for (int i = 0; i < static_cast<int>(types.size()); ++i)
        if (types[static_cast<std::size_t>(i)] != nullptr)
            types[static_cast<std::size_t>(i)]->SetActive(i == index);
    for (std::size_t i = 0; i < texts.size() && i < _textFormats.size(); ++i)
        if (texts[i] != nullptr) {
            MgUtils::FormatTo(_scratch, _textFormats[i], arg);
            texts[i]->SetText(_scratch);
        }
    _open();
}

void MgUiDialogSubGameInfo::Close() {
    if (IsOpened()) _close();
}
