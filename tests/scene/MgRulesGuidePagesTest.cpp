/*
 * Builds the guide's pages twice, from the engine's figures and from an altered copy, and searches
 * the joined text for the sentences that quote them. Finding the altered numbers shows that the
 * text is not fixed.
 */
#include "scene/MgRulesGuidePages.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/MgRulesFigures.h"

namespace {

// Ends each title and line with a newline, so a search phrase cannot match across two lines.
std::string allText(const std::vector<MgUiRulesGuide::Page>& pages) {
    std::string text;
    for (const auto& page : pages) {
        text += page.title + "\n";
        for (const auto& line : page.lines)
            text += line + "\n";
    }
    return text;
}

// The guide is written from the figures: a threshold changed in the rules changes the guide,
// and no placeholder is left unfilled.
TEST(RulesGuidePages, TheGuideSaysWhatTheFiguresSay) {
    const MgRulesFigures engine = MgRulesFigures::FromEngine();
    const std::string shown = allText(MgRulesGuidePages::Build(engine));
    EXPECT_EQ(shown.find('{'), std::string::npos) << shown;
    EXPECT_NE(shown.find("피는 " + std::to_string(engine.peeFrom) + "장부터"), std::string::npos);

    MgRulesFigures planted = engine;
    // Set relative to the engine's value, so the planted figure differs from it whatever the rules
    // say.
    planted.peeFrom = engine.peeFrom + 1;
    planted.stopScore = engine.stopScore + 2;
    planted.jackpotNTimes = 9;
    const std::string changed = allText(MgRulesGuidePages::Build(planted));
    EXPECT_NE(changed, shown);
    EXPECT_NE(changed.find("피는 " + std::to_string(planted.peeFrom) + "장부터"),
              std::string::npos);
    EXPECT_NE(changed.find(std::to_string(planted.stopScore) + "점 이상"), std::string::npos);
    EXPECT_NE(changed.find("판돈이 9배"), std::string::npos);
}

}  // namespace
