#include "framework/core/values/KRandom.h"
#include "framework/core/diagnostics/Log.h"

#include <gtest/gtest.h>

#include <bit>
#include <vector>

namespace {

using Korvane::Utilities::KRandom;

std::uint32_t Bits(float value) { return std::bit_cast<std::uint32_t>(value); }

TEST(KRandomTest, SeedOneGivesTheMinimalStandardSequence) {
    KRandom random(1);
    for (const std::int64_t expected : {16807LL, 282475249LL, 1622650073LL, 984943658LL, 1144108930LL})
        EXPECT_EQ(random.Next(), expected);
    EXPECT_EQ(random.last(), 1144108930);
    // Ten thousand steps from 1 end at the published check value of the minimal-standard stream.
    KRandom check(1);
    for (int i = 0; i < 10000; ++i) check.Next();
    EXPECT_EQ(check.last(), 1043618065);
}

TEST(KRandomTest, SeedsAndStates) {
    KRandom zero(0);
    EXPECT_EQ(zero.seed(), 1);
    EXPECT_EQ(zero.last(), 0);
    KRandom given(5, 9);
    EXPECT_EQ(given.seed(), 5);
    EXPECT_EQ(given.last(), 9);
    EXPECT_EQ(KRandom::GetNext(-5), -84035); // the remainder keeps the sign of a negative state
    EXPECT_EQ(KRandom::GetNext(2147483647), 0);
    // The product wraps in 64 bits before the remainder.
    const std::int64_t big = 0x7FFFFFFFFFFFFFFF;
    const auto wrapped = static_cast<std::int64_t>(static_cast<std::uint64_t>(big) * 16807u);
    EXPECT_EQ(KRandom::GetNext(big), wrapped % 2147483647);
    EXPECT_NE(KRandom::main(), nullptr);
    EXPECT_EQ(KRandom::main(), KRandom::main());
}

// What is only shown draws from its own stream, so a run that shows more leaves the rules' stream
// where a run that shows nothing leaves it.
TEST(KRandomTest, TheDisplayStreamLeavesTheMainOneAlone) {
    ASSERT_NE(KRandom::display(), nullptr);
    EXPECT_NE(KRandom::display(), KRandom::main());
    EXPECT_EQ(KRandom::display(), KRandom::display());
    const std::int64_t main = KRandom::main()->last();
    KRandom::display()->Range(0.0f, 1.0f);
    KRandom::display()->NewRandom();
    EXPECT_EQ(KRandom::main()->last(), main);
}

TEST(KRandomTest, KeyedDrawsLeaveTheStreamAlone) {
    KRandom first(123456789), second(123456789);
    second.Next();
    second.Next();
    const std::int64_t before = second.last();
    EXPECT_EQ(first.Next("abc"), 1429182138);
    EXPECT_EQ(second.Next("abc"), 1429182138);
    EXPECT_EQ(first.Next(""), 802893433); // the empty text is a key
    EXPECT_EQ(second.last(), before);
    EXPECT_EQ(first.last(), 123456789);
    EXPECT_EQ(KRandom(1).Next(std::string_view("a\0b", 3)), -340341750); // negative checksums give negative draws
    EXPECT_EQ(KRandom(1).Next(std::nullopt), 16807);                     // no key is a stream draw
    EXPECT_EQ(KRandom::GetCode("Chip"), 11038);
}

TEST(KRandomTest, UnitValueIsBitExact) {
    KRandom random(99);
    EXPECT_EQ(Bits(random.Value("x")), 0x3e7f83dbu);
    KRandom negative(1);
    EXPECT_GT(negative.Value(std::string_view("a\0b", 3)), 0.0f); // the absolute value of a negative draw
    KRandom top(1, 411174057); // the next draw is 2147483600, which rounds to the float 2^31
    EXPECT_EQ(top.Value(), 1.0f);
    EXPECT_EQ(top.last(), 2147483600);
}

TEST(KRandomTest, RangeDrawsAreBitExact) {
    KRandom integers(42), floats(42);
    const int expectedIntegers[] = {0, 5, 7, 2, 3, 1, 9, 5};
    const std::uint32_t expectedFloats[] = {0xc01fcb7eu, 0x402757a4u, 0x409573bfu, 0x3d89af60u,
                                            0x3f95870cu, 0xbf161210u, 0x40e07900u, 0x401fafc0u};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(integers.Range(0, 9), expectedIntegers[i]) << i;
        EXPECT_EQ(Bits(floats.Range(-2.5f, 7.25f)), expectedFloats[i]) << i;
    }
}

