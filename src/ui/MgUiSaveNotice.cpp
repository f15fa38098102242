#include "ui/MgUiSaveNotice.h"

#include "ui/MgUiDialogToast.h"

void MgUiSaveNotice::_onSaveFailed(const void*, MgRecovery::Types type, const std::string&) {
    // The reason is for the log (the program says it on stderr); the toast stays short.
    if (auto* toast = MgUiDialogToast::Instance)
        toast->Show(type == MgRecovery::Types::Meter ? progressText : optionText);
}
