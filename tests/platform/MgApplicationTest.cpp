/*
 * Checks which links may leave the application and that its identifier equals the build's package
 * id. The check is first tried alone on a table of links, then through OpenUrl with a recording
 * opener in place of a real one, so the log shows what got past it. The opener is set by a static
 * call and outlives a test unless it is taken out again.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

#include "MgBuildConfig.h"
#include "platform/MgApplication.h"

namespace {

TEST(Application, OnlyPlainWebLinksAndSoftwareCentrePagesAreOpened) {
    struct Case {
        const char* url;
        bool openable;
    };
    // A dash is fine inside an appstream id, as in Game_2-x, but not as its first character.
    const Case cases[] = {
        {"https://play.google.com/store/apps/details?id=com.matgo.game", true},
        {"http://example.org/a", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--help", false},
        {"-https://example.org", false},
        {"appstream://com.matgo.game", true},
        {"appstream://org.example.Game_2-x", true},
        {"appstream://", false},
        {"appstream://-h", false},
        {"appstream://../etc/passwd", false},
        {"appstream://com.matgo.game?x=1", false},
        {"appstream://com.matgo game", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MgApplication::IsOpenableUrl(c.url), c.openable) << c.url;
}

// A free function cannot capture, so its log lives out here and has to be cleared before use.
std::vector<std::string> opened;
bool recordOpened(const std::string& url) {
    opened.push_back(url);
    return url.find("fail") == std::string::npos;
}

TEST(Application, OpenUrlHandsTheOpenerOnlyTheLinksThatPassTheCheck) {
    opened.clear();
    MgApplication::SetUrlOpener(&recordOpened);
    // Shell characters are no ground for refusal and must arrive unchanged.
    EXPECT_TRUE(MgApplication::OpenUrl("https://example.org/?q=$HOME;rm&x=`id`"));
    EXPECT_TRUE(MgApplication::OpenUrl("appstream://com.matgo.game"));
    EXPECT_FALSE(MgApplication::OpenUrl("file:///etc/passwd"));
    EXPECT_FALSE(MgApplication::OpenUrl("https://example.org/a b"));
    // An opener's failure is the caller's answer.
    EXPECT_FALSE(MgApplication::OpenUrl("https://example.org/fail"));
    // Five calls leave three entries: the two refused links never reached the opener, the failing
    // one did.
    EXPECT_EQ(opened,
              (std::vector<std::string>{"https://example.org/?q=$HOME;rm&x=`id`",
                                        "appstream://com.matgo.game", "https://example.org/fail"}));
    // Without a desktop (no backend set an opener) nothing opens.
    MgApplication::SetUrlOpener(nullptr);
    EXPECT_FALSE(MgApplication::OpenUrl("https://example.org"));
    // Still three, so the recorder was really detached.
    EXPECT_EQ(opened.size(), 3u);
}

TEST(Application, IdentifierIsTheBuildSetting) {
    EXPECT_EQ(MgApplication::Identifier(), MgBuildConfig::PackageId);
}

}  // namespace
