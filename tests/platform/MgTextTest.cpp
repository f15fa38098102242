/*
 * Checks how a text chooses the face it is drawn in and how it fits a maximum width, by wrapping
 * or by shrinking. Each test gets a new headless backend and runtime from the fixture, sets a
 * language, font or width, then compares the shown font, string and size with those that were set.
 * Line widths are measured through the current backend, so the helpers work only while a fixture
 * is alive.
 */
#include "platform/MgText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/MgBackend.h"
#include "platform/MgCatalogue.h"
#include "platform/MgFontLocator.h"
#include "platform/MgRuntime.h"
#include "platform/headless/MgHeadlessBackend.h"

namespace {

// Keeps empty pieces: "a\n" gives "a" and "", and a text without a break gives itself as one line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    lines.push_back(text.substr(start));
    return lines;
}

float Width(const MgText& text, const std::string& line, float size) {
    return MgBackend::Current()->MeasureText(line, text.Font(), size).width;
}

class Texts : public ::testing::Test {
protected:
    // Declared before the runtime that is built on it, so it is constructed first and destroyed
    // last.
    MgHeadlessBackend backend;
    MgRuntime runtime{backend};
};

TEST_F(Texts, EnglishIsDrawnInTheLatinFaceAndHangulInTheGamesOwn) {
    const auto shown = [](const char* words, MgFont font = MgFont::Regular()) {
        MgText text(words, 40.0f);
        text.SetFont(font);
        return text.ShownFont();
    };
    // Korean draws every text as it was set, whatever its letters.
    EXPECT_EQ(shown("Go? Stop?"), MgFont::Regular());
    EXPECT_EQ(shown("1,000 nyang", MgFont::Bold()), MgFont::Bold());

    // The language is chosen through a static call, not on a text, so the test sets Korean again
    // at its end.
    ASSERT_TRUE(MgCatalogue::Choose(MgCatalogue::Languages::English));
    const auto regular = MgFontLocator::FindLatin(MgFontLocator::Weights::Regular);
    const auto bold = MgFontLocator::FindLatin(MgFontLocator::Weights::Bold);
    // Which faces exist depends on the machine. Unless both weights are found, the text is
    // expected to keep the font it was set in.
    if (regular && bold) {
        EXPECT_EQ(shown("Go? Stop?"), (MgFont{regular->family, MgFont::Weights::Regular}));
        EXPECT_EQ(shown("← → turn pages · Esc"),
                  (MgFont{regular->family, MgFont::Weights::Regular}));
        EXPECT_EQ(shown("1,000 nyang", MgFont::Bold()),
                  (MgFont{bold->family, MgFont::Weights::Bold}));
    } else {
        EXPECT_EQ(shown("Go? Stop?"), MgFont::Regular());
    }
    // Hangul and the cards' hanja need the game's face, a text in it all.
    EXPECT_EQ(shown("한국어"), MgFont::Regular());
    EXPECT_EQ(shown("Korean 한국어", MgFont::Bold()), MgFont::Bold());
    EXPECT_EQ(shown("光"), MgFont::Regular());
    // A face asked by name is kept.
    const MgFont named{"DejaVu Serif", MgFont::Weights::Regular};
    EXPECT_EQ(shown("Go? Stop?", named), named);
    MgCatalogue::Choose(MgCatalogue::Languages::Korean);
}

TEST_F(Texts, WrappingBreaksBetweenWordsAndInsideAWordOnlyWhenItIsTooWideAlone) {
    const std::string words = "남은 판돈을 모두 걸고 한 번 더 도전하시겠습니까";
    MgText text(words + "\n" + "두배도전두배도전두배도전두배도전", 40.0f);
    // Half the widest line, so at least that line has to break.
    const float max = text.PreferredWidth() / 2.0f;
    text.SetMaxWidth(max, MgText::FitTypes::Wrap);
    EXPECT_EQ(text.ShownSize(), 40.0f);
    const std::vector<std::string> lines = Lines(text.ShownText());
    ASSERT_GT(lines.size(), 4u);
    std::string sentence, word;
    bool inWord = false;
    for (const std::string& line : lines) {
        EXPECT_LE(Width(text, line, 40.0f), max) << line;
        ASSERT_FALSE(line.empty());
        // A break inside a word falls between characters, never inside one's bytes.
        EXPECT_NE(static_cast<unsigned char>(line[0]) & 0xc0, 0x80) << line;
        // Stays true once the second paragraph begins, as its later pieces may start with another
        // syllable. Sentence pieces are rejoined with a space, word pieces with nothing.
        inWord = inWord || line.rfind("두배", 0) == 0;
        (inWord ? word : sentence) += (inWord || sentence.empty() ? "" : " ") + line;
    }
    EXPECT_EQ(sentence, words);  // the spaces the breaks took are the only loss
    EXPECT_EQ(word, "두배도전두배도전두배도전두배도전");
    EXPECT_GT(text.PreferredHeight(), 4 * MgText("가", 40.0f).PreferredHeight());
}

TEST_F(Texts, ShrinkingLowersTheSizeUntilTheWidestLineFits) {
    MgText text("짧은 줄\n이 줄이 가장 길어서 줄여야 합니다", 40.0f);
    const float natural = text.PreferredWidth();
    text.SetMaxWidth(natural / 2);
    // Half the width needs about half the size, 20 of 40; the bounds of 22 and 16 leave room for
    // rounding and uneven scaling.
    EXPECT_LT(text.ShownSize(), 40.0f * 0.55f);
    EXPECT_GT(text.ShownSize(), 40.0f * 0.4f);
    EXPECT_LE(text.PreferredWidth(), natural / 2);
    // Shrinking changes only the shown size; the string and the set size stay, so a wider limit
    // can bring back the full 40.
    EXPECT_EQ(text.ShownText(), text.Text());
    EXPECT_EQ(text.Size(), 40.0f);

    text.SetMaxWidth(natural * 2);  // room enough: nothing changes
    EXPECT_EQ(text.ShownSize(), 40.0f);
    EXPECT_FLOAT_EQ(text.PreferredWidth(), natural);
}

}  // namespace
