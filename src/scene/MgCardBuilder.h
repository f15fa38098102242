#pragma once

#include <memory>

class MgCardTextures;
class MgNode;
class MgTexture;

// The card view's template: the card with its face and back, the small and the large shadow,
// the month number of the duel and the three flip clips, built once per card.
class MgCardBuilder {
public:
    // The names of the flip clips: from the deck (and for numbered cards), in a hand or a
    // captured pile, and the short one on the floor.
    static constexpr const char* OpenFromDeck = "openFromDeck";
    static constexpr const char* Open = "open";
    static constexpr const char* OpenFast = "openFast";
    static constexpr float OpenFromDeckLength = 0.2f;
    static constexpr float OpenLength = 0.2f;
    static constexpr float OpenFastLength = 0.1f;

    struct Pictures {
        MgCardTextures* cards = nullptr;
        std::shared_ptr<MgTexture> shadow;
        std::shared_ptr<MgTexture> overShadow;
        // The shadows' size in card units: a card plus a margin all round.
        float shadowWidth = 0.0f;
        float shadowHeight = 0.0f;
    };

    static std::unique_ptr<MgNode> Build(const Pictures& pictures);
};
