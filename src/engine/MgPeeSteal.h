#pragma once

#include "engine/MgCardMasks.h"

// Which of a victim's captured pees a seat takes when it is owed `num` pees: the most recent
// cards are at the end of the pile. Positions are written to `positions` (anything with
// clear() and push_back(int)); `pees` is any list of card indexes with size() and [].
namespace MgPeeSteal {

inline int Value(int card) {
    const MgCardMasks::Mask bit = MgCardMasks::Bit(card);
    if ((MgCardMasks::TriplePee & bit) != 0) return 3;
    if ((MgCardMasks::DoublePee & bit) != 0) return 2;
    return 1;
}

template <typename Pees, typename Out>
void Positions(const Pees& pees, int num, Out& positions) {
    positions.clear();
    const int size = static_cast<int>(pees.size());
    if (size == 0) return;
    const int lastFrom = size > 3 ? size - 3 : 0;
    // The last position of a value, before `before`, among the last three; -1 when none.
    auto lastOf = [&](int value, int before) {
        for (int p = before - 1; p >= lastFrom; --p)
            if (Value(pees[p]) == value) return p;
        return -1;
    };
    auto anywhere = [&](int value) {
        for (int p = 0; p < size; ++p)
            if (Value(pees[p]) == value) return true;
        return false;
    };
    if (num == 1) {
        if (const int one = lastOf(1, size); one >= 0) {
            positions.push_back(one);
            return;
        }
        if (!anywhere(1)) {
            for (int p = size - 1; p >= 0; --p) {
                if (Value(pees[p]) == 2) {
                    positions.push_back(p);
                    return;
                }
            }
        }
    } else if (num == 2) {
        if (const int two = lastOf(2, size); two >= 0) {
            positions.push_back(two);
            return;
        }
        if (const int one = lastOf(1, size); one >= 0) {
            if (const int earlier = lastOf(1, one); earlier >= 0) {
                positions.push_back(one);
                positions.push_back(earlier);
                return;
            }
        }
    } else if (num == 3) {
        if (const int three = lastOf(3, size); three >= 0) {
            positions.push_back(three);
            return;
        }
        const int two = lastOf(2, size), one = lastOf(1, size);
        if (two >= 0 && one >= 0) {
            positions.push_back(two);
            positions.push_back(one);
            return;
        }
    }
    // Fall back: the most recent cards until the debt is paid or the pile runs out.
    int sum = 0;
    for (int p = size - 1; p >= 0 && sum < num; --p) {
        positions.push_back(p);
        sum += Value(pees[p]);
    }
}

}  // namespace MgPeeSteal
