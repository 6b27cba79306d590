/*
 * Checks that a search finds a match anywhere in a UTF-8 text and hands out groups by name, and
 * that a malformed pattern is refused on construction.
 */
#include "engine/regex/Regex.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(RegexTest, NamedGroupsAreFoundAnywhereAndAbsentOnesAreNone) {
    const Engine::Regex pattern("go (?<arg0>\\d+)(?: (?<arg1>\\S+))?");
    const auto full = pattern.Search("please go 12 north now");
    ASSERT_TRUE(full);
    // The match ends before " now", since \S+ stops at a space.
    EXPECT_EQ(full->value, "go 12 north");
    EXPECT_EQ(full->Group("arg0"), "12");
    EXPECT_EQ(full->Group("arg1"), "north");
    const auto partial = pattern.Search("go 7");
    ASSERT_TRUE(partial);
    // "go 7" leaves the optional part unmatched; an unused group and an unknown name both give
    // nullopt.
    EXPECT_EQ(partial->Group("arg1"), std::nullopt);
    EXPECT_EQ(partial->Group("missing"), std::nullopt);
    EXPECT_FALSE(pattern.IsMatch("go north"));
    EXPECT_TRUE(Engine::Regex("ü (?<w>\\S+)").IsMatch("ü ß")) << "patterns and texts are UTF-8";
}

TEST(RegexTest, AMalformedPatternIsRefusedWithItsText) {
    try {
        Engine::Regex broken("ui (?<arg0>\\S+");
        FAIL() << "an unclosed group must be refused";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("ui (?<arg0>"), std::string::npos);
    }
}

} // namespace
