#include "platform/MgCatalogue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

using Languages = MgCatalogue::Languages;

// Sets the desktop's language variables for one case and puts back what was there.
class Environment {
public:
    Environment() {
        for (int i = 0; i < 4; ++i) {
            const char* value = std::getenv(kNames[i]);
            _saved[i] = value ? std::optional<std::string>(value) : std::nullopt;
            unsetenv(kNames[i]);
        }
    }
    ~Environment() {
        for (int i = 0; i < 4; ++i) {
            if (_saved[i])
                setenv(kNames[i], _saved[i]->c_str(), 1);
            else
                unsetenv(kNames[i]);
        }
        MgCatalogue::Choose(Languages::Korean);
    }
    static void Set(const char* name, const char* value) { setenv(name, value, 1); }

private:
    static constexpr const char* kNames[4] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::optional<std::string> _saved[4];
};

TEST(MgCatalogueTest, TheDesktopsLanguageIsReadAsGettextReadsIt) {
    struct Case {
        const char* language;
        const char* all;
        const char* messages;
        const char* lang;
        Languages expected;
    };
    const Case cases[] = {
        {nullptr, nullptr, nullptr, nullptr, Languages::Korean},
        {nullptr, nullptr, nullptr, "C.UTF-8", Languages::Korean},
        {nullptr, nullptr, nullptr, "en_GB.UTF-8", Languages::English},
        {nullptr, nullptr, nullptr, "ko_KR.UTF-8", Languages::Korean},
        {nullptr, nullptr, nullptr, "fr_FR.UTF-8", Languages::Korean},
        // LC_ALL outweighs LC_MESSAGES, which outweighs LANG.
        {nullptr, "en_US.UTF-8", "ko_KR.UTF-8", "ko_KR.UTF-8", Languages::English},
        {nullptr, nullptr, "ko_KR.UTF-8", "en_US.UTF-8", Languages::Korean},
        // LANGUAGE's list outweighs the locale; its first language the game has wins.
        {"en", nullptr, nullptr, "ko_KR.UTF-8", Languages::English},
        {"fr:de:en_GB:ko", nullptr, nullptr, "ko_KR.UTF-8", Languages::English},
        {"fr:ko:en", nullptr, nullptr, "en_US.UTF-8", Languages::Korean},
        // A list of languages the game lacks leaves the locale to decide.
        {"fr:de", nullptr, nullptr, "en_US.UTF-8", Languages::English},
        {"", nullptr, nullptr, "en_US.UTF-8", Languages::English},
    };
    for (const Case& c : cases) {
        Environment environment;
        if (c.language) Environment::Set("LANGUAGE", c.language);
        if (c.all) Environment::Set("LC_ALL", c.all);
        if (c.messages) Environment::Set("LC_MESSAGES", c.messages);
        if (c.lang) Environment::Set("LANG", c.lang);
        EXPECT_EQ(MgCatalogue::FromEnvironment(), c.expected)
            << (c.language ? c.language : "-") << " / " << (c.all ? c.all : "-") << " / "
            << (c.messages ? c.messages : "-") << " / " << (c.lang ? c.lang : "-");
    }
}

TEST(MgCatalogueTest, KoreanHandsTheSourceBackUntouched) {
    Environment environment;
    ASSERT_TRUE(MgCatalogue::Choose(Languages::Korean));
    const std::string_view source = "확인";
    EXPECT_EQ(MgCatalogue::Lookup(source).data(), source.data());
    EXPECT_EQ(MgCatalogue::LookupPlural("{0}판", "{0}판", 2), "{0}판");
}

TEST(MgCatalogueTest, EnglishIsReadFromTheBuildTreesCatalogue) {
    Environment environment;
    // The desktop's own variables do not lead the lookups astray once a language is chosen.
    Environment::Set("LANGUAGE", "ko");
    Environment::Set("LC_ALL", "C");
    const std::uint64_t before = MgCatalogue::Revision();
    ASSERT_TRUE(MgCatalogue::Choose(Languages::English));
    EXPECT_EQ(MgCatalogue::Current(), Languages::English);
    EXPECT_GT(MgCatalogue::Revision(), before);
    EXPECT_FALSE(MgCatalogue::Directory().empty());
    EXPECT_EQ(MgCatalogue::Lookup("확인"), "OK");
    EXPECT_EQ(MgCatalogue::Lookup("지금 스톱하면 {0}냥"), "Stop now for {0} nyang");
    // A text the catalogue lacks is shown as written rather than not at all.
    EXPECT_EQ(MgCatalogue::Lookup("목록에 없는 말"), "목록에 없는 말");
    EXPECT_EQ(MgCatalogue::Lookup(""), "");
    // A text that is not terminated where the view ends is looked up by the view alone.
    const std::string_view inside = std::string_view("확인합니다").substr(0, 6);
    EXPECT_EQ(MgCatalogue::Lookup(inside), "OK");

    ASSERT_TRUE(MgCatalogue::Choose(Languages::Korean));
    EXPECT_EQ(MgCatalogue::Lookup("확인"), "확인");
}

