#pragma once

#include <array>
#include <cstdint>
#include <vector>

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
        switch (_capturedPile[index]) {
            case Pile::Gwang:
                return Gwangs.push_back(index);
            case Pile::Mung:
                return Mungs.push_back(index);
            case Pile::Tee:
                return Tees.push_back(index);
            case Pile::Pee:
                return Pees.push_back(index);
            case Pile::None:
                return;
        }
    }
    void RemoveFromHand(int index);
    void RemoveFromHand(const std::vector<int>& cards);

    int Index() const { return _index; }

private:
    enum class Pile : std::uint8_t { None, Gwang, Mung, Tee, Pee };
    // The captured pile of each card index, from the card table; capturing runs several times
    // a turn and should not ask the table four questions each time.
    static const std::array<Pile, 64> _capturedPile;
    static std::array<Pile, 64> _makeCapturedPiles();

    void sortIfUser();

    int _index;
};
