#pragma once

#include <cstdint>
#include <string>

#include "events/MgGameEvent.h"
#include "ui/MgUiDialogBase.h"

class MgText;

// The user's credits are gone: refill through a rewarded advertisement (the credits held when
// the lost game was dealt) or take the basic refill.
class MgUiDialogBankruptcy : public MgUiDialogBase {
public:
    MgText* desc = nullptr;
    MgText* basic = nullptr;
    MgText* recover = nullptr;

    void OnClickYes();
    void OnClickNo();

protected:
    void OnCreate() override;

private:
    void _onBankruptcy(const void* sender, std::int64_t basicAmount, std::int64_t initAmount);
    MgSubscription _bankruptcy =
        WhileExists<&MgUiDialogBankruptcy::_onBankruptcy>(MgGameEvent::Bankruptcy);
    std::string _descFormat;
    std::string _basicFormat;
    std::string _recoverFormat;
    std::string _scratch;
};
