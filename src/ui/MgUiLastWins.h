#pragma once

#include <string>

#include "events/MgGameEvent.h"
#include "platform/MgColor.h"
#include "platform/MgLocalText.h"
#include "platform/MgView.h"

class MgUiNumberText;

// What the last game won or lost, signed, for a seat: hidden after a game that moved nothing.
// It follows the meter exactly as MgUiCredit does.
class MgUiLastWins : public MgView {
public:
    int index = 0;
    MgUiNumberText* text = nullptr;
    MgLocalText postfix;
    MgColor colorPositive{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
    MgColor colorNegative{1.0f, 0.0f, 0.0f, 1.0f};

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

    MgSubscription _result = WhileExists<&MgUiLastWins::_onResult>(MgGameEvent::Result);
    MgSubscription _sync = WhileExists<&MgUiLastWins::_onSyncCredits>(MgGameEvent::SyncCredits);
};
