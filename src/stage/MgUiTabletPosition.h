#pragma once

#include "platform/MgVec3.h"
#include "platform/MgView.h"

class MgNode;

// Places a node one way on phones and another on tablets, when it starts.
class MgUiTabletPosition : public MgView {
public:
    MgNode* target = nullptr;
    MgVec3 defaultPosition;
    MgVec3 defaultScale = MgVec3::One();
    MgVec3 tabletPosition;
    MgVec3 tabletScale = MgVec3::One();

protected:
    void OnStart() override;
    // Chosen again for the layout the screen has now, with the places its builder gives it
    // there.
    void OnRelay(const MgView* built) override;
};
