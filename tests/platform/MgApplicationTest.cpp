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

TEST(Application, OpenUrlStartsTheOpenerWithTheLinkAsOneArgumentAndNoShell) {
    // The opener is a script that records its arguments; a shell would have expanded $HOME.
    const std::string dir = testing::TempDir();
    const std::string out = dir + "opened-" + std::to_string(getpid()) + ".txt";
    const std::string script = dir + "opener-" + std::to_string(getpid()) + ".sh";
    {
        std::ofstream s(script);
        s << "#!/bin/sh\nprintf '%s|%s\\n' \"$#\" \"$1\" > '" << out << "'\n";
    }
    ASSERT_EQ(chmod(script.c_str(), 0700), 0);
    MgApplication::SetUrlOpener(script);
    const std::string url = "https://example.org/?q=$HOME;rm&x=`id`";
    EXPECT_TRUE(MgApplication::OpenUrl(url));
    std::string line;
    for (int i = 0; i < 200 && line.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(out);
        std::getline(in, line);
    }
    EXPECT_EQ(line, "1|" + url);
    EXPECT_FALSE(MgApplication::OpenUrl("file:///etc/passwd"));
    MgApplication::SetUrlOpener("/nonexistent/opener");
    EXPECT_FALSE(MgApplication::OpenUrl("https://example.org"));
    MgApplication::SetUrlOpener("true");  // found through PATH
    EXPECT_TRUE(MgApplication::OpenUrl("https://example.org"));
    MgApplication::SetUrlOpener("no-such-opener-anywhere");
    EXPECT_FALSE(MgApplication::OpenUrl("https://example.org"));
    MgApplication::SetUrlOpener("xdg-open");
    std::remove(out.c_str());
    std::remove(script.c_str());
}

TEST(Application, IdentifierIsTheBuildSetting) {
    EXPECT_EQ(MgApplication::Identifier(), MgBuildConfig::PackageId);
}

}  // namespace
