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
    sortIfUser();
}

void MgHand::Add(const std::vector<int>& v) {
    Hands.insert(Hands.end(), v.begin(), v.end());
    sortIfUser();
}

void MgHand::AddToGet(int index) {
    using T = MgCardAttribs::Types;
    const auto& attribs = *MgCardAttribs::Instance;
    if (attribs.HasAttrib(index, T::Gwang))
        Gwangs.push_back(index);
    else if (attribs.HasAttrib(index, T::Mung))
        Mungs.push_back(index);
    else if (attribs.HasAttrib(index, T::Tee))
        Tees.push_back(index);
    else if (attribs.HasAttrib(index, T::Pee))
        Pees.push_back(index);
}

void MgHand::RemoveFromHand(int index) {
    auto it = std::find(Hands.begin(), Hands.end(), index);
    if (it != Hands.end()) Hands.erase(it);
}

void MgHand::RemoveFromHand(const std::vector<int>& cards) {
    for (int card : cards)
        RemoveFromHand(card);
}

void MgHand::sortIfUser() {
    if (_index == 0) std::sort(Hands.begin(), Hands.end());
}
