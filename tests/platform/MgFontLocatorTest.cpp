/*
 * Checks that MgFontLocator finds the font file for a weight: the preferred family first, a later
 * name of a given list next, and nothing when no listed family is installed. The expected fonts
 * come from system packages, so the tests that need them skip where the files are absent. For the
 * font collection, the face found is also held against the names fontconfig reads from the file.
 */
#include "platform/MgFontLocator.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <string>
#include <string_view>

namespace {

using Weights = MgFontLocator::Weights;

bool installed(const char* path) {
    return access(path, R_OK) == 0;
}

// The family names stored in the face itself, read by fontconfig from the file, so a wrong face
// index of a collection shows as the wrong face (JP instead of KR).
std::string familiesInFile(const MgFontLocator::Face& face) {
    // The query needs this place to report the number of faces in the file; the value is not used.
    int count = 0;
    FcPattern* pattern = FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(face.path.c_str()),
                                         face.faceIndex, nullptr, &count);
    // An unreadable file or a wrong index ends as an empty string, in which no family name can be
    // found.
    if (!pattern) return {};
    std::string names;
    // The text belongs to the pattern, so each name is copied before the pattern is destroyed.
    FcChar8* name = nullptr;
    // A face can carry several family names, and the loop ends at the first index without one. The
    // semicolon closes each name, so a search for "Noto Sans CJK KR;" does not match a longer name
    // that merely starts the same.
    for (int i = 0; FcPatternGetString(pattern, FC_FAMILY, i, &name) == FcResultMatch; ++i)
        names += std::string(reinterpret_cast<const char*>(name)) + ";";
    FcPatternDestroy(pattern);
    return names;
}

constexpr const char* kNanumRegular = "/usr/share/fonts/truetype/nanum/NanumGothic.ttf";
constexpr const char* kNanumBold = "/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf";
constexpr const char* kNotoRegular = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
constexpr const char* kNotoBold = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";

TEST(MgFontLocator, PrefersNanumGothicInBothWeights) {
    if (!installed(kNanumRegular) || !installed(kNanumBold))
        GTEST_SKIP() << "fonts-nanum is not installed";
    struct Case {
        Weights weight;
        const char* path;
    };
    for (const Case& c : {Case{Weights::Regular, kNanumRegular}, Case{Weights::Bold, kNanumBold}}) {
        const auto face = MgFontLocator::Find(c.weight);
        ASSERT_TRUE(face.has_value());
        EXPECT_EQ(face->path, c.path);
        EXPECT_EQ(face->faceIndex, 0);
        EXPECT_EQ(face->family, "NanumGothic");
        EXPECT_FALSE(face->needsSyntheticBold);
    }
}

TEST(MgFontLocator, FallsBackToTheKoreanFaceOfTheNotoCollection) {
    struct Case {
        Weights weight;
        const char* path;
    };
    for (const Case& c : {Case{Weights::Regular, kNotoRegular}, Case{Weights::Bold, kNotoBold}}) {
        if (!installed(c.path)) GTEST_SKIP() << "fonts-noto-cjk is not installed";
        // The first name exists nowhere, so a hit shows that the search goes on to the next name
        // of the list.
        const std::array<std::string_view, 2> families = {"No Such Family Anywhere",
                                                          "Noto Sans CJK KR"};
        const auto face = MgFontLocator::FindFamily(families, c.weight);
        ASSERT_TRUE(face.has_value());
        EXPECT_EQ(face->path, c.path);
        // The path cannot tell the faces apart, as the languages of the collection share one file.
        // The index and the names stored at that index can.
        EXPECT_GT(face->faceIndex, 0) << "the KR face is not the first of the collection";
        EXPECT_NE(familiesInFile(*face).find("Noto Sans CJK KR;"), std::string::npos)
            << familiesInFile(*face);
        EXPECT_EQ(face->family, "Noto Sans CJK KR");
    }
}

TEST(MgFontLocator, AnAbsentFamilyIsNotReplacedByASubstitute) {
    const std::array<std::string_view, 2> families = {"No Such Family Anywhere",
                                                      "Another Missing Face"};
    // Ordinary fontconfig matching offers the nearest font for an unknown name, so the locator has
    // to notice that the family differs and return nothing. An empty list has no match either.
    EXPECT_FALSE(MgFontLocator::FindFamily(families, Weights::Regular).has_value());
    EXPECT_FALSE(MgFontLocator::FindFamily({}, Weights::Bold).has_value());
}

}  // namespace
