#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

// Finds the font files that draw the game's Korean texts. NanumGothic is the game's face; where
// it is missing, the Korean face of Noto Sans CJK stands in. Noto ships as a collection holding
// several faces in one file, so a found font is a file and the index of the face inside it.
// On a desktop with neither, any face that has Hangul serves.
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

    // The game's face for a weight, searched in the game's order of preference, then any face
    // with Hangul; nullopt when no face has Hangul. The answer is looked up once per weight and
    // then remembered. Where the game's own faces are missing, the first lookup says once on
    // standard error what the texts are drawn in, or that they cannot be shown.
    static std::optional<Face> Find(Weights weight);

    // Any installed face that draws Hangul, in the weight nearest the one asked.
    static std::optional<Face> FindHangul(Weights weight);

    // The first of the families (fontconfig names) that is installed in this weight or, failing
    // that weight, in any weight. A family only counts when fontconfig names it as asked, not the
    // nearest substitute it would offer instead.
    static std::optional<Face> FindFamily(std::span<const std::string_view> families,
                                          Weights weight);

    // The Latin face for a weight (Noto Sans, else DejaVu Sans), which draws the English texts;
    // nullopt when neither is installed, and the game's own face draws them. Looked up once.
    static std::optional<Face> FindLatin(Weights weight);
    static std::span<const std::string_view> LatinFamilies();

    // The families Find() tries, in order.
    static std::span<const std::string_view> PreferredFamilies();
};
