#include "ui/MgUiSaveNotice.h"

#include "ui/MgUiDialogToast.h"

void MgUiSaveNotice::OnStart() {
    // The records are read before the scene's views exist, so the notice looks when it starts.
    const auto* recovery = MgRecovery::Instance;
    if (recovery == nullptr || !(recovery->SavesHeldBack(MgRecovery::Types::Meter) ||
                                 recovery->SavesHeldBack(MgRecovery::Types::Option)))
        return;
    if (auto* toast = MgUiDialogToast::Instance) toast->Show(notReadText);
}

void MgUiSaveNotice::_onSaveFailed(const void*, MgRecovery::Types type, const std::string&) {
    // The reason is for the log (the program says it on stderr); the toast stays short.
    if (auto* toast = MgUiDialogToast::Instance)
        toast->Show(type == MgRecovery::Types::Meter ? progressText : optionText);
}
