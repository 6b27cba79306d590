/*
 * Checks the text forms of grid coordinates, number ranges, seeded random generators and colour
 * ranges, each written and read back. The reading helper fills a value owned by the test, so a
 * test can preset it and see whether a bad text overwrote it. Failures differ by type: some are
 * logged by the serializer, some go to the engine log and some leave no message.
 */
#include "tests/framework/serialization/SerializationFixture.h"

#include "engine/platform/Debug.h"
#include "framework/core/colors/ColorRange.h"
#include "framework/core/values/FloatRange.h"
#include "framework/core/values/Int2.h"
#include "framework/core/values/IntRange.h"
#include "framework/core/values/KRandom.h"

namespace SerializationTest {
namespace {

using Korvane::Extensions::ColorRange;
using Korvane::Utilities::FloatRange;
using Korvane::Utilities::int2;
using Korvane::Utilities::IntRange;
using Korvane::Utilities::KRandom;

class UtilityPackerTest : public SerializationFixture {};

template <class T> std::string Written(const T& value) {
    const std::string text = Serializator::ToTextData(value);
    return text.size() >= 3 ? text.substr(2, text.size() - 3) : text;
}

// Returns the success flag and fills the caller's value. The scalar is pasted between quotes
// without escaping, so it must not hold a quote or a backslash.
template <class T> bool ReadBack(const std::string& scalar, T& value) {
    const Reader reader("{\"v\":\"" + scalar + "\"}");
    return reader.Read("v", value);
}

TEST_F(UtilityPackerTest, GridCoordinates) {
    EXPECT_EQ(Written(int2::Null), "null");
    EXPECT_EQ(Written(int2(3, -1)), "3x-1");
    int2 value;
    EXPECT_TRUE(ReadBack("3x-1", value));
    EXPECT_EQ(value, int2(3, -1));
    EXPECT_TRUE(ReadBack("null", value));
    EXPECT_TRUE(value.IsNull());
    for (const char* bad : {"NULL", "3", "axb"}) {
        log->messages.clear();
        // Starts from Null, so that (0, 0) afterwards proves the failed read replaced the value.
        // "NULL" fails because the word is case sensitive.
        value = int2::Null;
        EXPECT_FALSE(ReadBack(bad, value)) << bad;
        EXPECT_EQ(value, int2(0, 0)) << bad;
        EXPECT_FALSE(value.IsNull()) << bad;
        EXPECT_EQ(log->messages.size(), 1u) << bad;
    }
}

TEST_F(UtilityPackerTest, RangesUseTheirOwnTextForm) {
    EXPECT_EQ(Written(IntRange(2, 5)), "(2;5)");
    IntRange range;
    // Reading is looser than writing: it takes a comma as well as the written semicolon and puts
    // the bounds in order, so (5,2) becomes 2 to 5.
    EXPECT_TRUE(ReadBack("(5,2)", range));
    EXPECT_EQ(range.Min(), 2);
    EXPECT_EQ(range.Max(), 5);
    EXPECT_TRUE(ReadBack(Written(IntRange(-3, 4)), range));
    EXPECT_EQ(range.Min(), -3) << "a range with a negative bound reads back as itself";

    EXPECT_EQ(Written(FloatRange(0.5f, 1.25f)), "(0.5;1.25)");
    FloatRange floats;
    EXPECT_TRUE(ReadBack("(0.5;1.25)", floats));
    EXPECT_EQ(floats.min, 0.5f);
    EXPECT_EQ(floats.max, 1.25f);

    // The capture must exist before the read, which reports success here although the range falls
    // back to 0 and 0.
    Engine::LogCapture engineLog;
    range = IntRange(7, 8);
    EXPECT_TRUE(ReadBack("no range here", range));
    EXPECT_EQ(range.Min(), 0);
    EXPECT_EQ(range.Max(), 0);
    EXPECT_EQ(engineLog.Of(Engine::LogType::Exception).size(), 1u) << "the range packer writes to the engine log";
    EXPECT_TRUE(log->messages.empty());
}

TEST_F(UtilityPackerTest, SeededGenerators) {
    const KRandom fresh(5);
    EXPECT_EQ(Written(fresh), "5");
    KRandom moved(5);
    // One step makes the state differ from the seed alone, so the last number is written after a
    // dot.
    moved.Next();
    EXPECT_EQ(Written(moved), "5." + std::to_string(moved.last()));

    KRandom value(9);
    EXPECT_TRUE(ReadBack(Written(moved), value));
    EXPECT_EQ(value.seed(), 5);
    EXPECT_EQ(value.last(), moved.last());
    // A seed of 0 is read as 1, with no last number.
    EXPECT_TRUE(ReadBack("0", value));
    EXPECT_EQ(value.seed(), 1);
    EXPECT_EQ(value.last(), 0);

    EXPECT_FALSE(ReadBack("1.2.3", value));
    EXPECT_TRUE(log->messages.empty()) << "three parts fail without a log entry";
    EXPECT_FALSE(ReadBack("a.2", value));
    EXPECT_EQ(log->messages.size(), 1u);
}

TEST_F(UtilityPackerTest, ColourRanges) {
    const ColorRange range(Engine::Color(1, 0.5f, 0, 1), Engine::Color(0, 0, 0.2f, 0));
    EXPECT_EQ(Written(range), "255.128.0.255.0.0.51.0");
    ColorRange value;
    EXPECT_TRUE(ReadBack("255.0.51.255.0.0.0.0", value));
    EXPECT_EQ(value.start, Engine::Color(1, 0, 0.2f, 1));
    EXPECT_EQ(value.end, Engine::Color(0, 0, 0, 0));
    // Preset to a full range, so the zeros show that four parts instead of eight clear the value,
    // although the read reports success.
    value = range;
    EXPECT_TRUE(ReadBack("255.0.0.255", value));
    EXPECT_EQ(value.start, Engine::Color(0, 0, 0, 0));
    // Components that are multiples of 1/255 come back exactly; the 0.5 above would return as
    // 128/255.
    const ColorRange exact(Engine::Color(1, 51 / 255.0f, 0, 1), Engine::Color(0, 0, 2 / 255.0f, 0));
    EXPECT_TRUE(ReadBack(Written(exact), value));
    EXPECT_EQ(value.start, exact.start);
    EXPECT_EQ(value.end, exact.end);
    EXPECT_FALSE(ReadBack("a.0.0.0.0.0.0.0", value));
    EXPECT_EQ(log->messages.size(), 1u);
}

} // namespace
} // namespace SerializationTest
