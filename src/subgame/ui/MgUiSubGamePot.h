#pragma once

#include <string>

#include "events/MgGameEvent.h"
#include "platform/MgLocalText.h"
#include "platform/MgSubscription.h"
#include "platform/MgView.h"

class MgText;

// The duel's stake, and what a win pays (twice the stake), set when a duel is dealt.
class MgUiSubGamePot : public MgView {
public:
    MgText* pot = nullptr;
    MgText* potWin = nullptr;
    // The unit after both amounts.
    MgLocalText postfix;

protected:
    void OnLanguageChanged() override { _show(); }

private:
    void _show();
    void _onSubGameNewGame(const void*, MgGameEvent::Cards, MgGameEvent::Cards, MgGameEvent::Cards);

    std::string _scratch;

    MgSubscription _subGameNewGame =
        WhileExists<&MgUiSubGamePot::_onSubGameNewGame>(MgGameEvent::SubGameNewGame);
};
