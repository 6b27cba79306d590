/*
 * Granted keys are static state shared by the whole process, so the test resets them before and
 * after itself.
 */
#include "framework/core/guards/OnceAccess.h"

#include <gtest/gtest.h>

namespace {

using Korvane::Utilities::OnceAccess;

TEST(OnceAccessTest, AKeyIsGrantedOnceAndKeysAreCaseSensitive) {
    OnceAccess::Reset();
    EXPECT_TRUE(OnceAccess::GetAccess("Storage"));
    EXPECT_FALSE(OnceAccess::GetAccess("Storage"));
    EXPECT_TRUE(OnceAccess::GetAccess("storage"));
    OnceAccess::Reset();
}

} // namespace
