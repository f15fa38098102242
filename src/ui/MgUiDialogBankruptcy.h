#pragma once

#include <cstdint>
#include <string>

#include "events/MgGameEvent.h"
#include "platform/MgLocalText.h"
#include "ui/MgUiDialogBase.h"

class MgText;
class MgUiButtonScale;

// The user's credits are gone: refill through a rewarded advertisement (the credits held when
// the lost game was dealt) or take the basic refill. The advertisement pays the larger of the
// two, so it is offered only when the lost game was dealt with more than the basic refill;
// otherwise the basic refill is the one button, in the middle, and `descBasic` the text.
class MgUiDialogBankruptcy : public MgUiDialogBase {
public:
    MgText* desc = nullptr;
    MgText* basic = nullptr;
    MgText* recover = nullptr;
    // The text when only the basic refill is offered ("{0}" the amount); the scene gives it.
    MgLocalText descBasic;

    void OnClickYes();
    void OnClickNo();

protected:
    void OnCreate() override;

private:
    void _onBankruptcy(const void* sender, std::int64_t basicAmount, std::int64_t initAmount);
    MgSubscription _bankruptcy =
        WhileExists<&MgUiDialogBankruptcy::_onBankruptcy>(MgGameEvent::Bankruptcy);
    MgLocalText _descFormat;
    MgLocalText _basicFormat;
    MgLocalText _recoverFormat;
    std::string _scratch;
    MgUiButtonScale* _basicButton = nullptr;
    MgUiButtonScale* _recoverButton = nullptr;
    float _basicX = 0.0f;
};
