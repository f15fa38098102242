#pragma once

#include <cstdint>
#include <string>

#include "events/MgGameEvent.h"
#include "platform/MgLocalText.h"
#include "ui/MgUiDialogBase.h"

class MgText;

// Go on or stop, once the user's score allows it: the go button names the go it would declare,
// the description what stopping now wins, and a badge warns when that would break the computer.
class MgUiDialogGoStop : public MgUiDialogBase {
public:
    static constexpr float BadgeDelay = 0.2f;

    MgText* desc = nullptr;
    MgNode* bankruptcy = nullptr;
    MgText* textGoButton = nullptr;

    void OnClickYes();
    void OnClickNo();

protected:
    void OnCreate() override;

private:
    void _onSelectGoStop(const void* sender, int numGoes, std::int64_t expect, bool bankruptcy_);
    MgSequence _showBadge();
    MgSubscription _selectGoStop =
        WhileExists<&MgUiDialogGoStop::_onSelectGoStop>(MgGameEvent::SelectGoStop);
    MgLocalText _descFormat;
    MgLocalText _goFormat;
    std::string _scratch;
    MgSequenceHandle _badgeHandle;
};
