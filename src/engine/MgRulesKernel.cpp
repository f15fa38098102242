#include "engine/MgRulesKernel.h"

#include <bit>
#include <cstring>

#include "core/MgRandom.h"
#include "engine/MgPeeSteal.h"
#include "engine/MgSeatPolicy.h"

namespace {

namespace M = MgCardMasks;

// Deck positions that Deal gives to the seat that plays first; the next list holds the other
// seat's. They follow from kPacketSizes, whose packets start at 0, 4, 9, 14, 18 and 23, so a
// change to the packet sizes must be made here too.
constexpr std::array<int, 10> kHandIndexes0 = {4, 5, 6, 7, 8, 18, 19, 20, 21, 22};
constexpr std::array<int, 10> kHandIndexes1 = {9, 10, 11, 12, 13, 23, 24, 25, 26, 27};
constexpr std::array<int, 6> kPacketSizes = {4, 5, 5, 4, 5, 5};

// Turns a list of deck positions into a mask with one bit for each, so that Shuffle can test a
// position without a search.
constexpr std::uint64_t positionsMask(const std::array<int, 10>& indexes) {
    std::uint64_t mask = 0;
    for (int i : indexes)
        mask |= std::uint64_t{1} << i;
    return mask;
}
constexpr std::uint64_t kHandPositions0 = positionsMask(kHandIndexes0);
constexpr std::uint64_t kHandPositions1 = positionsMask(kHandIndexes1);

constexpr std::array<std::uint8_t, MgCardAttribs::NumDeckCards> kOrderedDeck = [] {
    std::array<std::uint8_t, MgCardAttribs::NumDeckCards> cards{};
    for (int i = 0; i < MgCardAttribs::NumDeckCards; ++i)
        cards[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    return cards;
}();

// The positions of the bonus cards in a shuffled deck, eight positions at a time: a byte of
// 48 or more gets its top bit set by adding 80, and no byte carries into the next.
std::uint64_t bonusPositions(const std::uint8_t* deck) {
    constexpr int n = MgCardAttribs::NumDeckCards;
    std::uint64_t found = 0;
    if constexpr (std::endian::native == std::endian::little) {
        // On a little-endian machine the byte at the lowest address is the lowest in the word, so
        // the bit number divided by 8 gives the card's place after offset. `keep` blanks bytes
        // that an earlier word has covered.
        auto scan = [&](int offset, std::uint64_t keep) {
            std::uint64_t word;
            std::memcpy(&word, deck + offset, sizeof word);
            std::uint64_t high = (word + 0x5050505050505050ull) & 0x8080808080808080ull & keep;
            for (; high != 0; high &= high - 1)
                found |= std::uint64_t{1} << (offset + __builtin_ctzll(high) / 8);
        };
        for (int offset = 0; offset + 8 <= n; offset += 8)
            scan(offset, ~0ull);
        // The last word overlaps the one before; its first bytes were seen.
        constexpr int last = n - 8, seen = n / 8 * 8 - last;
        // With a deck of 51, for example, the whole words end at 48, the last word starts at 43
        // and its first 5 bytes are blanked. The deck size must not be a multiple of 8, for the
        // shift would then be by all 64 bits.
        scan(last, ~0ull << (8 * seen));
    } else {
        for (int p = 0; p < n; ++p)
            if (deck[p] >= MgCardAttribs::NumMonthCards) found |= std::uint64_t{1} << p;
    }
    return found;
}

bool isBonus(int card) {
    return (M::Bonus & M::Bit(card)) != 0;
}

bool same(int a, int b) {
    return MgCardAttribs::Same(a, b);
}

bool sameAttrib(int a, int b) {
    return MgCardAttribs::Kinds[static_cast<std::size_t>(a)] ==
           MgCardAttribs::Kinds[static_cast<std::size_t>(b)];
}

// The months of which `cards` holds all four, one bit (the lowest of the month's four) each.
M::Mask wholeMonths(M::Mask cards) {
    // A bit survives only if the three above it are set as well. Cards 8 to 11 leave bit 8, while
    // a run from 9 to 12 leaves bit 9, which belongs to no month's start and is dropped by the
    // final mask.
    const M::Mask x = cards & M::MonthCards;
    return x & x >> 1 & x >> 2 & x >> 3 & 0x111111111111ull;
}

}  // namespace

// --- Deal -----------------------------------------------------------------------------------

void MgRulesKernel::Shuffle() {
    // Starts from the ordered deck each time, so the result depends only on the random state and
    // on who plays first, not on the deck left by the last game.
    constexpr int n = MgCardAttribs::NumDeckCards;
    deck.size = n;
    deckTop = 0;
    std::uint8_t* at = deck.at.data();
    std::memcpy(at, kOrderedDeck.data(), n);
    // The stream is drawn from a copy kept in registers, and written back once.
    MgRandomStream random = MgRandom::SaveState();
    random.EnsureSeeded();
    // Every draw spans the whole deck, not only the part not yet shuffled.
    for (int i = n - 1; i >= 0; --i) {
        const int r = random.RangeSeeded(0, n);
        const std::uint8_t a = at[r];
        at[r] = at[i];
        at[i] = a;
    }
    std::array<int, 3> positions{};
    for (std::uint64_t found = bonusPositions(at); found != 0; found &= found - 1) {
        const int p = __builtin_ctzll(found);
        // Sorts the found positions by card: card 49 is noted in slot 1 wherever it lies.
        positions[static_cast<std::size_t>(at[p] - MgCardAttribs::NumMonthCards)] = p;
    }
    // A bonus card not dealt to the user moves into the user's hand three times in ten.
    const std::uint64_t user = first == 0 ? kHandPositions0 : kHandPositions1;
    const auto& userIndexes = first == 0 ? kHandIndexes0 : kHandIndexes1;
    for (int bonus = 0; bonus < 3; ++bonus) {
        // Drawn before the test, so a shuffle uses the same number of random values whether or not
        // a card moves.
        const float draw = random.Value();
        const int from = positions[static_cast<std::size_t>(bonus)];
        if (draw >= 0.3f || ((user >> from) & 1) != 0) continue;
        for (int to : userIndexes) {
            // The bonus card changes places with the first card of the user's hand that is not a
            // bonus card. Since no other bonus card is displaced, the positions noted above stay
            // right for the rest of the loop.
            if (!isBonus(at[to])) {
                std::swap(at[from], at[to]);
                break;
            }
        }
    }
    // Without this the next shuffle would repeat the same draws.
    MgRandom::RestoreState(random);
}

void MgRulesKernel::_clearSeat(Seat& seat) {
    static constexpr Seat empty = [] {
        Seat s;
        s.lastGoScore = StopScore - 1;
        s.score = MgKernelScore::Of(MgKernelScore::Inputs{});
        return s;
    }();
    seat = empty;
}

// One pass from the back is enough because the user's hand was sorted before the push: 20 added to
// 3, 17, 30 changes places with 30 and stops at 17.
void MgRulesKernel::_addToHand(Seat& seat, int index, int card) {
    // The user's hand stays sorted by card index; the computer's keeps arrival order.
    seat.hand.Push(card);
    seat.handMask |= M::Bit(card);
    if (index != 0) return;
    auto& at = seat.hand.at;
    for (int i = seat.hand.size - 1;
         i > 0 && at[static_cast<std::size_t>(i) - 1] > at[static_cast<std::size_t>(i)]; --i)
        std::swap(at[static_cast<std::size_t>(i) - 1], at[static_cast<std::size_t>(i)]);
}

// The list and its mask must lose the card together, since PickCard counts a month by the mask but
// collects a bomb from the list.
void MgRulesKernel::_removeFromHand(Seat& seat, int card) {
    seat.hand.Erase(card);
    seat.handMask &= ~M::Bit(card);
}

// Needs a shuffled deck and `first` set to 0 or 1. It resets the state of the last game but keeps
// `first` and numNagaries, which carry over from game to game.
void MgRulesKernel::Deal() {
    turn = 0;
    for (auto& pile : badaks)
        pile.Clear();
    currentTakes.Clear();
    takesMask = 0;
    currentSelects.Clear();
    currentNumTakePees = 0;
    currentPick = -1;
    gameStarted = true;
    winPlayerIndex = -1;
    // The placeholders handed out after a bomb are numbered upwards from here, so each one in a
    // game has an index of its own.
    currentSkipCardIndex = 52;
    threeBbuckResult = false;
    voidResult = false;
    endType = EndTypes::None;
    chongtongPending = false;
    _pay = 0;

    // Running sums of the packet sizes give each packet's first deck position: 0, 4, 9, 14, 18,
    // 23. The six packets use 28 cards, which is where the draw pile begins.
    std::array<int, 6> at{};
    for (std::size_t i = 1; i < at.size(); ++i)
        at[i] = at[i - 1] + kPacketSizes[i - 1];
    deckTop = 28;
    const int f = first, o = (first + 1) & 1;
    _clearSeat(seats[static_cast<std::size_t>(f)]);
    _clearSeat(seats[static_cast<std::size_t>(o)]);
    // Seat 1 receives its cards in dealt order. For seat 0 only the mask is filled here, and the
    // list is built from it once both packets are in.
    auto give = [&](int seat, int packet) {
        Seat& s = seats[static_cast<std::size_t>(seat)];
        for (int k = 0; k < kPacketSizes[static_cast<std::size_t>(packet)]; ++k) {
            const int card = deck[at[static_cast<std::size_t>(packet)] + k];
            s.handMask |= M::Bit(card);
            if (seat == 1) s.hand.Push(card);
        }
    };
    give(f, 1);
    give(o, 2);
    give(f, 4);
    give(o, 5);
    // The user's hand is sorted by card index: the order of its mask.
    for (M::Mask cards = seats[0].handMask; cards != 0; cards &= cards - 1)
        seats[0].hand.Push(__builtin_ctzll(cards));
    // The floor: packet 0 on piles 0 to 3, packet 3 on piles 4 to 7; a card whose month already
    // has a pile joins it (its own pile stays empty), a bonus card stays alone.
    monthPile.fill(-1);
    usedPiles = 0;
    floorMask = 0;
    for (int i = 0; i < 8; ++i) {
        // Floor slots 0 to 3 read deck positions 0 to 3, and slots 4 to 7 read positions 14 to 17.
        // If card 5 lies in slot 0 and card 7 in slot 2, both are of month 1, so 7 joins pile 0
        // and pile 2 stays free.
        const int card = deck[i < 4 ? at[0] + i : at[3] + i - 4];
        floorMask |= M::Bit(card);
        const int month = card / 4;
        if (!isBonus(card) && monthPile[static_cast<std::size_t>(month)] >= 0) {
            badaks[static_cast<std::size_t>(monthPile[static_cast<std::size_t>(month)])].Push(card);
            continue;
        }
        badaks[static_cast<std::size_t>(i)].Push(card);
        usedPiles = static_cast<std::uint16_t>(usedPiles | 1u << i);
        if (!isBonus(card))
            monthPile[static_cast<std::size_t>(month)] = static_cast<std::int8_t>(i);
    }
}

// Rebuilds the three floor indexes from the piles themselves, for use after piles were cleared
// directly. A pile counts for the month of its front card, so a pile that starts with a bonus card
// belongs to no month.
void MgRulesKernel::_indexFloor() {
    monthPile.fill(-1);
    usedPiles = 0;
    floorMask = 0;
    for (int i = 0; i < NumBadaks; ++i) {
        const auto& pile = badaks[static_cast<std::size_t>(i)];
        for (int k = 0; k < pile.size; ++k)
            floorMask |= M::Bit(pile[k]);
        if (pile.Empty()) continue;
        usedPiles |= static_cast<std::uint16_t>(1u << i);
        if (pile.Front() < MgCardAttribs::NumMonthCards)
            monthPile[static_cast<std::size_t>(pile.Front() / 4)] = static_cast<std::int8_t>(i);
    }
}

// Gives the bonus cards lying on the floor to the seat that plays first and returns how many there
// were. It looks only at the front of each pile, which is enough after a deal because a bonus card
// then lies alone.
int MgRulesKernel::TakeBadakBonusPee() {
    if ((floorMask & M::Bonus) == 0) return 0;
    int taken = 0;
    Seat& seat = seats[static_cast<std::size_t>(first)];
    for (auto& pile : badaks) {
        if (pile.Empty() || !isBonus(pile.Front())) continue;
        _addToGet(seat, pile.Front());
        pile.Clear();
        ++taken;
    }
    if (taken > 0) {
        _indexFloor();
        Rescore(first);
    }
    return taken;
}

// Turns up one more deck card for the floor. A bonus card goes to the first seat instead, so the
// floor gains nothing from that call; the returned index tells the two cases apart.
int MgRulesKernel::RefillFlip() {
    const int card = deck[deckTop++];
    if (isBonus(card)) {
        _addToGet(seats[static_cast<std::size_t>(first)], card);
        Rescore(first);
    } else {
        _intoBadak(card, -1);
    }
    return card;
}

// Returns the month number, or -1 when the user does not hold all four cards of a month. Clearing
// the low two bits gives the month's first card: card 22 tests bit 20 and answers month 5.
int MgRulesKernel::fullMonthInMyHand() const {
    const M::Mask whole = wholeMonths(seats[0].handMask);
    if (whole == 0) return -1;
    // The first in hand order, which is the lowest month while the hand is sorted.
    const auto& hand = seats[0].hand;
    for (int i = 0; i < hand.size; ++i)
        if (hand[i] < MgCardAttribs::NumMonthCards && ((whole >> (hand[i] & ~3)) & 1) != 0)
            return hand[i] / 4;
    return -1;
}

// Returns the first card of a month held whole by the user, or -1. A void deal returns -1 as well,
// so voidResult must be read to tell it from a deal with nothing special. The hand is tested first
// and wins over a whole month on the floor.
int MgRulesKernel::CheckChongtong() {
    if (const int month = fullMonthInMyHand(); month >= 0) return month * 4;
    // Every floor card of a month lies on that month's pile.
    if (wholeMonths(floorMask) != 0) {
        // The whole month lies on the floor: the deal is void.
        gameStarted = false;
        voidResult = true;
        endType = EndTypes::Void;
        ++numNagaries;
        // winPlayerIndex is still -1 from the deal, so the same seat plays first again.
        EndGame();
        return -1;
    }
    return -1;
}

// --- Placing and taking ------------------------------------------------------------------------

int MgRulesKernel::_intoBadak(int card, int target) {
    int pile = -1;
    if (target >= 0 && target < MgCardAttribs::NumMonthCards)
        pile = monthPile[static_cast<std::size_t>(target / 4)];
    if (pile < 0 && card < MgCardAttribs::NumMonthCards)
        pile = monthPile[static_cast<std::size_t>(card / 4)];
    // The first free pile, worked out whether it is needed or not: cheaper than a guess.
    const int free = __builtin_ctz(~static_cast<unsigned>(usedPiles));
    pile = pile < 0 ? free : pile;
    _putOnPile(pile, card);
    return pile;
}

void MgRulesKernel::_putOnPile(int pile, int card) {
    auto& cards = badaks[static_cast<std::size_t>(pile)];
    cards.Push(card);
    floorMask |= M::Bit(card);
    // Written whether the pile is new or not: a month card joins its month's pile when there is
    // one, so both are then as they were.
    usedPiles |= static_cast<std::uint16_t>(1u << pile);
    monthPile[static_cast<std::size_t>(card / 4)] = static_cast<std::int8_t>(pile);
}

// Adds a pile's cards to the capture from position `from` on. The mask guards against doubles:
// when hand card and flip are of one month, the same pile is merged twice in a turn and only the
// new cards may be added.
void MgRulesKernel::_mergeIntoTakes(int pile, int from) {
    const auto& cards = badaks[static_cast<std::size_t>(pile)];
    // Worked on in locals: a store of a card byte could otherwise be any member.
    M::Mask taken = takesMask;
    int n = currentTakes.size;
    for (int i = from; i < cards.size; ++i) {
        const std::uint8_t card = cards.at[static_cast<std::size_t>(i)];
        const M::Mask bit = M::Bit(card);
        if ((taken & bit) != 0) continue;
        taken |= bit;
        currentTakes.at[static_cast<std::size_t>(n++)] = card;
    }
    currentTakes.size = static_cast<std::uint8_t>(n);
    takesMask = taken;
}

void MgRulesKernel::_takePair(int pile) {
    // Both places are copied and the end moves on only for a pair: whether a card found its
    // match is a coin flip, and a guess costs more than the copy. The second place of a lone
    // card holds an old card (or nothing yet), never counted.
    const auto& cards = badaks[static_cast<std::size_t>(pile)];
    const int pair = cards.size == 2;
    const int n = currentTakes.size;
    currentTakes.at[static_cast<std::size_t>(n)] = cards.at[0];
    currentTakes.at[static_cast<std::size_t>(n) + 1] = cards.at[1];
    currentTakes.size = static_cast<std::uint8_t>(n + 2 * pair);
    takesMask |= (M::Bit(cards.at[0]) | M::Bit(cards.at[1] & 63)) & (M::Mask{0} - pair);
}

// For captures that bypass currentTakes. The first matching group wins, and only pees also keep an
// order, because stealing prefers the latest ones. changedPiles records which parts of the score
// need new figures.
void MgRulesKernel::_addToGet(Seat& seat, int card) {
    const M::Mask bit = M::Bit(card);
    if ((M::ToGwangs & bit) != 0) {
        seat.gwangs |= bit;
        seat.changedPiles |= Seat::Gwangs;
    } else if ((M::ToMungs & bit) != 0) {
        seat.mungs |= bit;
        seat.changedPiles |= Seat::Mungs;
    } else if ((M::ToTees & bit) != 0) {
        seat.tees |= bit;
        seat.changedPiles |= Seat::Tees;
    } else if ((M::ToPees & bit) != 0) {
        seat.pees |= bit;
        seat.peeOrder.Push(card);
        seat.changedPiles |= Seat::Pees;
    }
}

void MgRulesKernel::_autoSelect() {
    // The month-11 double pee is always the better card.
    if (currentSelects.Find(41) >= 0) {
        for (int plain : {42, 43}) {
            if (currentSelects.Find(plain) < 0) continue;
            currentTakes.Erase(plain);
            takesMask &= ~M::Bit(plain);
            currentSelects.Erase(41);
            currentSelects.Erase(plain);
            break;
        }
    }
    if (CurrentPlayerIndex() == 0) return;
    while (currentSelects.size > 1) {
        const int l = currentSelects[0];
        const int dropped =
            computerLevel == MgOpponentLevels::Normal
                ? currentSelects[MgRandom::Range(0, 2)]
                : (BetterFloorCard(l, currentSelects[1]) == l ? currentSelects[1] : l);
        currentTakes.Erase(dropped);
        takesMask &= ~M::Bit(dropped);
        currentSelects.EraseAt(0);
        currentSelects.EraseAt(0);
    }
}

// Expects two floor cards with the played or flipped card on top. When the two differ, all three
// enter the takes for now and the two floor cards become a pair to choose from, so the pair must
// be settled before TakeCards or both would be captured.
void MgRulesKernel::_takeOneOfTwo(int pile, int card) {
    const auto& cards = badaks[static_cast<std::size_t>(pile)];
    if (sameAttrib(cards[0], cards[1])) {
        // Two floor cards of one kind: which one is taken makes no difference.
        _mergeIntoTakes(pile, 1);
        return;
    }
    _mergeIntoTakes(pile);
    for (int i = 0; i < cards.size; ++i)
        if (cards[i] != card && same(cards[i], card)) currentSelects.Push(cards[i]);
    _autoSelect();
}

// --- Playing a hand card ----------------------------------------------------------------------

MgRulesKernel::Pick MgRulesKernel::PickCard(int index) {
    Pick pick;
    const int seatIndex = CurrentPlayerIndex();
    Seat& seat = seats[static_cast<std::size_t>(seatIndex)];
    currentTakes.Clear();
    takesMask = 0;
    currentSelects.Clear();
    currentNumTakePees = 0;
    currentPick = index;
    pick.played.Push(index);
    pick.bonus = (M::Bonus & M::Bit(index)) != 0;
    pick.skip = (M::Skip & M::Bit(index)) != 0;

    if (pick.bonus) {
        _addToGet(seat, index);
        currentNumTakePees = 1;
    } else if (!pick.skip) {
        const int month = index / 4;
        // Every floor card of a month lies on that month's pile.
        const int m = M::Count(seat.handMask & M::Month(month));
        const int f = _monthCardsOnFloor(month);
        const int pileOfMonth = monthPile[static_cast<std::size_t>(month)];

        const Play play = _plays[static_cast<std::size_t>(m)][static_cast<std::size_t>(f)];
        if (play == Play::Shake) {
            if ((seat.wavesConfirmed & (1u << month)) == 0) {
                // The play waits for the shake answer; nothing has left the hand yet.
                if (seatIndex == 1) {
                    Wave(index, true);
                    pick.showShake = true;
                } else {
                    pick.askShake = true;
                }
                return pick;
            }
            _intoBadak(index, -1);
        } else if (play == Play::Bomb) {
            // The month's cards leave the hand in hand order.
            Cards<4> handMonth;
            for (int i = 0; i < seat.hand.size; ++i)
                if ((seat.hand[i] >> 2) == month) handMonth.Push(seat.hand[i]);
            for (int i = 0; i < handMonth.size; ++i) {
                _intoBadak(handMonth[i], -1);
                if (handMonth[i] != index) pick.played.Push(handMonth[i]);
            }
            _mergeIntoTakes(pileOfMonth);
            ++seat.numBombs;
            ++seat.changes;
            currentNumTakePees = 1;
            pick.display = D::Bomb;
        } else {
            const int pile = _intoBadak(index, -1);
            const int j = _monthCardsOnFloor(month);
            if (j <= 2 && badaks[static_cast<std::size_t>(pile)].size == j) {
                // Most hand cards land alone or on one card of their month.
                _takePair(pile);
            } else if (j == 2) {
                _mergeIntoTakes(pile);
            } else if (j == 3) {
                _takeOneOfTwo(pile, index);
            } else if (j == 4) {
                if (seat.IsMyBbuck(index)) {
                    currentNumTakePees += OwnBbuckPees;
                    pick.display = D::GetMyBbuck;
                } else {
                    currentNumTakePees += StealPees;
                    pick.display = D::GetBbuck;
                }
                _mergeIntoTakes(pile);
            }
        }
    }

    _removeFromHand(seat, index);
    if (pick.played.size > 1) {
        // A bomb: the other cards of the month leave too, and placeholders take their places.
        for (int i = 1; i < pick.played.size; ++i)
            _removeFromHand(seat, pick.played[i]);
        for (int extra = 1; extra < pick.played.size; ++extra)
            _addToHand(seat, seatIndex, currentSkipCardIndex++);
    }
    Rescore(seatIndex);
    return pick;
}

// Either answer sets the month's bit, so the question comes once for a month; only yes adds a
// shake and changes the score.
void MgRulesKernel::Wave(int card, bool yes) {
    Seat& seat = Current();
    const int month = card / 4;
    seat.wavesConfirmed |= static_cast<std::uint16_t>(1u << month);
    if (!yes) return;
    seat.waves.Push(month);
    ++seat.changes;
    Rescore(CurrentPlayerIndex());
}

// --- Deck flip and capture ----------------------------------------------------------------------

MgRulesKernel::Flip MgRulesKernel::OpenTopCard(bool bonus) {
    Flip info;
    const int card = deck[deckTop++];
    info.card = card;
    Seat& seat = Current();
    if (bonus) {
        // After a played bonus card the seat draws the top card into its hand.
        _addToHand(seat, CurrentPlayerIndex(), card);
        return info;
    }
    const int o = turn / 2;
    if (isBonus(card)) {
        if (currentTakes.Empty()) {
            _addToGet(seat, card);
            currentNumTakePees += StealPees;
            Rescore(CurrentPlayerIndex());
        } else {
            _intoBadak(card, currentTakes.Front());
            currentTakes.Push(card);
            takesMask |= M::Bit(card);
        }
    } else if ((takesMask & M::Month(card / 4)) != 0) {
        // The flip meets the capture this turn's hand card made (whose cards are all of one
        // month, besides bonus cards).
        const int pile = _intoBadak(card, -1);
        const int n = _monthCardsOnFloor(card / 4);
        if (n == 3) {
            if (o == 1 && seat.bbucks.size == 1) {
                info.pay = SecondBbuckPay;
                info.window = W::_2bbuck;
            } else if (o == 0) {
                info.pay = FirstTurnPay;
                info.window = W::_1bbuck;
            }
            seat.bbucks.Push(card / 4);
            currentTakes.Clear();
            takesMask = 0;
            info.display = D::Bbuck;
        } else if (n == 4) {
            if (o == 0) {
                info.pay = FirstTurnPay;
                info.window = W::_1ddadak;
            }
            currentNumTakePees += StealPees;
            _mergeIntoTakes(pile);
            currentSelects.Clear();
            info.display = D::Ddadak;
        }
    } else {
        const int pile = _intoBadak(card, -1);
        const auto& cards = badaks[static_cast<std::size_t>(pile)];
        const int n = _monthCardsOnFloor(card / 4);
        if (n == 3) {
            _takeOneOfTwo(pile, card);
        } else {
            // A bonus card or placeholder played has no month: over four it is 12 or more.
            if (o != 9 && (currentPick >> 2) == (card >> 2)) {
                // The hand card found no match and the flip lands on it: a kiss.
                currentNumTakePees += StealPees;
                if (o == 0) {
                    info.pay = FirstTurnPay;
                    info.window = W::_1jjock;
                }
                info.display = D::Jjock;
            }
            if (n == 4) {
                if (seat.IsMyBbuck(card)) {
                    currentNumTakePees += OwnBbuckPees;
                    info.display = D::GetMyBbuck;
                } else {
                    currentNumTakePees += StealPees;
                    info.display = D::GetBbuck;
                }
            }
            if (n <= 2 && cards.size == n) {
                _takePair(pile);
            } else if (cards.size > 1) {
                _mergeIntoTakes(pile);
            }
        }
    }
    info.numTakes = currentTakes.size;
    return info;
}

// Settles the front pair by the card to keep: for 20 and 22, a call with 22 drops 20. A pair must
// be waiting, and a card outside it would count as the second one.
void MgRulesKernel::SelectCard(int card) {
    const int dropped = card == currentSelects[0] ? currentSelects[1] : currentSelects[0];
    currentTakes.Erase(dropped);
    takesMask &= ~M::Bit(dropped);
    currentSelects.EraseAt(0);
    currentSelects.EraseAt(0);
}

int MgRulesKernel::TakeCards() {
    Seat& seat = Current();
    const int count = currentTakes.size;
    if (count > 0) {
        // Each card goes to the first of bright, animal, ribbon, pee its kind names; the pee
        // pile keeps the order of the takes.
        const M::Mask takes = takesMask;
        const M::Mask gwangs = takes & M::ToGwangs, mungs = takes & M::ToMungs,
                      tees = takes & M::ToTees, pees = takes & M::ToPees;
        seat.gwangs |= gwangs;
        seat.mungs |= mungs;
        seat.tees |= tees;
        if (pees != 0) {
            seat.pees |= pees;
            auto& order = seat.peeOrder;
            int n = order.size;
            // Every card is written and only a pee moves the end on: no test to guess. The
            // pile has room for every pee of the deck and one more.
            static_assert(M::Count(M::ToPees | M::Bit(M::SakeCup)) < 32);
            for (int i = 0; i < count; ++i) {
                const std::uint8_t card = currentTakes.at[static_cast<std::size_t>(i)];
                order.at[static_cast<std::size_t>(n)] = card;
                n += static_cast<int>((pees >> card) & 1);
            }
            order.size = static_cast<std::uint8_t>(n);
        }
        currentNumTakePees += M::Count(takes & M::Bonus);
        seat.changedPiles |= static_cast<std::uint8_t>(
            (gwangs != 0 ? Seat::Gwangs : 0) | (mungs != 0 ? Seat::Mungs : 0) |
            (tees != 0 ? Seat::Tees : 0) | (pees != 0 ? Seat::Pees : 0));
    }
    floorMask &= ~takesMask;
    // Only the piles of the months taken change (a bonus card taken lies on one of them); an
    // emptied pile keeps its place.
    const M::Mask taken = takesMask;
    M::Mask months = taken & M::MonthCards;
    months = (months | months >> 1 | months >> 2 | months >> 3) & 0x111111111111ull;
    for (; months != 0; months &= months - 1) {
        const int month = __builtin_ctzll(months) / 4;
        const int i = monthPile[static_cast<std::size_t>(month)];
        if (i < 0) continue;
        auto& pile = badaks[static_cast<std::size_t>(i)];
        if ((floorMask & (M::Month(month) | M::Bonus)) == 0) {
            // Nothing of the month is left on the floor, and no bonus card: the pile goes. Most
            // captures take whole piles, and this needs no look at each card.
            pile.size = 0;
            usedPiles &= static_cast<std::uint16_t>(~(1u << i));
            monthPile[static_cast<std::size_t>(month)] = -1;
            continue;
        }
        const int n = pile.size;
        int kept = 0;
        for (int k = 0; k < n; ++k) {
            const std::uint8_t card = pile.at[static_cast<std::size_t>(k)];
            pile.at[static_cast<std::size_t>(kept)] = card;
            kept += static_cast<int>(((taken >> card) & 1) == 0);
        }
        if (kept == n) continue;
        pile.size = static_cast<std::uint8_t>(kept);
        if (kept > 0) continue;
        usedPiles &= static_cast<std::uint16_t>(~(1u << i));
        monthPile[static_cast<std::size_t>(month)] = -1;
    }
    if (currentNumTakePees > 0) {
        _stealPees(currentNumTakePees);
        currentNumTakePees = 0;
    }
    currentTakes.Clear();
    takesMask = 0;
    RefreshScores();
    return count;
}

// Moves pees worth about `num` from the other seat to the current one. The amount can differ: a
// double may have to pay a debt of one, and a short pile pays what it has. With no pees to take,
// the debt simply lapses.
void MgRulesKernel::_stealPees(int num) {
    Seat& victim = Other();
    Seat& thief = Current();
    // The pile's order as a list the choice can read.
    struct Order {
        const Cards<32>& cards;
        int size() const { return cards.size; }
        int operator[](int i) const { return cards[i]; }
    };
    Cards<8> positions;
    MgPeeSteal::Positions(Order{victim.peeOrder}, num, positions);
    if (positions.Empty()) return;
    for (int i = 0; i < positions.size; ++i) {
        const int card = victim.peeOrder[positions[i]];
        thief.peeOrder.Push(card);
        thief.pees |= M::Bit(card);
        victim.pees &= ~M::Bit(card);
    }
    thief.changedPiles |= Seat::Pees;
    victim.changedPiles |= Seat::Pees;
    // Taken out of the victim's pile from the last position back, so that the positions still
    // to go stay where they were.
    auto& at = positions.at;
    // Sorts the positions downwards. Of positions 4 and 6, removing 4 first would move the card at
    // 6 to 5, and the wrong card would go. The thief has received its cards already, in the order
    // they were chosen.
    for (int i = 1; i < positions.size; ++i)
        for (int k = i;
             k > 0 && at[static_cast<std::size_t>(k) - 1] < at[static_cast<std::size_t>(k)]; --k)
            std::swap(at[static_cast<std::size_t>(k) - 1], at[static_cast<std::size_t>(k)]);
    for (int i = 0; i < positions.size; ++i)
        victim.peeOrder.EraseAt(positions[i]);
}

// --- Turn end and decisions ------------------------------------------------------------------

void MgRulesKernel::_rescore(int seatIndex) {
    Seat& seat = seats[static_cast<std::size_t>(seatIndex)];
    seat.scoredChanges = seat.changes;
    seat.changedPiles = 0;
    MgKernelScore::Inputs in;
    in.gwangs = seat.gwangs;
    in.mungs = seat.mungs;
    in.tees = seat.tees;
    in.pees = seat.pees;
    in.waves = seat.waves.size;
    in.goes = seat.numGoes;
    in.bombs = seat.numBombs;
    in.chongtong = seat.chongtongFinished;
    seat.score.Set(in);
    // Only combinations not announced before are added, so each is shown once although it stays
    // reached.
    seat.displays |= static_cast<std::uint8_t>(seat.score.reached & ~seat.displayed);
}

bool MgRulesKernel::_sweep() {
    _stealPees(StealPees);
    RefreshScores();
    return true;
}

// Closes a turn in a fixed order: announcements and scores, the month-9 animal, go or stop, then
// the endings that need no score. A question returns before the turn advances; Mung2Pee comes back
// through here, while GoOrStopFinished goes straight on to the next turn.
MgRulesKernel::Next MgRulesKernel::TurnFinished() {
    // The computer's answer about the month-9 animal starts the turn's end over.
    for (;;) {
        BeginTurnEnd();
        const Mung2PeeStep step = CheckMung2Pee();
        if (step == Mung2PeeStep::Ask) return Next::AskMung2Pee;
        if (step == Mung2PeeStep::None) break;
    }
    Next next = Next::TurnStarted;
    if (_checkGoStop(next)) return next;
    _checkNagari();
    // Nothing has changed a score since they were brought up to date above.
    return _nextTurn();
}

// What was waiting to be announced now counts as announced. This comes before the scoring, so that
// a combination found by it stays in `displays`.
void MgRulesKernel::BeginTurnEnd() {
    for (auto& seat : seats) {
        seat.displayed |= seat.displays;
        seat.displays = 0;
    }
    RefreshScores();
}

MgRulesKernel::Mung2PeeStep MgRulesKernel::CheckMung2Pee() {
    if (!Current().HaveToSelectMung2Pee()) return Mung2PeeStep::None;
    if (CurrentPlayerIndex() == 0) return Mung2PeeStep::Ask;
    // The computer always counts the animal as a double pee.
    ConfirmMung2Pee(true);
    return Mung2PeeStep::ComputerTook;
}

void MgRulesKernel::ConfirmMung2Pee(bool yes) {
    Seat& seat = Current();
    seat.mung2PeeConfirmed = true;
    // The test keeps the card from being moved when it is not among the animals. Once moved it is
    // the newest pee, and `changes` makes the next scoring notice it.
    if (yes && (seat.mungs & M::Bit(M::SakeCup)) != 0) {
        seat.mungs &= ~M::Bit(M::SakeCup);
        seat.pees |= M::Bit(M::SakeCup);
        ++seat.changes;
        seat.peeOrder.Push(M::SakeCup);
    }
}

MgRulesKernel::Next MgRulesKernel::Mung2Pee(bool yes) {
    ConfirmMung2Pee(yes);
    return TurnFinished();
}

MgRulesKernel::Next MgRulesKernel::CheckGoStop() {
    Next next = Next::TurnStarted;
    _checkGoStop(next);
    return next;
}

bool MgRulesKernel::_checkGoStop(Next& next) {
    Seat& seat = Current();
    // The score must beat the one at the last go: after a go at 8, the next question comes at 9.
    if (seat.lastGoScore >= seat.score.basicScore) return false;
    if (turn / 2 == 9) {
        // The seat's last turn: a new score ends the game as its stop, without a question.
        winPlayerIndex = CurrentPlayerIndex();
        // With the game no longer running, _checkNagari does nothing and _nextTurn ends the game,
        // though this returns false as it does when there is no question.
        gameStarted = false;
        numNagaries = 0;
        endType = EndTypes::LastTurnStop;
        return false;
    }
    if (CurrentPlayerIndex() == 1) {
        _autoGoStop();
        next = Next::GoStopShown;
        return true;
    }
    next = Next::AskGoStop;
    return true;
}

void MgRulesKernel::_autoGoStop() {
    if (computerLevel != MgOpponentLevels::Normal && computerPolicy != nullptr)
        return computerPolicy->Go(*this, CurrentPlayerIndex(), computerLevel) ? Go() : Stop();
    return GoesByRule(CurrentPlayerIndex()) ? Go() : Stop();
}

int MgRulesKernel::BetterFloorCard(int l, int r) {
    const auto rank = [](int card) {
        const M::Mask bit = M::Bit(card);
        if (bit & M::Gwang) return 5;
        if (bit & M::Mung) return 4;
        if (bit & M::Tee) return 3;
        if (bit & (M::DoublePee | M::TriplePee)) return 2;
        return 1;
    };
    return rank(r) > rank(l) ? r : l;
}

// Stops once the other seat has called go or scores 4 or more, goes on against a score of 0, and
// leaves 1 to 3 to an even chance. A random value is used only in that last case.
bool MgRulesKernel::GoesByRule(int seat) const {
    const Seat& other = seats[static_cast<std::size_t>(1 - seat)];
    if (other.numGoes >= 1 || other.score.score >= 4) return false;
    if (other.score.score == 0) return true;
    return MgRandom::Value() < 0.5f;
}

// Raises the mark for the next question to the present score. The turn does not advance here;
// GoOrStopFinished does that.
void MgRulesKernel::Go() {
    Seat& seat = Current();
    seat.lastGoScore = seat.score.basicScore;
    ++seat.numGoes;
    ++seat.changes;
    Rescore(CurrentPlayerIndex());
}

// Only records the result; _nextTurn later sees that the game is over and calls EndGame. A won
// game also ends the run of drawn ones.
void MgRulesKernel::Stop() {
    gameStarted = false;
    numNagaries = 0;
    winPlayerIndex = CurrentPlayerIndex();
    endType = EndTypes::Stop;
}

void MgRulesKernel::_checkNagari() {
    if (!gameStarted) return;
    // A third bbuck wins at once, in the game's last turn as in any other.
    Seat& seat = Current();
    if (seat.bbucks.size >= 3) {
        gameStarted = false;
        winPlayerIndex = CurrentPlayerIndex();
        // The sign is from the user's side: positive when the user wins.
        _pay = CurrentPlayerIndex() == 0 ? ThreeBbuckScore : -ThreeBbuckScore;
        threeBbuckResult = true;
        endType = EndTypes::ThreeBbuck;
        return;
    }
    // Turn 19 ended without a winner. Naming `first` as winner only keeps the same seat first in
    // the next game; endType tells that the game was drawn.
    if (turn / 2 == 9 && turn % 2 == 1) {
        gameStarted = false;
        winPlayerIndex = first;
        ++numNagaries;
        endType = EndTypes::Nagari;
    }
}

MgRulesKernel::Next MgRulesKernel::GoOrStopFinished() {
    RefreshScores();
    return _nextTurn();
}

// Either advances the turn or ends the game. A pending whole month is looked at once, at the first
// turn end, and wins only if the user still holds all four cards.
MgRulesKernel::Next MgRulesKernel::_nextTurn() {
    if (gameStarted && chongtongPending) {
        chongtongPending = false;
        if (fullMonthInMyHand() >= 0) ApplyChongtongFinish();
    }
    if (gameStarted) {
        ++turn;
        return Next::TurnStarted;
    }
    EndGame();
    return Next::GameOver;
}

// The flag and the change count come before the scoring, since no pile has changed and the score
// would otherwise miss the finish.
void MgRulesKernel::ApplyChongtongFinish() {
    seats[0].chongtongFinished = true;
    ++seats[0].changes;
    RefreshScores();
    gameStarted = false;
    numNagaries = 0;
    winPlayerIndex = 0;
    endType = EndTypes::Chongtong;
}

void MgRulesKernel::EndGame() {
    chongtongPending = false;
    // The winner plays first in the next game; -1, as after a void deal, leaves the order as it
    // was.
    if (winPlayerIndex >= 0) first = winPlayerIndex;
}
