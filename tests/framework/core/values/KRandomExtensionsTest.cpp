/*
 * Checks random picks from collections, key generation and draws over range values. The helpers
 * share one generator, so each test watches its state as well as the result: a plain pick advances
 * it, while keyed picks and empty input leave it alone. Seeds are fixed, which makes the expected
 * values repeatable.
 */
#include "framework/core/values/KRandomExtensions.h"

#include <gtest/gtest.h>

#include <bit>
#include <list>
#include <vector>

namespace {

using Korvane::Utilities::FloatRange;
using Korvane::Utilities::IntRange;
using Korvane::Utilities::KRandom;
using Korvane::Utilities::KRandomExtensions;
using Korvane::Utilities::KRandomExtensionsForEngine;

// Comparing bit patterns demands an exact match and tells 0 from -0, which == does not.
std::uint32_t Bits(float value) { return std::bit_cast<std::uint32_t>(value); }

TEST(KRandomTest, CollectionPicks) {
    const auto random = std::make_shared<KRandom>(42);
    const std::vector<int> values{10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    EXPECT_EQ(KRandomExtensions::GetRandom(values, random), 10); // Range(0, 9) from 42 draws 0
    // One pick costs one step: 42 * 16807 = 705894, still below the modulus 2147483647.
    EXPECT_EQ(random->last(), 42 * 16807);
    const std::int64_t before = random->last();
    const int keyed = KRandomExtensions::GetRandom(values, random, "colour");
    EXPECT_EQ(KRandomExtensions::GetRandom(values, random, "colour"), keyed);
    EXPECT_EQ(random->last(), before);
    EXPECT_EQ(KRandomExtensions::GetRandom(std::vector<int>{}, random), 0);
    EXPECT_EQ(random->last(), before); // an empty collection draws nothing

    std::list<std::string> bag{"a", "b", "c"};
    // The copy has to be taken before the grab; from the same state it foretells which element
    // will be removed.
    const auto copy = std::make_shared<KRandom>(*random);
    const std::string expected = KRandomExtensions::GetRandom(bag, copy);
    EXPECT_EQ(KRandomExtensions::GrabRandom(bag, random), expected);
    EXPECT_EQ(bag.size(), 2u);
    std::vector<int> empty;
    EXPECT_EQ(KRandomExtensions::GrabRandom(empty, random), 0);

    const std::int32_t list[] = {4, 5, 6};
    KRandom picker(42);
    EXPECT_EQ(picker.ValueRange(std::span<const std::int32_t>(list)), 4);
    EXPECT_EQ(picker.ValueRange(std::span<const std::int32_t>()), 0);
}

TEST(KRandomTest, GenerateKey) {
    const auto random = std::make_shared<KRandom>(3);
    EXPECT_EQ(KRandomExtensions::GenerateKey(random, 8), "ayqxLOic");
    const std::int64_t before = random->last();
    // A length of zero or less gives an empty key and draws nothing.
    EXPECT_EQ(KRandomExtensions::GenerateKey(random, 0), "");
    EXPECT_EQ(KRandomExtensions::GenerateKey(random, -2), "");
    EXPECT_EQ(random->last(), before);
}

TEST(KRandomTest, RangesOfContentData) {
    KRandom a(42), b(42);
    EXPECT_EQ(KRandomExtensionsForEngine::Range(a, IntRange(9, 0)), b.Range(0, 9));
    // Setting the fields directly gets past the ordering constructor, so Range itself has to sort
    // the bounds.
    FloatRange reversed;
    reversed.min = 7.25f;
    reversed.max = -2.5f;
    // Both generators have made one draw by now, so their states still match.
    EXPECT_EQ(Bits(KRandomExtensionsForEngine::Range(a, reversed)), Bits(b.Range(-2.5f, 7.25f)));
}

} // namespace