TEST(MgCatalogueTest, TheRulesLinesAmountsAndContextsReadInTheChosenLanguage) {
    Environment environment;
    struct Case {
        std::int64_t amount;
        const char* korean;
        const char* english;
    };
    const Case amounts[] = {
        {0, "0", "0"},
        {999, "999", "999"},
        {1000, "1000", "1,000"},
        {12000, "1만2000", "12,000"},
        {120000000, "1억2000만", "120,000,000"},
        {1000000000000000000, "1000000조", "1,000,000,000,000,000,000"},
        {-5, "", ""},
    };
    ASSERT_TRUE(MgCatalogue::Choose(Languages::Korean));
    for (const Case& c : amounts)
        EXPECT_EQ(MgCatalogue::Amount(c.amount), c.korean) << c.amount;
    EXPECT_EQ(MgCatalogue::LookupLine("광+3"), "광+3");
    EXPECT_EQ(MgCatalogue::Lookup("alarm", "청단"), "청단");
    EXPECT_EQ(MgCatalogue::LookupJoined("한끗 / 암행어사", " / "), "한끗 / 암행어사");

    ASSERT_TRUE(MgCatalogue::Choose(Languages::English));
    for (const Case& c : amounts)
        EXPECT_EQ(MgCatalogue::Amount(c.amount), c.english) << c.amount;
    // A line the rules built: its own entry, else its label's and the number.
    EXPECT_EQ(MgCatalogue::LookupLine("피박x2"), "Peebak x2");
    EXPECT_EQ(MgCatalogue::LookupLine("광+3"), "Gwang +3");
    EXPECT_EQ(MgCatalogue::LookupLine("큰판x4"), "Big game x4");
    EXPECT_EQ(MgCatalogue::LookupLine("없는말+3"), "없는말+3");
    // A word with a context of its own, and the same word without one.
    EXPECT_EQ(MgCatalogue::Lookup("alarm", "청단"), "Blue");
    EXPECT_EQ(MgCatalogue::Lookup("청단"), "Cheongdan");
    EXPECT_EQ(MgCatalogue::Lookup("", "청단"), "Cheongdan");
    EXPECT_EQ(MgCatalogue::Lookup("alarm", "확인"), "확인");
    // A duel hand and its special, joined by the rules: each part in English.
    EXPECT_EQ(MgCatalogue::LookupJoined("한끗 / 암행어사", " / "), "1 Kkeut / Amhaeng-eosa");
    EXPECT_EQ(MgCatalogue::LookupJoined("장땡", " / "), "Jang Ddaeng (10s)");
}

// A count picks its form by the catalogue's rule: one game, two games, no games; Korean has one
// form, and a text without plural forms reads as itself.
TEST(MgCatalogueTest, ACountPicksItsFormByTheCataloguesRule) {
    const MgCatalogue::Entry games = "{0}판";
    ASSERT_TRUE(MgCatalogue::Choose(Languages::Korean));
    for (const std::uint64_t n : {0u, 1u, 2u})
        EXPECT_EQ(games.ForCount(n), "{0}판") << n;
    ASSERT_TRUE(MgCatalogue::Choose(Languages::English));
    EXPECT_EQ(games.ForCount(1), "{0} game");
    EXPECT_EQ(games.ForCount(2), "{0} games");
    EXPECT_EQ(games.ForCount(0), "{0} games");
    EXPECT_EQ(games.ForCount(1000001), "{0} games");
    EXPECT_EQ(MgCatalogue::Entry("확인").ForCount(2), "OK");
    EXPECT_EQ(MgCatalogue::Entry("없는말").ForCount(1), "없는말");
}

}  // namespace
