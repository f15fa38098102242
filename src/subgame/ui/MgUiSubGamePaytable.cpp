/*
 * Speaks and shows the name of one side's hand when SubGamePaytable carries its index, and hides
 * the label when a game or a duel is dealt. A special hand's second name waits in the _special
 * sequence, which a new name or a new deal stops.
 */
#include "subgame/ui/MgUiSubGamePaytable.h"

#include "platform/MgAnimation.h"
#include "platform/MgCatalogue.h"
#include "platform/MgNode.h"
#include "platform/MgText.h"
#include "platform/MgUtilsWait.h"
#include "stage/MgAudio.h"

namespace {

// Hand values start at 1 and the clips at 0, so value 1 plays clip 0. The result is the time the
// caller waits before a second name, 0 when there is no audio.
float speak(int paytableIndex) {
    return MgAudio::Instance != nullptr ? MgAudio::Instance->PlaySuddaPaytable(paytableIndex - 1)
                                        : 0.0f;
}

}  // namespace

void MgUiSubGamePaytable::OnCreate() {
    if (container != nullptr) container->SetActive(false);
}

void MgUiSubGamePaytable::_hide() {
    // A name still to be spoken belongs to the hand that goes with the label.
    StopSequence(_special);
    if (container != nullptr) container->SetActive(false);
}

void MgUiSubGamePaytable::_onNewGame(const void*, int, MgGameEvent::Cards, MgGameEvent::Cards,
                                     MgGameEvent::Cards, MgGameEvent::Cards, MgGameEvent::Cards,
                                     MgGameEvent::Cards) {
    _hide();
}

void MgUiSubGamePaytable::_onSubGameNewGame(const void*, MgGameEvent::Cards, MgGameEvent::Cards,
                                            MgGameEvent::Cards) {
    _hide();
}

void MgUiSubGamePaytable::_onSubGamePaytable(const void*, int playerIndex, int paytableIndex,
                                             int specialPaytableIndex,
                                             const std::string& paytableString) {
    if (playerIndex != index) return;
    StopSequence(_special);
    const float length = speak(paytableIndex);
    // Zero means the hand is not special. After a first name of 1.2 seconds the second starts at
    // 1.3.
    if (specialPaytableIndex != 0)
        _special = StartSequence(_speakSpecial(length + SpecialGapSeconds, specialPaytableIndex));
    if (text != nullptr) text->SetText(MgCatalogue::LookupJoined(paytableString, " / "));
    // Tested only here, so a view without a label still speaks and sets its text.
    if (container == nullptr) return;
    container->SetActive(true);
    if (auto* anim = container->GetPart<MgAnimation>()) anim->Play();
}

MgSequence MgUiSubGamePaytable::_speakSpecial(float delay, int specialPaytableIndex) {
    co_await MgUtils::WaitForSeconds(delay);
    speak(specialPaytableIndex);
}
