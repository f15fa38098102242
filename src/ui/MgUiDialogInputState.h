#pragma once

#include <string_view>

#include "events/MgGameEvent.h"
#include "ui/MgUiDialogBase.h"

// A dialog that takes part in the input states: open, its name is on top of
// MgInput's stack, and the back key answers it as its "no" (only while its name
// is on top, so the back key reaches only the dialog in front).
class MgUiDialogInputState : public MgUiDialogBase {
public:
    virtual void OnClickNo() = 0;
    std::string_view StateName() const { return _stateName; }

protected:
    explicit MgUiDialogInputState(std::string_view stateName) : _stateName(stateName) {}
    void _open() override;
    void _close() override;

private:
    void _onClickBackButton(const void* sender);
    MgSubscription _clickBackButton =
        WhileActive<&MgUiDialogInputState::_onClickBackButton>(MgGameEvent::ClickBackButton);
    std::string_view _stateName;
};
