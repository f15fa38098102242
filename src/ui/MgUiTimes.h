#pragma once

#include <string>

#include "events/MgGameEvent.h"
#include "platform/MgLocalText.h"
#include "platform/MgView.h"

class MgNode;
class MgText;

// The stake multiplier of the game being played (a big game, or the carry-over of drawn
// games), as a large faint number over the table; hidden while the stake is plain.
class MgUiTimes : public MgView {
public:
    MgNode* container = nullptr;
    MgText* text = nullptr;
    MgLocalText postfix;

    // The banner fades in to this opacity over FadeInSeconds, and out over FadeOutSeconds.
    static constexpr float ShownOpacity = 0.4f;
    static constexpr float FadeInSeconds = 2.0f;
    static constexpr float FadeOutSeconds = 0.3f;

protected:
    void OnLanguageChanged() override;

private:
    void _show();
    void _onNewGame(const void* sender, int first, MgGameEvent::Cards, MgGameEvent::Cards,
                    MgGameEvent::Cards, MgGameEvent::Cards, MgGameEvent::Cards, MgGameEvent::Cards);
    MgSequence _hideSequence();

    std::string _label;
    int _times = 1;
    MgSequenceHandle _hiding;

    MgSubscription _newGame = WhileExists<&MgUiTimes::_onNewGame>(MgGameEvent::NewGame);
};
