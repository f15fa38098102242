/*
 * Checks the three settings, their exact saved text and how a record is loaded. A missing member
 * takes its default rather than the value held before, and a member of the wrong type or range
 * makes Load return false with all the defaults in place.
 */
#include "progress/MgOption.h"

#include <gtest/gtest.h>

#include "progress/MgJsonObject.h"

namespace {

bool loadText(MgOption& option, const char* text) {
    const auto json = MgJsonObject::Parse(text);
    EXPECT_TRUE(json.has_value()) << text;
    return json && option.Load(*json);
}

TEST(MgOption, TheDefaultsAndTheirText) {
    {
        MgOption option;
        EXPECT_EQ(MgOption::Instance, &option);
        EXPECT_EQ(option.Save(), R"({"sfx":true,"voice":true,"speed":1})");
        option.Sfx = false;
        option.Speed = 2;
        EXPECT_EQ(option.Save(), R"({"sfx":false,"voice":true,"speed":2})");
        option.SetDefault();
        EXPECT_EQ(option.Save(), R"({"sfx":true,"voice":true,"speed":1})");
    }
    EXPECT_EQ(MgOption::Instance, nullptr);
}

TEST(MgOption, LoadReadsEachMemberWithItsDefault) {
    MgOption option;
    ASSERT_TRUE(loadText(option, R"({"speed":0,"voice":false,"sfx":false})"));
    EXPECT_FALSE(option.Sfx);
    EXPECT_FALSE(option.Voice);
    EXPECT_EQ(option.Speed, 0);
    // The first load left Sfx false and Speed 0; a record without them brings back true and 1.
    ASSERT_TRUE(loadText(option, R"({"voice":false})"));
    EXPECT_TRUE(option.Sfx);
    EXPECT_FALSE(option.Voice);
    EXPECT_EQ(option.Speed, 1);
}

TEST(MgOption, ARecordItCannotUseGivesTheDefaults) {
    // Speed stops at 2, so 3 is refused. In the last record the valid sfx of false is dropped
    // along with the oversized speed.
    for (const char* text :
         {R"({"sfx":1})", R"({"voice":"false"})", R"({"speed":3})", R"({"speed":-1})",
          R"({"speed":1.5})", R"({"speed":true})", R"({"sfx":false,"speed":99999999999})"}) {
        MgOption option;
        option.Voice = false;
        EXPECT_FALSE(loadText(option, text)) << text;
        EXPECT_EQ(option.Save(), R"({"sfx":true,"voice":true,"speed":1})") << text;
    }
}

}  // namespace
