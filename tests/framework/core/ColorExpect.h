#pragma once

#include "engine/math/Color.h"

#include <gtest/gtest.h>

namespace ColorTesting {

/// Compares two colours channel by channel, each within a few float steps, so a failure names the channel.
inline void ExpectColor(Engine::Color actual, Engine::Color expected) {
    EXPECT_FLOAT_EQ(actual.r, expected.r);
    EXPECT_FLOAT_EQ(actual.g, expected.g);
    EXPECT_FLOAT_EQ(actual.b, expected.b);
    EXPECT_FLOAT_EQ(actual.a, expected.a);
}

} // namespace ColorTesting
