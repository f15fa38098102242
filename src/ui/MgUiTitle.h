#pragma once

#include "platform/MgPointerHandler.h"
#include "platform/MgView.h"

class MgNode;

// The title screen, shown once per start-up over the table: a tap anywhere, Return or Space
// hides it and asks the match engine for the first game.
class MgUiTitle : public MgView, public MgPointerHandler {
public:
    MgNode* container = nullptr;

    void OnClick();
    void OnPointerClick(const MgPointerEvent&) override { OnClick(); }

protected:
    void OnUpdate() override;

private:
    bool _noDialogBefore = true;
};
