#pragma once

#include <vector>

#include "events/MgGameEvent.h"
#include "ui/MgUiDialogBase.h"
#include "ui/MgUiSprites.h"

class MgImage;

// Shake or not: the three hand cards of the played card's month are shown; shaking doubles the
// score and the engine then shows the shake, not shaking plays the card at once.
class MgUiDialogChooseWave : public MgUiDialogBase {
public:
    std::vector<MgImage*> cards;
    MgUiSprites sprites;

    void OnClickYes();
    void OnClickNo();
    int CardIndex() const { return _cardIndex; }

private:
    void _onChooseWave(const void* sender, int index, const std::vector<int>& cards_);
    MgSubscription _chooseWave =
        WhileExists<&MgUiDialogChooseWave::_onChooseWave>(MgGameEvent::ChooseWave);
    int _cardIndex = -1;
};
