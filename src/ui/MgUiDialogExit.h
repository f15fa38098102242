#pragma once

#include <string_view>

#include "events/MgGameEvent.h"
#include "ui/MgUiDialogBase.h"

// The question the back key raises when no other dialog claims it: leave the game? "Yes" quits
// at once; "No", the close button and the back key again close the question. It hears the back
// key all its life (its view sits on a node that stays active), since it is the one that answers
// an empty stack of input states.
class MgUiDialogExit : public MgUiDialogBase {
public:
    static inline MgUiDialogExit* Instance = nullptr;
    static constexpr std::string_view InputStateName = "exit";

    void OnClickYes();
    void OnClickNo();
    void OnClickClose();

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void _open() override;
    void _close() override;

private:
    void _onClickBackButton(const void* sender);
    MgSubscription _back =
        WhileActive<&MgUiDialogExit::_onClickBackButton>(MgGameEvent::ClickBackButton);
};
