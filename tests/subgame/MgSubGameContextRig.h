#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/MgConst.h"
#include "subgame/MgSubGameContext.h"

// Deals a duel from a chosen deck order, apart from the duel's public operations.
class MgSubGameContextRig {
public:
    using Paytable = MgConst::SuddaPaytableTypes;

    // The computer gets com, the user my, the floor the four cards of floor.
    static void Deal(MgSubGameContext& duel, std::vector<int> com, int my, std::vector<int> floor,
                     std::int64_t bets) {
        std::vector<int> cards = com;
        cards.push_back(my);
        cards.insert(cards.end(), floor.begin(), floor.end());
        for (int i = 0; i < 40; ++i)
            if ((i & 2) == 0 && std::find(cards.begin(), cards.end(), i) == cards.end())
                cards.push_back(i);
        duel._begin(bets);
        duel._cards = cards;
        duel._deal();
    }
    static Paytable Rank(const std::vector<int>& hand) { return MgSubGameContext::_paytable(hand); }
    static Paytable Special(const std::vector<int>& hand) {
        return MgSubGameContext::_special(hand);
    }
    static const std::vector<int>& Deck(const MgSubGameContext& duel) { return duel._cards; }
};
