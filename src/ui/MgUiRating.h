#pragma once

#include <string_view>

#include "ui/MgUiDialogInputState.h"

// The rating page of the menu: static content, closed by its button or the back key.
class MgUiRating : public MgUiDialogInputState {
public:
    static inline MgUiRating* Instance = nullptr;
    static constexpr std::string_view InputStateName = "InputStateRating";

    MgUiRating() : MgUiDialogInputState(InputStateName) {}

    void Open() { _open(); }
    void OnClickClose();
    // The back key.
    void OnClickNo() override { OnClickClose(); }

protected:
    void OnCreate() override;
    void OnDestroy() override;
};
