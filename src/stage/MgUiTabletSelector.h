#pragma once

#include <vector>

#include "platform/MgView.h"

class MgNode;

// Shows the phone variant or the tablet variant of parts of the scene, when it starts.
class MgUiTabletSelector : public MgView {
public:
    std::vector<MgNode*> phones;
    std::vector<MgNode*> tablets;

protected:
    void OnStart() override;
    // Chosen again for the layout the screen has now.
    void OnRelay(const MgView*) override { OnStart(); }
};
