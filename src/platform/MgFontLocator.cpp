/*
 * Asks fontconfig for one family at a time and accepts an answer only if it carries that family's
 * name and its file is readable. FindFamily stops at the first family that passes, and Find runs
 * it over the preferred list and keeps the results.
 */
#include "platform/MgFontLocator.h"

#include <fontconfig/fontconfig.h>
#include <unistd.h>

#include <array>
#include <memory>

namespace {

constexpr std::array<std::string_view, 4> kPreferredFamilies = {
    "NanumGothic", "Noto Sans CJK KR", "Noto Sans KR", "Noto Serif CJK KR"};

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

}  // namespace

std::optional<MgFontLocator::Face> MgFontLocator::FindFamily(
    std::span<const std::string_view> families, Weights weight) {
    if (!FcInit()) return std::nullopt;
    for (std::string_view family : families)
        if (auto face = matchFamily(std::string(family), weight)) return face;
    return std::nullopt;
}

std::optional<MgFontLocator::Face> MgFontLocator::Find(Weights weight) {
    // Both weights are searched on the first call, whichever was asked. A failure is remembered
    // too, so a font installed later is not found until the program restarts.
    static const std::optional<Face> regular = FindFamily(PreferredFamilies(), Weights::Regular);
    static const std::optional<Face> bold = FindFamily(PreferredFamilies(), Weights::Bold);
    return weight == Weights::Bold ? bold : regular;
}

std::span<const std::string_view> MgFontLocator::PreferredFamilies() {
    return kPreferredFamilies;
}
