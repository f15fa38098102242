#include "platform/MgFontLocator.h"

#include <fontconfig/fontconfig.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

constexpr std::array<std::string_view, 4> kPreferredFamilies = {
    "NanumGothic", "Noto Sans CJK KR", "Noto Sans KR", "Noto Serif CJK KR"};

// Faces whose Latin letters sit well beside NanumGothic's, in its two weights.
constexpr std::array<std::string_view, 2> kLatinFamilies = {"Noto Sans", "DejaVu Sans"};

// Ties a pattern to FcPatternDestroy, so that the early returns in matchFamily release what was
// created.
struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

const FcChar8* asFc(const std::string& text) {
    return reinterpret_cast<const FcChar8*>(text.c_str());
}

// fontconfig always answers a match with its nearest font, which for an absent family is some
// other face (often without Hangul); only an answer that carries the asked family is a find.
bool namesFamily(FcPattern* match, const std::string& family) {
    // A face can carry several family names, so each index is tried until fontconfig reports no
    // further one.
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i)
        if (FcStrCmpIgnoreCase(name, asFc(family)) == 0) return true;
    return false;
}

std::optional<MgFontLocator::Face> matchFamily(const std::string& family,
                                               MgFontLocator::Weights weight) {
    PatternPtr pattern(FcPatternCreate());
    if (!pattern) return std::nullopt;
    FcPatternAddString(pattern.get(), FC_FAMILY, asFc(family));
    FcPatternAddInteger(
        pattern.get(), FC_WEIGHT,
        weight == MgFontLocator::Weights::Bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    // FcFontMatch expects a pattern that has been through both the configuration's and the default
    // substitutions.
    if (!FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern)) return std::nullopt;
    FcDefaultSubstitute(pattern.get());

    FcResult result = FcResultNoMatch;
    PatternPtr match(FcFontMatch(nullptr, pattern.get(), &result));
    if (!match || result != FcResultMatch || !namesFamily(match.get(), family)) return std::nullopt;

    // The string belongs to the match pattern, so Face copies it while `match` is still alive.
    FcChar8* file = nullptr;
    if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
    int index = 0;
    if (FcPatternGetInteger(match.get(), FC_INDEX, 0, &index) != FcResultMatch) index = 0;
    // Stays regular if the face states no weight, so a bold request is then emboldened; a demibold
    // or heavier face is used as it is.
    int foundWeight = FC_WEIGHT_REGULAR;
    FcPatternGetInteger(match.get(), FC_WEIGHT, 0, &foundWeight);
    MgFontLocator::Face face{
        reinterpret_cast<const char*>(file), index, family,
        weight == MgFontLocator::Weights::Bold && foundWeight < FC_WEIGHT_DEMIBOLD};
    // A stale fontconfig cache can still name a file that was removed since.
    if (access(face.path.c_str(), R_OK) != 0) return std::nullopt;
    return face;
}

// Letters every Korean text of the game uses, from the most and the least common syllables:
// a face that has them all draws Hangul.
constexpr std::array<FcChar32, 5> kHangulProbe = {0xAC00, 0xB9DE, 0xBA54, 0xB274, 0xD7A3};

struct FontSetDeleter {
    void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};
struct ObjectSetDeleter {
    void operator()(FcObjectSet* set) const { FcObjectSetDestroy(set); }
};
struct CharSetDeleter {
    void operator()(FcCharSet* set) const { FcCharSetDestroy(set); }
};

// Any installed scalable face with Hangul, for a desktop without the game's own faces: the
// family of the face that comes closest to the weight, sorted by name so the choice is stable.
std::optional<MgFontLocator::Face> matchHangul(MgFontLocator::Weights weight) {
    std::unique_ptr<FcCharSet, CharSetDeleter> letters(FcCharSetCreate());
    if (!letters) return std::nullopt;
    for (FcChar32 c : kHangulProbe)
        FcCharSetAddChar(letters.get(), c);
    PatternPtr pattern(FcPatternCreate());
    if (!pattern) return std::nullopt;
    FcPatternAddCharSet(pattern.get(), FC_CHARSET, letters.get());
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    std::unique_ptr<FcObjectSet, ObjectSetDeleter> objects(
        FcObjectSetBuild(FC_FAMILY, FC_WEIGHT, nullptr));
    std::unique_ptr<FcFontSet, FontSetDeleter> found(
        FcFontList(nullptr, pattern.get(), objects.get()));
    if (!found) return std::nullopt;
    const int wanted = weight == MgFontLocator::Weights::Bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR;
    std::string best;
    int bestDistance = 0;
    for (int i = 0; i < found->nfont; ++i) {
        FcChar8* family = nullptr;
        int w = FC_WEIGHT_REGULAR;
        if (FcPatternGetString(found->fonts[i], FC_FAMILY, 0, &family) != FcResultMatch) continue;
        FcPatternGetInteger(found->fonts[i], FC_WEIGHT, 0, &w);
        const std::string name = reinterpret_cast<const char*>(family);
        const int distance = std::abs(w - wanted);
        if (best.empty() || distance < bestDistance || (distance == bestDistance && name < best)) {
            best = name;
            bestDistance = distance;
        }
    }
    if (best.empty()) return std::nullopt;
    return matchFamily(best, weight);
}

// Said once, by whichever backend asks first: what the texts are drawn in when the game's own
// faces are missing.
void tellFallback(const std::optional<MgFontLocator::Face>& face) {
    static bool told = false;
    if (told) return;
    told = true;
    if (face)
        std::fprintf(stderr,
                     "matgo: NanumGothic is not installed; the texts are drawn in %s (install "
                     "fonts-nanum for the game's own face)\n",
                     face->family.c_str());
    else
        std::fprintf(stderr,
                     "matgo: no font with Korean letters is installed; the texts cannot be "
                     "shown (install fonts-nanum)\n");
}

std::optional<MgFontLocator::Face> findGameFace(MgFontLocator::Weights weight) {
    if (auto face = MgFontLocator::FindFamily(MgFontLocator::PreferredFamilies(), weight))
        return face;
    auto face = MgFontLocator::FindHangul(weight);
    tellFallback(face);
    return face;
}

}  // namespace

std::optional<MgFontLocator::Face> MgFontLocator::FindHangul(Weights weight) {
    if (!FcInit()) return std::nullopt;
    return matchHangul(weight);
}

std::optional<MgFontLocator::Face> MgFontLocator::FindFamily(
    std::span<const std::string_view> families, Weights weight) {
    if (!FcInit()) return std::nullopt;
    for (std::string_view family : families)
        if (auto face = matchFamily(std::string(family), weight)) return face;
    return std::nullopt;
}

std::optional<MgFontLocator::Face> MgFontLocator::Find(Weights weight) {
    static const std::optional<Face> regular = findGameFace(Weights::Regular);
    static const std::optional<Face> bold = findGameFace(Weights::Bold);
    return weight == Weights::Bold ? bold : regular;
}

std::optional<MgFontLocator::Face> MgFontLocator::FindLatin(Weights weight) {
    static const std::optional<Face> faces[2] = {FindFamily(kLatinFamilies, Weights::Regular),
                                                 FindFamily(kLatinFamilies, Weights::Bold)};
    return faces[weight == Weights::Bold ? 1 : 0];
}

std::span<const std::string_view> MgFontLocator::LatinFamilies() {
    return kLatinFamilies;
}

std::span<const std::string_view> MgFontLocator::PreferredFamilies() {
    return kPreferredFamilies;
}
