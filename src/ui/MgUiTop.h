#pragma once

#include "platform/MgView.h"

// The top bar, always on screen: its button, M or F10 opens the menu (M or F10 again, like
// Escape, closes it); no key opens it over a question or another dialog.
class MgUiTop : public MgView {
public:
    void OnClickMenu();

protected:
    void OnUpdate() override;
};
