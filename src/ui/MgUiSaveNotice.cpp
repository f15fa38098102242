#include "ui/MgUiSaveNotice.h"

#include "ui/MgUiDialogToast.h"

void MgUiSaveNotice::OnStart() {
    // The records are read before the scene's views exist, so the notice looks when it starts.
    using Types = MgRecovery::Types;
    const auto* recovery = MgRecovery::Instance;
    auto* toast = MgUiDialogToast::Instance;
    if (recovery == nullptr || toast == nullptr) return;
    // The toast holds one line; a hold matters most, then the progress over the options.
    if (recovery->SavesHeldBack(Types::Meter) || recovery->SavesHeldBack(Types::Option))
        toast->Show(notReadText);
    else if (!recovery->KeptAside(Types::Meter).empty())
        toast->Show(resetProgressText);
    else if (!recovery->KeptAside(Types::Option).empty())
        toast->Show(resetOptionText);
}

void MgUiSaveNotice::_onSaveFailed(const void*, MgRecovery::Types type, const std::string&) {
    // The reason is for the log (the program says it on stderr); the toast stays short.
    if (auto* toast = MgUiDialogToast::Instance)
        toast->Show(type == MgRecovery::Types::Meter ? progressText : optionText);
}
