// The lists the views read, kept from the rules kernel after each step, and the check that
// compares them with the kernel's masks.
#include <string>

#include "engine/MgCardMasks.h"
#include "engine/MgGameContext.h"

namespace {

namespace M = MgCardMasks;

template <int N>
void copy(std::vector<int>& to, const MgRulesKernel::Cards<N>& from) {
    to.assign(from.at.begin(), from.at.begin() + from.size);
}

template <int N>
bool same(const std::vector<int>& list, const MgRulesKernel::Cards<N>& cards) {
    if (list.size() != cards.size) return false;
    for (int i = 0; i < cards.size; ++i)
        if (list[static_cast<std::size_t>(i)] != cards[i]) return false;
    return true;
}

// The set of a list; false when it names a card twice or what is no card.
bool maskOf(const std::vector<int>& list, M::Mask& mask) {
    mask = 0;
    for (int card : list) {
        if (card < 0 || card >= 64 || (mask & M::Bit(card)) != 0) return false;
        mask |= M::Bit(card);
    }
    return true;
}

// A list that grew by the kernel's cards at its end takes only those; any other change, the
// whole list.
template <int N>
void follow(std::vector<int>& to, const MgRulesKernel::Cards<N>& from) {
    const std::size_t had = to.size();
    if (had >= from.size) {
        if (had != from.size) copy(to, from);
        return;
    }
    for (int i = static_cast<int>(had); i < from.size; ++i)
        to.push_back(from[i]);
}

// A captured pile of the mirror, whose set was `had`, brought to the kernel's set `mask`: cards
// gone leave it, cards new to it join in the order they arrived.
void syncPile(std::vector<int>& pile, M::Mask had, M::Mask mask, const std::vector<int>& arrivals) {
    if ((had & ~mask) != 0)
        std::erase_if(pile, [mask](int card) { return (mask & M::Bit(card)) == 0; });
    M::Mask fresh = mask & ~had;
    for (int card : arrivals) {
        const M::Mask bit = M::Bit(card);
        if ((fresh & bit) == 0) continue;
        pile.push_back(card);
        fresh &= ~bit;
    }
    // Cards no step reported (a pile laid out from outside) join in card order.
    for (; fresh != 0; fresh &= fresh - 1)
        pile.push_back(__builtin_ctzll(fresh));
}

}  // namespace

void MgGameContext::SetMirror(MirrorTypes mirror) {
    const bool was = _mirrored();
    _mirror = mirror;
    if (!was && _mirrored()) _mirrorAll();
}

void MgGameContext::_mirrorAll() {
    if (!_mirrored()) return;
    if (_badaks.size() != NumBadaks) {
        // The piles are made once: their positions never change.
        _badaks.assign(NumBadaks, {});
        for (auto& pile : _badaks)
            pile.reserve(8);
    }
    for (std::size_t i = 0; i < _badaks.size(); ++i)
        copy(_badaks[i], _kernel.badaks[i]);
    _mirroredFloor = _kernel.floorMask;
    _arrivals.clear();
    for (int seat = 0; seat < 2; ++seat) {
        MgHand& hand = _players[static_cast<std::size_t>(seat)].Hand();
        hand.Gwangs.clear();
        hand.Mungs.clear();
        hand.Tees.clear();
        hand.Pees.clear();
        _mirroredPiles[static_cast<std::size_t>(seat)] = {};
        _mirroredSeats[static_cast<std::size_t>(seat)].fill(~0ull);
        _mirrorHand(seat);
        _mirrorCaptures(seat, _arrivals);
        _mirrorSeat(seat);
    }
    _mirrorTurn();
}

void MgGameContext::_mirrorFloor() {
    if (!_mirrored()) return;
    const M::Mask changed = _kernel.floorMask ^ _mirroredFloor;
    if (changed == 0) return;
    _mirroredFloor = _kernel.floorMask;
    if ((changed & M::Bonus) != 0) {
        // A bonus card may lie on any pile. A step either lays cards on piles or takes them
        // off, so a pile that changed changed size.
        for (std::size_t i = 0; i < _badaks.size(); ++i) {
            const auto& pile = _kernel.badaks[i];
            if (_badaks[i].size() != pile.size) follow(_badaks[i], pile);
        }
        return;
    }
    // A month lies on one pile: the kernel's, or the one the mirror shows when it was emptied.
    for (M::Mask months = changed; months != 0;) {
        const int month = __builtin_ctzll(months) / 4;
        months &= ~M::Month(month);
        int pile = _kernel.monthPile[static_cast<std::size_t>(month)];
        for (int i = 0; i < NumBadaks && pile < 0; ++i) {
            const auto& shown = _badaks[static_cast<std::size_t>(i)];
            if (!shown.empty() && shown.front() / 4 == month) pile = i;
        }
        if (pile >= 0)
            follow(_badaks[static_cast<std::size_t>(pile)],
                   _kernel.badaks[static_cast<std::size_t>(pile)]);
    }
}

