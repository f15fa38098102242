#pragma once

#include <string_view>

#include "ui/MgUiDialogInputState.h"

// Asks before the progress is replaced by the cloud copy. "Yes" asks the account to load it;
// "No" and the back key leave everything as it is.
class MgUiDialogDataLoadConfirm : public MgUiDialogInputState {
public:
    static inline MgUiDialogDataLoadConfirm* Instance = nullptr;
    static constexpr std::string_view InputStateName = "dataLoadConfirm";

    MgUiDialogDataLoadConfirm() : MgUiDialogInputState(InputStateName) {}

    void Open() { _open(); }
    void OnClickYes();
    void OnClickNo() override;

protected:
    void OnCreate() override;
    void OnDestroy() override;
};
