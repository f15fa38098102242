#pragma once

#include "events/MgGameEvent.h"
#include "ui/MgUiDialogBase.h"

// The month-9 animal just captured: count it as a double pee, or keep it an animal.
class MgUiDialogChoose2pee : public MgUiDialogBase {
public:
    void OnClickYes();
    void OnClickNo();

private:
    void _onSelectMung2Pee(const void* sender, int unused);
    MgSubscription _selectMung2Pee =
        WhileExists<&MgUiDialogChoose2pee::_onSelectMung2Pee>(MgGameEvent::SelectMung2Pee);
};
