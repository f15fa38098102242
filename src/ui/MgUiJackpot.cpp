/*
 * Turns the engine's count of remaining games into a text. Counts 0, 1 and 2 have their own fixed
 * wording, and other counts are put into a format. The text is set at the start and again at a new
 * game, both through Refresh.
 */
#include "ui/MgUiJackpot.h"

#include "core/MgUtils.h"
#include "engine/MgGameContext.h"
#include "scene/MgSceneTexts.h"
#include "ui/MgUiNumberText.h"

void MgUiJackpot::Refresh() {
    // Without a text or an engine, the label keeps what it had.
    if (text == nullptr || MgGameContext::Instance == nullptr) return;
    const int remains = MgGameContext::Instance->NumJackpotRemains();
    switch (remains) {
        case 0:
            text->SetText(MgSceneTexts::JackpotNow);
            return;
        case 1:
            text->SetText(MgSceneTexts::JackpotNext);
            return;
        case 2:
            text->SetText(MgSceneTexts::JackpotAfterNext);
            return;
        default:
            MgUtils::FormatTo(_label, MgSceneTexts::JackpotIn, remains);
            text->SetText(_label);
    }
}

void MgUiJackpot::_onNewGame(const void*, int, MgGameEvent::Cards, MgGameEvent::Cards,
                             MgGameEvent::Cards, MgGameEvent::Cards, MgGameEvent::Cards,
                             MgGameEvent::Cards) {
    Refresh();
}
