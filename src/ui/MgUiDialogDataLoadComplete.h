#pragma once

#include <string_view>

#include "ui/MgUiDialogInputState.h"

// Tells that the cloud copy is now the progress on this device; its one button, and the back
// key, end the game, which starts again from it. Until then it covers the table.
class MgUiDialogDataLoadComplete : public MgUiDialogInputState {
public:
    static inline MgUiDialogDataLoadComplete* Instance = nullptr;
    static constexpr std::string_view InputStateName = "dataLoadComplete";

    MgUiDialogDataLoadComplete() : MgUiDialogInputState(InputStateName) {}

    void Open() { _open(); }
    void OnClickOk();
    // The back key acts as its button.
    void OnClickNo() override { OnClickOk(); }

protected:
    void OnCreate() override;
    void OnDestroy() override;
};
