/*
 * Declares the label that tells how far off the big game is, refreshed at start and on NewGame.
 */
#pragma once

#include <string>

#include "events/MgGameEvent.h"
#include "platform/MgView.h"

class MgUiNumberText;

// How many games remain until the big game.
class MgUiJackpot : public MgView {
public:
    MgUiNumberText* text = nullptr;

    void Refresh();

protected:
    void OnStart() override { Refresh(); }

private:
    void _onNewGame(const void* sender, int first, MgGameEvent::Cards, MgGameEvent::Cards,
                    MgGameEvent::Cards, MgGameEvent::Cards, MgGameEvent::Cards, MgGameEvent::Cards);

    // Holds the formatted count; the fixed wordings for 0 to 2 bypass it.
    std::string _label;

    MgSubscription _newGame = WhileActive<&MgUiJackpot::_onNewGame>(MgGameEvent::NewGame);
};
