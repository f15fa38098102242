#include "engine/MgHand.h"

#include <algorithm>

#include "engine/MgCardAttribs.h"

MgHand::MgHand(int index) : _index(index) {
    // Room for a whole game, so that dealing and capturing never allocate after the first deal.
    Gwangs.reserve(8);
    Mungs.reserve(12);
    Tees.reserve(12);
    Pees.reserve(40);
    Hands.reserve(16);
}

void MgHand::Clear() {
    Gwangs.clear();
    Mungs.clear();
    Tees.clear();
    Pees.clear();
    Hands.clear();
}

void MgHand::Add(int v) {
    Hands.push_back(v);
    _sortIfUser();
}

void MgHand::Add(const std::vector<int>& v) {
    Hands.insert(Hands.end(), v.begin(), v.end());
    _sortIfUser();
}

void MgHand::RemoveFromHand(int index) {
    // A hand is a dozen cards at most: closing the gap by hand is cheaper than a memmove call.
    const std::size_t size = Hands.size();
    std::size_t i = 0;
    while (i < size && Hands[i] != index)
        ++i;
    if (i == size) return;
    for (; i + 1 < size; ++i)
        Hands[i] = Hands[i + 1];
    Hands.pop_back();
}

void MgHand::RemoveFromHand(const std::vector<int>& cards) {
    for (int card : cards)
        RemoveFromHand(card);
}

void MgHand::_sortIfUser() {
    if (_index != 0) return;
    // A hand of a dozen cards, nearly always sorted already: one insertion pass is cheaper than
    // a general sort, and equal card numbers cannot be told apart, so the order is the same.
    int* cards = Hands.data();
    const std::size_t size = Hands.size();
    for (std::size_t i = 1; i < size; ++i) {
        const int card = cards[i];
        std::size_t j = i;
        for (; j > 0 && cards[j - 1] > card; --j)
            cards[j] = cards[j - 1];
        cards[j] = card;
    }
}
