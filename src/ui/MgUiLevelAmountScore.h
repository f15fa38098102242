#pragma once

#include <string>

#include "events/MgGameEvent.h"
#include "platform/MgLocalText.h"
#include "platform/MgView.h"

class MgUiNumberText;

// The user's level and the stake per point it plays for.
class MgUiLevelAmountScore : public MgView {
public:
    MgUiNumberText* level = nullptr;
    MgUiNumberText* amount = nullptr;
    // Format texts with "{0}": the level, and the stake in Korean number words.
    MgLocalText formatLevel = "{0}";
    MgLocalText formatAmountScore = "{0}";

    void Refresh();

protected:
    void OnStart() override { Refresh(); }
    void OnLanguageChanged() override { Refresh(); }

private:
    void _onNewGame(const void* sender, int first, MgGameEvent::Cards, MgGameEvent::Cards,
                    MgGameEvent::Cards, MgGameEvent::Cards, MgGameEvent::Cards, MgGameEvent::Cards);

    std::string _level;
    std::string _amount;

    MgSubscription _newGame = WhileActive<&MgUiLevelAmountScore::_onNewGame>(MgGameEvent::NewGame);
};
