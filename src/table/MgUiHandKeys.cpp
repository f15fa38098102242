/*
 * Polls the digit keys on each update and plays the matching card of player 0, but only in the
 * MyTurn state with no dialog open.
 */
#include "table/MgUiHandKeys.h"

#include "engine/MgGameContext.h"
#include "platform/MgKeys.h"
#include "ui/MgUiDialogBase.h"

int MgUiHandKeys::SlotOfDigit(int digit) {
    if (digit < 0 || digit > 9) return -1;
    return digit == 0 ? 9 : digit - 1;
}

void MgUiHandKeys::OnUpdate() {
    MgGameContext* context = MgGameContext::Instance;
    if (context == nullptr || context->State() != MgGameContext::StateTypes::MyTurn) return;
    if (MgUiDialogBase::AnyOpen()) return;
    for (int digit = 0; digit <= 9; ++digit) {
        const auto key = static_cast<MgKeyTypes>(static_cast<int>(MgKeyTypes::Digit0) + digit);
        if (!MgKeys::WentDown(key)) continue;
        const auto& hand = context->Player(0).Hand().Hands;
        const int slot = SlotOfDigit(digit);
        // With 7 cards left, keys 8, 9 and 0 give slots 7 to 9 and play nothing.
        if (slot < static_cast<int>(hand.size()))
            context->PickCard(hand[static_cast<std::size_t>(slot)]);
        return;
    }
}
