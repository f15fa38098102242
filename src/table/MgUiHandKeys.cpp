#include "table/MgUiHandKeys.h"

#include "engine/MgGameContext.h"
#include "platform/MgKeys.h"
#include "subgame/MgSubGameContext.h"
#include "ui/MgUiDialogBase.h"

int MgUiHandKeys::SlotOfDigit(int digit) {
    if (digit < 0 || digit > 9) return -1;
    return digit == 0 ? 9 : digit - 1;
}

void MgUiHandKeys::OnUpdate() {
    if (MgUiDialogBase::AnyOpen()) return;
    // The duel's floor: 1 to 4 pick its cards from the left, as a tap on the card would.
    MgSubGameContext* duel = MgSubGameContext::Instance;
    if (duel != nullptr && duel->State() == MgSubGameContext::StateTypes::MyTurn) {
        const auto& floor = duel->Badaks();
        for (int digit = 1; digit <= 4; ++digit) {
            const auto key = static_cast<MgKeyTypes>(static_cast<int>(MgKeyTypes::Digit0) + digit);
            if (!MgKeys::WentDown(key)) continue;
            if (digit <= static_cast<int>(floor.size()))
                duel->PickCard(floor[static_cast<std::size_t>(digit - 1)]);
            return;
        }
        return;
    }
    MgGameContext* context = MgGameContext::Instance;
    if (context == nullptr || context->State() != MgGameContext::StateTypes::MyTurn) return;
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
