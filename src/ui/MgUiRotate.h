#pragma once

#include "platform/MgView.h"

class MgNode;

// A spinning decoration: `target` turns by `speed` degrees a second, its angle kept within one
// turn either way.
class MgUiRotate : public MgView {
public:
    float speed = 90.0f;
    MgNode* target = nullptr;

protected:
    void OnUpdate() override;
};
