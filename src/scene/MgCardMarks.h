#pragma once

// What the card painter put on a card, so that callers (and tests) can tell the kind of card a
// picture shows without looking at it. Probe points are in card units (110 x 166) and lie on
// the mark's own colour, away from any writing drawn over it.
struct MgCardMarks {
    enum class RibbonTypes {
        None,
        RedWritten,  // the red ribbons with writing of months 1 to 3
        Blue,        // months 6, 9 and 10
        RedPlain,    // months 4, 5 and 7
        Rain,        // the month-12 ribbon, which belongs to no set
    };
    enum class FaceTypes { Month, Bonus, Skip, Back };

    struct Point {
        float x = -1.0f;
        float y = -1.0f;
    };

    // The colours of the marks, as 0xRRGGBB.
    static constexpr int BrightMarkColor = 0xd8221c;
    static constexpr int RedRibbonColor = 0xd62a26;
    static constexpr int BlueRibbonColor = 0x2451b0;
    static constexpr int DoublePeeColor = 0xf0b82a;
    static constexpr int BonusMarkColor = 0x1f8a55;
    static constexpr int BackColor = 0x8c1414;

    FaceTypes face = FaceTypes::Month;
    int month = 0;  // 1..12 for month cards, 0 otherwise
    bool bright = false;
    bool animal = false;
    RibbonTypes ribbon = RibbonTypes::None;
    bool doublePee = false;
    int bonusPees = 0;  // 2 or 3 on bonus cards

    Point brightProbe;
    Point ribbonProbe;
    Point doublePeeProbe;
    Point bonusProbe;
};
