#pragma once

#include "events/MgGameEvent.h"
#include "ui/MgUiDialogBase.h"

// The big game: watch a rewarded advertisement for the larger multiplier, or play it as it is.
class MgUiDialogJackpot : public MgUiDialogBase {
public:
    void OnClickYes();
    void OnClickNo();

private:
    void _onDialogJackpot(const void* sender);
    MgSubscription _dialogJackpot =
        WhileExists<&MgUiDialogJackpot::_onDialogJackpot>(MgGameEvent::DialogJackpot);
};
