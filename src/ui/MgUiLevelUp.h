#pragma once

#include "events/MgGameEvent.h"
#include "platform/MgView.h"

class MgNode;
class MgText;

// The level-up overlay: the new level with its sound for a few seconds, then the next game.
// The engine answers a new-game request at a level-up by raising the level without dealing, so
// this overlay is what starts the game, `TotalSeconds` after the level-up. A level-up while the
// overlay shows starts it again, and only that last one asks for the game.
class MgUiLevelUp : public MgView {
public:
    static constexpr float ShowSeconds = 3.3f;
    static constexpr float FadeSeconds = 0.2f;
    static constexpr float TotalSeconds = ShowSeconds + FadeSeconds;

    MgNode* container = nullptr;
    MgNode* anim = nullptr;
    MgText* number = nullptr;

private:
    void _onLevelUp(const void* sender, int level);
    MgSequence _show();
    MgSubscription _levelUp = WhileActive<&MgUiLevelUp::_onLevelUp>(MgGameEvent::LevelUp);
    MgSequenceHandle _handle;
};
