/*
 * Checks the flag helpers on combined sides: one shared bit is enough for an overlap, With keeps
 * the bits already set, and Without ignores a bit that was absent, here Bottom.
 */
#include "framework/core/extensions/ExtensionsOther.h"
#include "framework/core/values/Side.h"

#include <gtest/gtest.h>

namespace {

using Korvane::Extensions::ExtensionsOther;
using Korvane::Utilities::Side;

TEST(ExtensionsOtherTest, Flags) {
    const Side set = Side::Right | Side::Top;
    EXPECT_TRUE(ExtensionsOther::OverlapFlag(set, Side::Top | Side::Left));
    EXPECT_FALSE(ExtensionsOther::OverlapFlag(set, Side::Left));
    EXPECT_EQ(ExtensionsOther::With(set, Side::Left), Side::Right | Side::Top | Side::Left);
    EXPECT_EQ(ExtensionsOther::Without(set, Side::Top | Side::Bottom), Side::Right);
}

} // namespace
