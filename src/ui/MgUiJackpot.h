#pragma once

#include <string>
#include <string_view>

#include "events/MgGameEvent.h"
#include "platform/MgLocalText.h"
#include "platform/MgView.h"

class MgUiNumberText;

// How many games remain until the big game.
class MgUiJackpot : public MgView {
public:
    MgUiNumberText* text = nullptr;
    // What it says: the big game now, next, after next, and in "{0}" games.
    struct Texts {
        MgLocalText now, next, afterNext, in;
    } texts;

    void Refresh();

protected:
    void OnStart() override { Refresh(); }
    void OnLanguageChanged() override { Refresh(); }

private:
    void _onNewGame(const void* sender, int first, MgGameEvent::Cards, MgGameEvent::Cards,
                    MgGameEvent::Cards, MgGameEvent::Cards, MgGameEvent::Cards, MgGameEvent::Cards);

    // Holds the formatted count; the fixed wordings for 0 to 2 bypass it.
    std::string _label;

    MgSubscription _newGame = WhileActive<&MgUiJackpot::_onNewGame>(MgGameEvent::NewGame);
};
