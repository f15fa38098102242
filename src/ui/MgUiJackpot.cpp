/*
 * Words the number of games left before the big game, with fixed texts for 0 to 2 and a formatted
 * one otherwise, and renews it on start, language change and new game.
 */
#include "ui/MgUiJackpot.h"

#include "core/MgUtils.h"
#include "engine/MgGameContext.h"
#include "ui/MgUiNumberText.h"

void MgUiJackpot::Refresh() {
    if (text == nullptr) return;
    const int remains = MgGameContext::Instance->NumJackpotRemains();
    switch (remains) {
        case 0:
            text->SetText(texts.now);
            return;
        case 1:
            text->SetText(texts.next);
            return;
        case 2:
            text->SetText(texts.afterNext);
            return;
        default:
            // With 5 remaining, the 5 fills the placeholder in texts.in.
            MgUtils::FormatTo(_label, texts.in, remains);
            text->SetText(_label);
    }
}

void MgUiJackpot::_onNewGame(const void*, int, MgGameEvent::Cards, MgGameEvent::Cards,
                             MgGameEvent::Cards, MgGameEvent::Cards, MgGameEvent::Cards,
                             MgGameEvent::Cards) {
    Refresh();
}
