#pragma once

#include <vector>

#include "events/MgGameEvent.h"
#include "ui/MgUiDialogBase.h"
#include "ui/MgUiSprites.h"

class MgImage;

// Shows the three cards of a shake for a moment, then plays the shaken card itself: the card is
// played `PlayDelay` seconds after the dialog opens, just after its close began. A new shake
// while one is showing replaces it, so a card is never played twice.
class MgUiDialogWave : public MgUiDialogBase {
public:
    static constexpr float ShowSeconds = 0.66f;
    static constexpr float AfterCloseSeconds = 0.05f;

    std::vector<MgImage*> cards;
    MgUiSprites sprites;

private:
    void _onShowWave(const void* sender, int cardIndex, const std::vector<int>& cards_);
    MgSequence _playSequence(int cardIndex);
    MgSubscription _showWave = WhileExists<&MgUiDialogWave::_onShowWave>(MgGameEvent::ShowWave);
    MgSequenceHandle _playHandle;
};
