#pragma once

#include "platform/MgView.h"

// The duel's own button on the table: the table of hands.
class MgUiSubGameButtons : public MgView {
public:
    void OnClickPaytable();
};
