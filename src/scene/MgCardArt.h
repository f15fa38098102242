#pragma once

#include "scene/MgCardMarks.h"
#include "scene/MgPicture.h"

class MgPainter;

// The painter of the hwatu deck: the 48 month cards, the three bonus cards, the skip
// placeholders and the back, all drawn by code. Cards are 110 x 166 units at scale 1 with
// rounded corners; a picture is rendered at any scale so that it stays sharp on dense screens.
class MgCardArt {
public:
    static constexpr float Width = 110.0f;
    static constexpr float Height = 166.0f;
    static constexpr float CornerRadius = 9.0f;
    // The month numeral in the card's corner, in card units: legible (11 px) on a floor card
    // in a window 405 points wide.
    static constexpr float MonthNumeralSize = 27.0f;
    // Pass as the index to paint the back.
    static constexpr int Back = -1;

    struct Picture : MgPicture {
        MgCardMarks marks;
    };

    // The marks a card carries, from the card table alone (what Paint will draw).
    static MgCardMarks Describe(int index);

    // Paints card `index` (0..63, or Back) in card units at the canvas origin, under the
    // canvas's current transform, and returns the marks it drew.
    static MgCardMarks Paint(MgPainter& canvas, int index);

    // Renders one card into its own pixel buffer, ceil(110 x scale) by ceil(166 x scale).
    static Picture Render(int index, float scale);

    static int PixelWidth(float scale);
    static int PixelHeight(float scale);
};
