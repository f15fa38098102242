#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/MgLocalText.h"
#include "ui/MgUiDialogInputState.h"

class MgText;

// Asks before the progress is replaced by the cloud copy the account has read, saying what the
// copy holds (`desc`, its text a format with {0} the level, {1} the credits, {2} the games
// played). "Yes" takes the copy; "No" and the back key leave everything as it is.
class MgUiDialogDataLoadConfirm : public MgUiDialogInputState {
public:
    static inline MgUiDialogDataLoadConfirm* Instance = nullptr;
    static constexpr std::string_view InputStateName = "dataLoadConfirm";

    MgText* desc = nullptr;

    MgUiDialogDataLoadConfirm() : MgUiDialogInputState(InputStateName) {}

    void Open(int level, std::int64_t credits, int gamesPlayed);
    void OnClickYes();
    void OnClickNo() override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    MgLocalText _descFormat;
    std::string _scratch;
};
