#pragma once

#include <vector>

#include "events/MgGameEvent.h"
#include "platform/MgView.h"

class MgNode;

// The announcement of a go or of the stop, with its sound and voice; when it ends, the turn goes
// on (the engine's GoOrStopFinished). `anims` holds the stop at 0 and the first to ninth go at
// 1 to 9; a count beyond the ninth shows the ninth.
class MgUiGoStop : public MgView {
public:
    static constexpr int MaxGoes = 9;
    static constexpr float ShowSeconds = 1.3f;
    static constexpr float FadeSeconds = 0.1f;

    std::vector<MgNode*> anims;

private:
    void _onDisplayInfoGoStop(const void* sender, int n);
    MgSequence _announce(MgNode* overlay);
    MgSubscription _displayInfoGoStop =
        WhileExists<&MgUiGoStop::_onDisplayInfoGoStop>(MgGameEvent::DisplayInfoGoStop);
    MgSequenceHandle _handle;
};
