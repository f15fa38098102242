#pragma once

#include "platform/MgFont.h"

// The faces of the table's texts. Every text is NanumGothic (found through fontconfig, with
// Noto Sans CJK standing in where it is missing); amounts set their digits heavier than their
// Korean unit words so that a glance reads the number.
struct MgSceneFonts {
    static MgFont Text() { return MgFont::Regular(); }
    static MgFont Title() { return MgFont::Bold(); }
    // The two fonts of MgUiNumberText: number runs and word runs.
    static MgFont Numbers() { return MgFont::Bold(); }
    static MgFont Words() { return MgFont::Regular(); }
};
