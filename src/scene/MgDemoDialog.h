#pragma once

#include <string>

#include "platform/MgSequence.h"
#include "platform/MgView.h"

class MgNode;

// The demo's dialog: its container is activated and plays its open clip; closing plays the
// close clip and deactivates the container a second later, unless it is opened again first
// (the protocol the game's dialogs will follow).
class MgDemoDialog : public MgView {
public:
    MgNode* container = nullptr;
    std::string openAnimName = "open";
    std::string closeAnimName = "close";

    void Open();
    void Close();
    bool IsOpened() const { return _opened; }

private:
    MgSequence _closeSequence();
    bool _opened = false;
    MgSequenceHandle _closeHandle;
};
