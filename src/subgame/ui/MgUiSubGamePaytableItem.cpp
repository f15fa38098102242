/*
 * Moves one side's marker over the board of hands. A SubGamePaytable event for its index starts
 * _mark(), which waits, turns the hand value into a slot and keeps it in _slot; _place() reads
 * that slot again when the layout changes.
 */
#include "subgame/ui/MgUiSubGamePaytableItem.h"

#include "platform/MgAnimation.h"
#include "platform/MgNode.h"
#include "platform/MgText.h"
#include "platform/MgUtilsWait.h"

// Values 4 to 13 share slot 2, 14 to 20 take slots 3 to 9, and 21 to 29 share slot 10. The last
// four run backwards: 33 is slot 11 and 30 is slot 14. A value outside 1 to 33 falls to slot 0.
int MgUiSubGamePaytableItem::SlotOf(int paytableIndex) {
    const int v = paytableIndex;
    if (v == 1) return 0;
    if (v == 2 || v == 3) return 1;
    if (v >= 4 && v <= 13) return 2;
    if (v >= 14 && v <= 20) return v - 11;
    if (v >= 21 && v <= 29) return 10;
    if (v >= 30 && v <= 33) return 11 + (33 - v);
    return 0;
}

void MgUiSubGamePaytableItem::OnCreate() {
    if (container != nullptr) container->SetActive(false);
}

void MgUiSubGamePaytableItem::_onSubGameNewGame(const void*, MgGameEvent::Cards, MgGameEvent::Cards,
                                                MgGameEvent::Cards) {
    // A mark still on its way belongs to the duel that ended.
    StopSequence(_marking);
    if (container != nullptr) container->SetActive(false);
}

void MgUiSubGamePaytableItem::_onSubGamePaytable(const void*, int playerIndex, int paytableIndex,
                                                 int, const std::string&) {
    if (playerIndex != index) return;
    StopSequence(_marking);
    _marking = StartSequence(_mark(paytableIndex));
}

void MgUiSubGamePaytableItem::_place() {
    if (container == nullptr || _slot < 0) return;
    // Slots run down each column: slot 7 is column 1, row 2.
    container->SetLocalPosition({relativePosition.x * static_cast<float>(_slot / Rows),
                                 relativePosition.y * static_cast<float>(_slot % Rows), 0.0f});
}

void MgUiSubGamePaytableItem::OnRelay(const MgView* built) {
    // The spacing is taken even while the marker is hidden, because a later _mark() places it by
    // the new board.
    if (const auto* twin = dynamic_cast<const MgUiSubGamePaytableItem*>(built))
        relativePosition = twin->relativePosition;
    if (container != nullptr && container->ActiveSelf()) _place();
}

MgSequence MgUiSubGamePaytableItem::_mark(int paytableIndex) {
    co_await MgUtils::WaitForSeconds(DelaySeconds);
    const int slot = SlotOf(paytableIndex);
    if (text != nullptr) text->SetLocalText(texts[static_cast<std::size_t>(slot)]);
    if (container == nullptr) co_return;
    // Stored before _place() reads it, and placed before it is shown, so the marker does not
    // appear on its old slot.
    _slot = slot;
    _place();
    container->SetActive(true);
    if (auto* anim = container->GetPart<MgAnimation>()) anim->Play();
}
