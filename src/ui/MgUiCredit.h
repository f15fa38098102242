#pragma once

#include <string>

#include "events/MgGameEvent.h"
#include "platform/MgLocalText.h"
#include "platform/MgView.h"

class MgUiNumberText;

// A seat's credits in Korean number words: the user's for index 0, the computer's otherwise.
// It follows the meter when a game ends and, after the delay the engine asks for, whenever the
// credits change.
class MgUiCredit : public MgView {
public:
    int index = 0;
    MgUiNumberText* text = nullptr;
    MgLocalText postfix;

    void Refresh();

protected:
    void OnStart() override { Refresh(); }
    void OnLanguageChanged() override { Refresh(); }

private:
    void _onResult(const void* sender, MgGameResultTypes type, int winner, const MgPlayer& player,
                   int score);
    void _onSyncCredits(const void* sender, float delay);
    MgSequence _syncCredits(float delay);

    std::string _label;
    MgSequenceHandle _syncCreditsSequence;

    MgSubscription _result = WhileExists<&MgUiCredit::_onResult>(MgGameEvent::Result);
    MgSubscription _sync = WhileExists<&MgUiCredit::_onSyncCredits>(MgGameEvent::SyncCredits);
};
