/*
 * Checks what MgJsonUtil reads from a parsed JSON object. A getter returns the member if its JSON
 * type fits and otherwise the caller's fallback or a built-in default, so a wrong type looks like
 * an absent member. The Try forms give an empty optional instead, and Has asks only for presence.
 */
#include "progress/MgJsonUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "progress/MgJsonObject.h"

namespace {

// When text does not parse, the test is marked as failed but goes on with an empty object, so no
// empty optional is dereferenced.
MgJsonObject parse(const std::string& text) {
    auto json = MgJsonObject::Parse(text);
    EXPECT_TRUE(json.has_value()) << text;
    return json ? std::move(*json) : MgJsonObject();
}

TEST(MgJsonObject, ParseAcceptsOnlyOneJsonObject) {
    for (const char* text : {"", " ", "[]", "1", "\"x\"", "null", "{", "{\"a\":1}x", "{'a':1}",
                             "{\"a\":1,}", "{\"a\":\"\xff\"}"})
        EXPECT_FALSE(MgJsonObject::Parse(text).has_value()) << text;
    EXPECT_TRUE(MgJsonObject::Parse("{}").has_value());
    EXPECT_TRUE(MgJsonObject::Parse(" {\"a\":[1,{\"b\":null}]}\n").has_value());
}

TEST(MgJsonUtil, AbsentMembersTakeTheDefaultOrTheFallback) {
    const auto json = parse("{}");
    EXPECT_FALSE(MgJsonUtil::GetString(json, "k").has_value());
    EXPECT_EQ(MgJsonUtil::GetString(json, "k", "d"), "d");
    // Without a fallback, integers give -1, floats NaN and booleans false.
    EXPECT_EQ(MgJsonUtil::GetLong(json, "k"), -1);
    EXPECT_EQ(MgJsonUtil::GetLong(json, "k", 5), 5);
    EXPECT_EQ(MgJsonUtil::GetInteger(json, "k"), -1);
    EXPECT_EQ(MgJsonUtil::GetInteger(json, "k", 6), 6);
    EXPECT_TRUE(std::isnan(MgJsonUtil::GetFloat(json, "k")));
    EXPECT_EQ(MgJsonUtil::GetFloat(json, "k", 1.5f), 1.5f);
    EXPECT_FALSE(MgJsonUtil::GetBool(json, "k"));
    EXPECT_TRUE(MgJsonUtil::GetBool(json, "k", true));
}

TEST(MgJsonUtil, PresentMembersOfTheirTypeAreRead) {
    const auto json =
        parse(R"({"s":"패","l":-9000000000,"u":9223372036854775807,"i":42,"f":2.5,"b":true})");
    EXPECT_EQ(MgJsonUtil::GetString(json, "s"), "패");
    EXPECT_EQ(MgJsonUtil::GetLong(json, "l"), -9000000000);
    EXPECT_EQ(MgJsonUtil::GetLong(json, "u"), 9223372036854775807);
    EXPECT_EQ(MgJsonUtil::GetInteger(json, "i"), 42);
    EXPECT_EQ(MgJsonUtil::GetFloat(json, "f"), 2.5f);
    EXPECT_EQ(MgJsonUtil::GetFloat(json, "i"), 42.0f);  // every number is a number
    EXPECT_TRUE(MgJsonUtil::GetBool(json, "b", false));
    // GetInteger keeps the low 32 bits of a wider integer.
    EXPECT_EQ(MgJsonUtil::GetInteger(json, "l"), static_cast<int>(-9000000000 % 4294967296));
}

TEST(MgJsonUtil, MembersOfAnotherTypeReadAsAbsent) {
    // big is 2^64 - 1, beyond a signed 64-bit integer, and 1.0 counts as a float although its
    // value is whole, so neither reads as an integer.
    const auto json = parse(
        R"({"s":"12","n":null,"f":1.0,"b":true,"a":[1],"o":{"x":1},"big":18446744073709551615})");
    for (const char* key : {"s", "n", "f", "b", "a", "o", "big"}) {
        EXPECT_EQ(MgJsonUtil::GetLong(json, key, 7), 7) << key;
        EXPECT_EQ(MgJsonUtil::GetInteger(json, key, 7), 7) << key;
    }
    for (const char* key : {"n", "f", "b", "a", "o"})
        EXPECT_EQ(MgJsonUtil::GetString(json, key, "d"), "d") << key;
    for (const char* key : {"s", "n", "f", "a", "o"})
        EXPECT_TRUE(MgJsonUtil::GetBool(json, key, true)) << key;
    for (const char* key : {"s", "n", "b", "a", "o"})
        EXPECT_EQ(MgJsonUtil::GetFloat(json, key, 3.0f), 3.0f) << key;
}

TEST(MgJsonUtil, TryIntegerRefusesWhatDoesNotFitThirtyTwoBits) {
    const auto json = parse(R"({"max":2147483647,"min":-2147483648,"over":2147483648,"x":"1"})");
    EXPECT_EQ(MgJsonUtil::TryInteger(json, "max"), 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so negating it would give a
    // wider type.
    EXPECT_EQ(MgJsonUtil::TryInteger(json, "min"), -2147483647 - 1);
    EXPECT_FALSE(MgJsonUtil::TryInteger(json, "over").has_value());
    // One past the largest int: TryInteger refuses it where GetInteger would cut it to 32 bits,
    // and a long still has room.
    EXPECT_EQ(MgJsonUtil::TryLong(json, "over"), 2147483648);
    EXPECT_FALSE(MgJsonUtil::TryLong(json, "x").has_value());
    EXPECT_TRUE(MgJsonUtil::Has(json, "x"));
    EXPECT_FALSE(MgJsonUtil::Has(json, "y"));
}

}  // namespace
