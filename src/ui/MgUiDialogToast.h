#pragma once

#include <string_view>

#include "platform/MgSequence.h"
#include "ui/MgUiDialogBase.h"

class MgText;

// A short status message: shown for two seconds, then closed. A message shown while another is
// up replaces its text and starts the two seconds again.
class MgUiDialogToast : public MgUiDialogBase {
public:
    static inline MgUiDialogToast* Instance = nullptr;
    static constexpr float ShowSeconds = 2.0f;

    MgText* text = nullptr;

    void Show(std::string_view s);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    MgSequence _showSequence();
    MgSequenceHandle _showHandle;
};
