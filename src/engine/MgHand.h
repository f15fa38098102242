#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/MgCardMasks.h"

// A seat's cards: the hand and the four captured piles, in arrival order.
class MgHand {
public:
    std::vector<int> Gwangs;
    std::vector<int> Mungs;
    std::vector<int> Tees;
    std::vector<int> Pees;
    std::vector<int> Hands;

    explicit MgHand(int index);

    void Clear();
    // The user's hand stays sorted by card index; the computer's keeps arrival order, which
    // its choice of card depends on.
    void Add(int v);
    void Add(const std::vector<int>& v);
    // Puts a captured card on the first pile its kind names: bright, animal, ribbon, pee.
    // A skip placeholder goes nowhere.
    void AddToGet(int index) {
        const MgCardMasks::Mask bit = MgCardMasks::Bit(index);
        if ((MgCardMasks::ToGwangs & bit) != 0)
            Gwangs.push_back(index);
        else if ((MgCardMasks::ToMungs & bit) != 0)
            Mungs.push_back(index);
        else if ((MgCardMasks::ToTees & bit) != 0)
            Tees.push_back(index);
        else if ((MgCardMasks::ToPees & bit) != 0)
            Pees.push_back(index);
    }
    void RemoveFromHand(int index);
    void RemoveFromHand(const std::vector<int>& cards);

    int Index() const { return _index; }

private:
    void _sortIfUser();

    int _index;
};
