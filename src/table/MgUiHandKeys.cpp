/*
 * Turns digit presses into card picks, from the duel's floor or from the user's hand, and keeps a
 * key label on the hand cards. An update settles the labels first, stops if a dialog is open, and
 * offers the digits to the duel before the main game. SlotOfDigit and KeyOfSlot are inverse
 * mappings, so the label a card shows is the key that plays it.
 */
#include "table/MgUiHandKeys.h"

#include "engine/MgGameContext.h"
#include "platform/MgKeys.h"
#include "platform/MgNode.h"
#include "platform/MgText.h"
#include "subgame/MgSubGameContext.h"
#include "table/MgUiCard.h"
#include "table/MgUiCardManager.h"
#include "ui/MgUiDialogBase.h"

int MgUiHandKeys::SlotOfDigit(int digit) {
    if (digit < 0 || digit > 9) return -1;
    return digit == 0 ? 9 : digit - 1;
}

void MgUiHandKeys::OnUpdate() {
    if (MgKeys::AnyWentDown()) _keyboard = true;
    MgGameContext* context = MgGameContext::Instance;
    const bool myTurn = context != nullptr && context->State() == MgGameContext::StateTypes::MyTurn;
    // Runs before the dialog check below, so that an opening dialog also takes the labels down.
    _showKeys(_keyboard && myTurn && !MgUiDialogBase::AnyOpen());
    if (MgUiDialogBase::AnyOpen()) return;
    // The duel's floor: 1 to 4 pick its cards from the left, as a tap on the card would.
    MgSubGameContext* duel = MgSubGameContext::Instance;
    if (duel->State() == MgSubGameContext::StateTypes::MyTurn) {
        const auto& floor = duel->Badaks();
        for (int digit = 1; digit <= 4; ++digit) {
            const auto key = static_cast<MgKeyTypes>(static_cast<int>(MgKeyTypes::Digit0) + digit);
            if (!MgKeys::WentDown(key)) continue;
            // A digit past the floor's end does nothing: with three cards, 4 gives 4 <= 3, false.
            if (digit <= static_cast<int>(floor.size()))
                duel->PickCard(floor[static_cast<std::size_t>(digit - 1)]);
            return;
        }
        // In the duel's turn no digit reaches the hand, not even 5 to 9.
        return;
    }
    if (!myTurn) return;
    for (int digit = 0; digit <= 9; ++digit) {
        const auto key = static_cast<MgKeyTypes>(static_cast<int>(MgKeyTypes::Digit0) + digit);
        if (!MgKeys::WentDown(key)) continue;
        const auto& hand = context->Player(0).Hand().Hands;
        const int slot = SlotOfDigit(digit);
        if (slot < static_cast<int>(hand.size()))
            context->PickCard(hand[static_cast<std::size_t>(slot)]);
        return;
    }
}

void MgUiHandKeys::_showKeys(bool show) {
    const MgGameContext* context = MgGameContext::Instance;
    const MgUiCardManager* cards = MgUiCardManager::Instance;
    if (context == nullptr || cards == nullptr) return;
    const auto& hand = context->Player(0).Hand().Hands;
    // Old labels come off in a pass of their own. In a single pass, a card moved from slot 3 to
    // slot 1 would be labelled at slot 1 and then hidden again at slot 3.
    for (std::size_t slot = 0; slot < _labelled.size(); ++slot) {
        const int card = show && slot < hand.size() ? hand[slot] : -1;
        if (card == _labelled[slot]) continue;
        // The card this slot labelled may have moved to another slot, which sets it anew below.
        if (_labelled[slot] >= 0) {
            MgUiCard& old = cards->Card(_labelled[slot]);
            if (old.keyContainer != nullptr) old.keyContainer->SetActive(false);
        }
        _labelled[slot] = card;
    }
    for (std::size_t slot = 0; slot < _labelled.size(); ++slot) {
        if (_labelled[slot] < 0) continue;
        MgUiCard& card = cards->Card(_labelled[slot]);
        if (card.keyContainer == nullptr || card.key == nullptr) continue;
        const char key[2] = {KeyOfSlot(static_cast<int>(slot)), '\0'};
        // The active test matters as much as the text: the pass above may have hidden a card that
        // is still in the hand.
        if (!card.keyContainer->ActiveSelf() || card.key->Text() != key) {
            card.key->SetText(key);
            card.keyContainer->SetActive(true);
        }
    }
}
