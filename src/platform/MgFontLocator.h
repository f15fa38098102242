#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

// Finds the font files that draw the game's Korean texts. NanumGothic is the game's face; where
// it is missing, the Korean face of Noto Sans CJK stands in. Noto ships as a collection holding
// several faces in one file, so a found font is a file and the index of the face inside it.
class MgFontLocator {
public:
    enum class Weights { Regular, Bold };

    struct Face {
        std::string path;
        int faceIndex = 0;
        std::string family;
        // Bold was asked but the family has no bold face: the renderer emboldens the regular one.
        bool needsSyntheticBold = false;
    };

    // The game's face for a weight, searched in the game's order of preference; nullopt when no
    // Korean face is installed. The answer is looked up once per weight and then remembered.
    static std::optional<Face> Find(Weights weight);

    // The first of the families (fontconfig names) that is installed in this weight or, failing
    // that weight, in any weight. A family only counts when fontconfig names it as asked, not the
    // nearest substitute it would offer instead.
    static std::optional<Face> FindFamily(std::span<const std::string_view> families,
                                          Weights weight);

    // The families Find() tries, in order.
    static std::span<const std::string_view> PreferredFamilies();
};
