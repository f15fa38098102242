#pragma once

#include <vector>

// A seat's cards as the views read them: the hand and the four captured piles, in arrival
// order, as the rules kernel last left them.
class MgHand {
public:
    std::vector<int> Gwangs;
    std::vector<int> Mungs;
    std::vector<int> Tees;
    std::vector<int> Pees;
    std::vector<int> Hands;

    explicit MgHand(int index);

    int Index() const { return _index; }

private:
    int _index;
};
