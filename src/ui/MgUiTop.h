#pragma once

#include "platform/MgView.h"

// The top bar, always on screen: its button opens the menu.
class MgUiTop : public MgView {
public:
    void OnClickMenu();
};