TEST(KRandomTest, RangeRules) {
    KRandom a(7), b(7);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(a.Range(5, 1), b.Range(1, 5));
    KRandom same(7);
    EXPECT_EQ(same.Range(3, 3), 3);
    EXPECT_EQ(same.last(), 7 * 16807); // a one-value range still draws
    EXPECT_EQ(same.Range(3.0f, 3.0f), 3.0f);
    KRandom signs(11);
    for (int i = 0; i < 100; ++i) {
        const int sign = signs.Sign();
        EXPECT_TRUE(sign == 1 || sign == -1);
    }
}

TEST(KRandomTest, IntegerRangeNeverLeavesItsBounds) {
    KRandom random(20240601);
    for (int i = 0; i < 1000000; ++i) {
        const int value = random.Range(-3, 3);
        ASSERT_GE(value, -3);
        ASSERT_LE(value, 3);
    }
    // Far from zero the float bounds round away from the integer ones; draws still stay inside.
    const struct {
        int min, max;
    } extremes[] = {{-2147483647 - 1, 2147483647}, {16777217, 16777219}, {2147483600, 2147483647}, {0, 0}};
    for (const auto& range : extremes) {
        for (int i = 0; i < 100000; ++i) {
            const int value = random.Range(range.min, range.max);
            ASSERT_GE(value, range.min);
            ASSERT_LE(value, range.max);
        }
    }
}

TEST(KRandomTest, IntegerRangeReachesBothEnds) {
    KRandom random(3);
    bool sawMin = false, sawMax = false;
    for (int i = 0; i < 10000; ++i) {
        const int value = random.Range(-2, 2);
        sawMin |= value == -2;
        sawMax |= value == 2;
    }
    EXPECT_TRUE(sawMin && sawMax);
}

TEST(KRandomTest, NewRandomAndSeed) {
    KRandom random(1);
    const auto child = random.NewRandom();
    EXPECT_EQ(child->seed(), 16807);
    EXPECT_EQ(child->last(), 16807);
    EXPECT_EQ(random.last(), 16807);
    const auto keyed = random.NewRandom("abc");
    EXPECT_EQ(keyed->seed(), KRandom(1).Next("abc"));
    EXPECT_EQ(random.last(), 16807);
    KRandom zeroDraw(2147483647, 0);
    const auto fromZero = zeroDraw.NewRandom();
    EXPECT_EQ(fromZero->seed(), 1);
    EXPECT_EQ(fromZero->last(), 0);
    EXPECT_EQ(KRandom(1).Seed(), 16807);
}

class CapturingLogger : public Korvane::KDebug::ILogger {
public:
    void OnLogMessage(const Korvane::KDebug::IMessage& message) override { messages.push_back(message.head()); }
    std::vector<std::string> messages;
};

TEST(KRandomTest, ZeroStateStaysZeroAndWarnsOnce) {
    Korvane::KDebug::Log::Reset();
    const auto logger = std::make_shared<CapturingLogger>();
    Korvane::KDebug::Log::AddLogger(logger);
    KRandom random(0);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(random.Next(), 0);
    EXPECT_EQ(random.Value(), 0.0f);
    EXPECT_EQ(random.Range(4, 9), 4);
    EXPECT_NE(random.Next("key"), 0); // keyed draws use the seed, which is 1
    ASSERT_EQ(logger->messages.size(), 1u);
    EXPECT_NE(logger->messages[0].find("state 0"), std::string::npos);
    KRandom(1).Next();
    EXPECT_EQ(logger->messages.size(), 1u);
    Korvane::KDebug::Log::Reset();
}

} // namespace
