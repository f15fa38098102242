/*
 * Checks that the store page address is built from the game's identifier and handed to the
 * installed opener.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MgBuildConfig.h"
#include "platform/MgApplication.h"
#include "services/MgStorePage.h"

namespace {

// At file scope because record is a plain function and can capture nothing.
std::vector<std::string> opened;

bool record(const std::string& url) {
    opened.push_back(url);
    return true;
}

TEST(StorePage, OpensTheGamesOwnPageThroughTheOpener) {
    EXPECT_EQ(MgStorePage::Url("https://store.example/apps?id={0}", "com.matgo.game"),
              "https://store.example/apps?id=com.matgo.game");
    opened.clear();
    MgStorePage::SetOpener(&record);
    EXPECT_TRUE(MgStorePage::Open());
    // Removed before the assertions, since a failing ASSERT leaves the test at once and would keep
    // record installed.
    MgStorePage::SetOpener(nullptr);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], MgStorePage::Url(MgBuildConfig::StoreUrl, MgApplication::Identifier()));
    // A desktop player rates the game in the software centre, on the game's own component.
    EXPECT_EQ(opened[0], std::string("appstream://") + MgApplication::Identifier());
}

}  // namespace
