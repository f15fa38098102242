#include "engine/MgHand.h"

MgHand::MgHand(int index) : _index(index) {
    // Room for a whole game, so that dealing and capturing never allocate after the first deal.
    Gwangs.reserve(8);
    Mungs.reserve(12);
    Tees.reserve(12);
    Pees.reserve(40);
    Hands.reserve(16);
}
