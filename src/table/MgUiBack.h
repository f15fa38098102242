#pragma once

#include <vector>

#include "platform/MgView.h"

class MgImage;

// Sizes the background bands: each keeps its width and takes half the canvas's height, so that
// two bands meeting in the middle cover a screen of any aspect.
class MgUiBack : public MgView {
public:
    std::vector<MgImage*> backs;

protected:
    void OnStart() override;
    // Chosen again for the layout the screen has now.
    void OnRelay(const MgView*) override { OnStart(); }
};
