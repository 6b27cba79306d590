/*
 * Runs one table of values through the number formatter and compares the text exactly, then checks
 * the special values and an unknown format. The rows cover standard letters with a precision,
 * custom patterns and the empty format.
 */
#include "framework/core/extensions/TextFormat.h"
#include "framework/core/diagnostics/Exceptions.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Korvane::FormatException;
using Korvane::Extensions::TextFormat;

TEST(TextFormatTest, NumberFormats) {
    // Exact halves go away from zero: F0 turns 2.5 into 3 and -2.5 into -3, and F2 turns 0.125
    // into 0.13.
    const struct {
        const char* format;
        // Float rows are widened to double here, so 0.1f arrives as a value slightly off 0.1;
        // single tells the formatter to print it as 0.1 again.
        double value;
        // With an empty format, a third prints seven digits when this is set and sixteen when not;
        // R prints the float with eight.
        bool single;
        const char* expected;
    } cases[] = {
        {"0.00", 3.14159, true, "3.14"},
        {"0.00", 2.5, false, "2.50"},
        {"F2", 0.125, false, "0.13"},
        {"F0", 2.5, false, "3"},
        {"F0", -2.5, false, "-3"},
        {"F1", 0.25, false, "0.3"},
        {"F", 1, false, "1.00"},
        {"N0", 1234567, false, "1,234,567"},
        {"N2", -1234.5, false, "-1,234.50"},
        {"P1", 0.256, false, "25.6 %"},
        {"E2", 12345.678, false, "1.23E+004"},
        {"e3", 0.00012, false, "1.200e-004"},
        {"G3", 1234.5, false, "1.23E+03"},
        {"G", 0.1, false, "0.1"},
        {"G", 1e20, false, "1E+20"},
        {"", 0.1f, true, "0.1"},
        {"", 1.0 / 3.0, false, "0.3333333333333333"},
        {"", 1.0f / 3.0f, true, "0.3333333"},
        {"", 1e-7f, true, "1E-07"},
        {"", 1234567.0f, true, "1234567"},
        {"", 12345678.0f, true, "1.234568E+07"},
        {"#.##", 0.5, false, ".5"},
        {"00.#", 3.14, false, "03.1"},
        {"#,0", 1234567, false, "1,234,567"},
        {"0%", 0.256, false, "26%"},
        {"0.0#", 2, false, "2.0"},
        {"'x'0", 5, false, "x5"},
        {"0.00", -0.001, false, "0.00"},
        {"", -0.0f, true, "-0"},
        {"R", 1.0f / 3.0f, true, "0.33333334"},
        {"R", 1e-7f, true, "1E-07"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextFormat::FormatNumber(c.value, c.single, c.format), c.expected) << c.format << " " << c.value;
    // The precision of F2 has no effect on NaN.
    EXPECT_EQ(TextFormat::FormatNumber(std::numeric_limits<double>::quiet_NaN(), false, "F2"), "NaN");
    EXPECT_EQ(TextFormat::FormatNumber(-std::numeric_limits<double>::infinity(), true, ""), "-Infinity");
    EXPECT_THROW(TextFormat::FormatNumber(1, false, "Q"), FormatException);
}

} // namespace
