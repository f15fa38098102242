#pragma once

#include <string_view>

#include "events/MgGameEvent.h"
#include "platform/MgSubscription.h"
#include "subgame/MgSubGameContextTypes.h"
#include "ui/MgUiDialogBase.h"

// The duel's table of hands, strongest first, with the specials that overturn a duel. While it
// is open the back key closes it and nothing else.
class MgUiDialogSubGamePaytable : public MgUiDialogBase {
public:
    static constexpr std::string_view InputStateName = "subGamePaytable";

    static inline MgUiDialogSubGamePaytable* Instance = nullptr;

    void Open();
    void OnClickClose();

protected:
    void _open() override;
    void _close() override;
    void OnCreate() override;
    void OnDestroy() override;

private:
    void _onClickBackButton(const void*);
    void _onSubGameResult(const void*, MgSubGameResultTypes, std::int64_t);

    MgSubscription _clickBackButton =
        WhileActive<&MgUiDialogSubGamePaytable::_onClickBackButton>(MgGameEvent::ClickBackButton);
    MgSubscription _subGameResult =
        WhileActive<&MgUiDialogSubGamePaytable::_onSubGameResult>(MgGameEvent::SubGameResult);
};
