#pragma once

#include "platform/MgPointerHandler.h"
#include "platform/MgView.h"

class MgNode;

// Held down, the result window shows its details instead of its summary.
class MgUiResultToggle : public MgView, public MgPointerHandler {
public:
    MgNode* desc = nullptr;
    MgNode* details = nullptr;

    void OnPointerDown(const MgPointerEvent&) override;
    void OnPointerUp(const MgPointerEvent&) override;
};