void MgGameContext::_mirrorHand(int seat) {
    if (!_mirrored()) return;
    copy(_players[static_cast<std::size_t>(seat)].Hand().Hands,
         _kernel.seats[static_cast<std::size_t>(seat)].hand);
}

void MgGameContext::_mirrorCaptures(int seat, const std::vector<int>& arrivals) {
    if (!_mirrored()) return;
    const auto& from = _kernel.seats[static_cast<std::size_t>(seat)];
    MgHand& to = _players[static_cast<std::size_t>(seat)].Hand();
    auto& mirrored = _mirroredPiles[static_cast<std::size_t>(seat)];
    if (from.gwangs != mirrored[0]) {
        syncPile(to.Gwangs, mirrored[0], from.gwangs, arrivals);
        mirrored[0] = from.gwangs;
    }
    if (from.mungs != mirrored[1]) {
        syncPile(to.Mungs, mirrored[1], from.mungs, arrivals);
        mirrored[1] = from.mungs;
    }
    if (from.tees != mirrored[2]) {
        syncPile(to.Tees, mirrored[2], from.tees, arrivals);
        mirrored[2] = from.tees;
    }
    // The pee pile's order is the kernel's own: the pee steal reads it. In one step a seat's
    // pees only grow at the end or only lose cards.
    follow(to.Pees, from.peeOrder);
}

void MgGameContext::_mirrorTurn() {
    if (!_mirrored()) return;
    copy(_currentTakes, _kernel.currentTakes);
    copy(_currentSelects, _kernel.currentSelects);
}

void MgGameContext::_mirrorSeat(int seat) {
    if (!_mirrored()) return;
    const auto& from = _kernel.seats[static_cast<std::size_t>(seat)];
    // Every figure of a seat changes with one of these: its captured piles, the marks of its
    // score's freshness, and its answers, stuck piles, shakes and announcements (goes, bombs and
    // the chongtong finish count as changes).
    const Stamp stamp = {
        from.gwangs,
        from.mungs,
        from.tees,
        from.pees,
        from.changes | std::uint64_t{from.scoredChanges} << 32,
        from.wavesConfirmed | std::uint64_t{from.bbucks.size} << 16 |
            std::uint64_t{from.displays} << 24 | std::uint64_t{from.displayed} << 32 |
            std::uint64_t{from.mung2PeeConfirmed} << 40 | std::uint64_t{from.waves.size} << 48 |
            std::uint64_t{from.changedPiles} << 56,
    };
    auto& last = _mirroredSeats[static_cast<std::size_t>(seat)];
    if (stamp == last) return;
    last = stamp;
    _players[static_cast<std::size_t>(seat)].MirrorCounts(from);
}

void MgGameContext::_mirrorScores() {
    _mirrorSeat(0);
    _mirrorSeat(1);
}

void MgGameContext::_mirrorViolation(const std::string& what) {
    ++_numMirrorViolations;
    _lastMirrorViolation = "turn " + std::to_string(_kernel.turn) + ": " + what;
}

