#pragma once

#include <vector>

#include "scene/MgPicture.h"

// The table's pictures other than the cards: the blanket, the deck pile from thick to thin,
// card shadows, the hand-card hints, particles, score badges, digits and the counter icons.
// Sizes are in canvas units; `scale` is pixels per unit, so pictures stay sharp on dense screens.
class MgTableArt {
public:
    // The deck pile pictures: Deck(0) is the thickest, Deck(DeckLevels - 1) the thinnest.
    static constexpr int DeckLevels = 5;
    // The hint variants, one per PickInfo value 0..3.
    static constexpr int PickerVariants = 4;

    enum class IconTypes { Goes, Bbucks, Shakes };

    // The blanket the game is played on, width x height units. Its light and weave are soft,
    // so it is painted at no more than TableMaxScale pixels a unit and stretched: a full
    // screen at full density would cost start-up several times as much for no visible gain.
    static constexpr float TableMaxScale = 0.5f;
    static MgPicture Table(float width, float height, float scale);
    static MgPicture Deck(int level, float scale);
    // All DeckLevels pictures, thickest first, painting the back once.
    static std::vector<MgPicture> Decks(float scale);
    // The small shadow under a resting card and the large soft one under a lifted card; both a
    // little larger than a card and centred on it.
    static MgPicture Shadow(float scale);
    static MgPicture OverShadow(float scale);
    // The highlight over a hand card for a PickInfo value: 0 a match on the floor, 1 a match
    // of a month already captured (or a floor pile of three), 2 a possible bomb, 3 a possible
    // shake. Each is a frame a little larger than a card with its own colour and sign, centred
    // on the card: (110 + 2 PickerMargin) x (166 + 2 PickerMargin + 28) units.
    static MgPicture Picker(int variant, float scale);
    // A soft puff of dust and a spark of the trail; white, tinted by the particle system.
    static MgPicture Dust(float scale);
    static MgPicture Trail(float scale);
    // The score badge's background (white, tinted with the badge colour) and a digit 0..9
    // (white, tinted with the label colour).
    static MgPicture BadgeBack(float scale);
    static MgPicture Digit(int digit, float scale);
    static MgPicture Icon(IconTypes icon, float scale);
    // The bobbing marker over a sub-game floor card.
    static MgPicture SubGameMarker(float scale);

    static constexpr float ShadowMargin = 12.0f;
    static constexpr float PickerMargin = 8.0f;
    static constexpr float BadgeWidth = 40.0f;
    static constexpr float BadgeHeight = 30.0f;
    static constexpr float DigitWidth = 16.0f;
    static constexpr float DigitHeight = 24.0f;
    static constexpr float IconSize = 64.0f;
    // The counter's word ("고", "뻑", "흔들") in icon units, and the scale the HUD shows the icon
    // at: together legible (11 px) in a window 405 points wide.
    static constexpr float IconWordSize = 22.0f;
    static constexpr float IconShownScale = 1.4f;
};
