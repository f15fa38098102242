#pragma once

#include <string>

// A font as a text asks for it. An empty family is the game's own Korean face (NanumGothic,
// else Noto Sans CJK; see MgFontLocator); otherwise a family name as fontconfig knows it.
struct MgFont {
    enum class Weights { Regular, Bold };

    std::string family;
    Weights weight = Weights::Regular;

    static MgFont Regular() { return {}; }
    static MgFont Bold() { return {{}, Weights::Bold}; }
    bool operator==(const MgFont&) const = default;
};
