#pragma once

#include <cstdint>

#include "engine/MgCardAttribs.h"

// Sets of cards as 64-bit masks (bit i is card index i), and the masks of every kind of card the
// rules ask about, made at compile time from the card table.
namespace MgCardMasks {

using Mask = std::uint64_t;

constexpr Mask Bit(int card) {
    return Mask{1} << card;
}

// Every card whose kind holds all bits of `type`.
constexpr Mask Of(MgCardAttribs::Types type) {
    Mask mask = 0;
    const int bits = static_cast<int>(type);
    for (int card = 0; card < MgCardAttribs::NumCards; ++card)
        if ((MgCardAttribs::Kinds[card] & bits) == bits) mask |= Bit(card);
    return mask;
}

using T = MgCardAttribs::Types;

constexpr Mask Gwang = Of(T::Gwang);
constexpr Mask Mung = Of(T::Mung);
constexpr Mask Tee = Of(T::Tee);
constexpr Mask Pee = Of(T::Pee);
constexpr Mask Chungdan = Of(T::Chungdan);
constexpr Mask Hongdan = Of(T::Hongdan);
constexpr Mask Chodan = Of(T::Chodan);
constexpr Mask Godori = Of(T::Godori);
constexpr Mask Bonus = Of(T::Bonus);
constexpr Mask Skip = Of(T::Skip);
// Pees worth three, and worth two (the month-9 animal among them, for when it lies with pees).
constexpr Mask TriplePee = Of(T::_3Pee);
constexpr Mask DoublePee = Of(T::_2Pee) & ~TriplePee;
// The captured pile of a card is the first of bright, animal, ribbon, pee its kind names.
constexpr Mask ToGwangs = Gwang;
constexpr Mask ToMungs = Mung & ~Gwang;
constexpr Mask ToTees = Tee & ~Mung & ~Gwang;
constexpr Mask ToPees = Pee & ~Tee & ~Mung & ~Gwang;
constexpr Mask MonthCards = (Mask{1} << MgCardAttribs::NumMonthCards) - 1;
constexpr Mask DeckCards = (Mask{1} << MgCardAttribs::NumDeckCards) - 1;
// The four cards of month m (0..11) are bits 4m to 4m+3.
constexpr Mask Month(int month) {
    return Mask{0xf} << (4 * month);
}
// The month-12 bright that lowers three brights to two.
constexpr int RainBright = 44;
// The month-9 animal that may count as a double pee.
constexpr int SakeCup = 32;

static_assert(__builtin_popcountll(Gwang) == 5 && __builtin_popcountll(Mung) == 9);
static_assert(__builtin_popcountll(Tee) == 10 && __builtin_popcountll(Godori) == 3);
static_assert((DoublePee & Bit(SakeCup)) != 0 && (TriplePee & Bit(50)) != 0);

constexpr int Count(Mask mask) {
    return __builtin_popcountll(mask);
}

// Pee value of a Pee pile: 1 a card, 2 a double pee, 3 the triple bonus card.
constexpr int PeeValue(Mask pees) {
    return Count(pees) + Count(pees & DoublePee) + 2 * Count(pees & TriplePee);
}

}  // namespace MgCardMasks