void MgGameContext::_checkMirror() {
    // Nothing is mirrored before the first deal.
    if (_badaks.size() != NumBadaks) return;
    ++_numMirrorChecks;
    const std::int64_t before = _numMirrorViolations;
    auto fail = [&](const std::string& what) {
        // One violation per check; the first line found names it.
        if (_numMirrorViolations == before) _mirrorViolation(what);
    };

    M::Mask placed = 0;
    auto place = [&](M::Mask cards, const char* where) {
        if ((placed & cards) != 0) fail(std::string("a card lies twice, again in ") + where);
        placed |= cards;
    };

    M::Mask floor = 0;
    for (int i = 0; i < NumBadaks; ++i) {
        const auto& list = _badaks[static_cast<std::size_t>(i)];
        const auto& pile = _kernel.badaks[static_cast<std::size_t>(i)];
        M::Mask mask = 0;
        if (!maskOf(list, mask) || !same(list, pile))
            fail("floor pile " + std::to_string(i) + " differs");
        if ((floor & mask) != 0) fail("a card lies on two floor piles");
        floor |= mask;
        const bool used = ((_kernel.usedPiles >> i) & 1) != 0;
        if (used != !list.empty()) fail("the piles in use differ at " + std::to_string(i));
    }
    if (floor != _kernel.floorMask) fail("the floor differs from its mask");
    for (int month = 0; month < 12; ++month) {
        int pile = -1;
        for (int i = 0; i < NumBadaks && pile < 0; ++i) {
            const auto& list = _badaks[static_cast<std::size_t>(i)];
            if (!list.empty() && list.front() < MgCardAttribs::NumMonthCards &&
                list.front() / 4 == month)
                pile = i;
        }
        if (pile != _kernel.monthPile[static_cast<std::size_t>(month)])
            fail("the pile of month " + std::to_string(month) + " differs");
    }
    place(floor, "the floor");

    for (int s = 0; s < 2; ++s) {
        const auto& seat = _kernel.seats[static_cast<std::size_t>(s)];
        const MgPlayer& player = _players[static_cast<std::size_t>(s)];
        const MgHand& hand = player.Hand();
        const std::string who = "seat " + std::to_string(s) + ": ";
        M::Mask mask = 0;
        if (!maskOf(hand.Hands, mask) || mask != seat.handMask || !same(hand.Hands, seat.hand))
            fail(who + "the hand differs");
        place(seat.handMask & M::DeckCards, "a hand");
        const std::pair<const std::vector<int>*, M::Mask> piles[] = {
            {&hand.Gwangs, seat.gwangs},
            {&hand.Mungs, seat.mungs},
            {&hand.Tees, seat.tees},
            {&hand.Pees, seat.pees},
        };
        for (const auto& [list, kernelMask] : piles) {
            if (!maskOf(*list, mask) || mask != kernelMask)
                fail(who + "a captured pile differs from its mask");
            place(kernelMask, "a captured pile");
        }
        if (!same(hand.Pees, seat.peeOrder)) fail(who + "the pee pile's order differs");
        if (!same(player.Bbucks(), seat.bbucks) || !same(player.Waves(), seat.waves))
            fail(who + "the stuck piles or shakes differ");
        for (int month = 0; month < 12; ++month)
            if (player.IsWaveConfirmed(month * 4) != (((seat.wavesConfirmed >> month) & 1) != 0))
                fail(who + "the shake answers differ");
        if (player.NumGoes() != seat.numGoes || player.NumBombs() != seat.numBombs ||
            player.LastGoScore() != seat.lastGoScore ||
            player.Mung2PeeConfirmed() != seat.mung2PeeConfirmed ||
            player.IsChongtongFinished() != seat.chongtongFinished)
            fail(who + "the counts differ");
        if (player.Displays().Bits() != seat.displays ||
            player.Displayed().Bits() != seat.displayed)
            fail(who + "the announcements differ");
        const MgKernelScore& k = seat.score;
        if (player.NumGwangs() != k.numGwangs || player.NumMungs() != k.numMungs ||
            player.NumTees() != k.numTees || player.NumPees() != k.numPees ||
            player.BasicScore() != k.basicScore || player.Score() != k.score ||
            player.FinalScore() != k.finalScore || player.FactorGo() != k.factorGo ||
            player.FactorWave() != k.factorWave || player.FactorBomb() != k.factorBomb ||
            player.FactorMung() != k.factorMung || player.MungDouble() != k.mungDouble)
            fail(who + "the score differs");
    }
    for (int p = _kernel.deckTop; p < static_cast<int>(_cards.size()); ++p) {
        const int card = _cards[static_cast<std::size_t>(p)];
        if (card != _kernel.deck[p]) fail("the deck differs");
        place(M::Bit(card), "the deck");
    }
    if (_kernel.gameStarted && placed != M::DeckCards)
        fail("the cards in play are not the whole deck");

    M::Mask takes = 0;
    if (!maskOf(_currentTakes, takes) || takes != _kernel.takesMask ||
        !same(_currentTakes, _kernel.currentTakes))
        fail("the turn's takes differ");
    if (!same(_currentSelects, _kernel.currentSelects)) fail("the turn's choices differ");
}
