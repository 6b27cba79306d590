/*
 * Checks the text form of a connection, two integer pairs joined by a minus, in both directions.
 * One test fixes the exact spelling that writing gives; the other runs a table of accepted texts
 * and a table of refused ones through reading. Accepted ends are also written again, so the two
 * directions are held to agree. No graph takes part: the ends are plain number pairs, and nothing
 * looks up whether they exist.
 */
#include "framework/flow/graphs/ConnectionText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Korvane::Nodes::ConnectionText;
using Korvane::Utilities::int2;

TEST(ConnectionTextTest, WritesBothEndsAsCoordinatesJoinedByAMinus) {
    EXPECT_EQ(ConnectionText::Write({{1, 0}, {2, 0}}), "(1, 0)-(2, 0)");
    EXPECT_EQ(ConnectionText::Write({{-1, 3}, {-20, -4}}), "(-1, 3)-(-20, -4)");
}

TEST(ConnectionTextTest, ReadsEachCoordinateWholeSoMinusSignsAreNotSeparators) {
    struct Case {
        const char* text;
        int2 a;
        int2 b;
    };
    // Blanks may follow the comma or surround the joining minus, but "(1 , 0)" below is refused
    // for the blank before its comma. The lowest value is spelled -2147483647 - 1 because the
    // literal 2147483648 does not fit a 32-bit int.
    const std::vector<Case> accepted{
        {"(1, 0)-(2, 0)", {1, 0}, {2, 0}},
        {"(1,0)-(2,0)", {1, 0}, {2, 0}},
        {"(-1, 1)-(2, 0)", {-1, 1}, {2, 0}},
        {"(3, -1)-(-12, -7)", {3, -1}, {-12, -7}},
        {" (1,\t0) - (2, 0) ", {1, 0}, {2, 0}},
        {"(2147483647, -2147483648)-(0, 0)", {2147483647, -2147483647 - 1}, {0, 0}},
    };
    for (const Case& test : accepted) {
        std::string error;
        const auto ends = ConnectionText::Read(test.text, error);
        // Stops the test here on a refusal, since the next lines dereference the result.
        ASSERT_TRUE(ends.has_value()) << test.text << ": " << error;
        EXPECT_EQ(ends->a, test.a) << test.text;
        EXPECT_EQ(ends->b, test.b) << test.text;
        // Compared with freshly written text and not with the input, because blanks are not kept:
        // "(1,0)-(2,0)" comes back as "(1, 0)-(2, 0)".
        EXPECT_EQ(ConnectionText::Write(*ends), ConnectionText::Write({test.a, test.b}));
    }

    const std::vector<std::string> refused{"",
                                           "(1, 0)",
                                           "(1, 0)-",
                                           "-(2, 0)",
                                           "(1, 0)(2, 0)",
                                           "(1, 0)-(2, x)",
                                           "(1 , 0)-(2, 0)",
                                           "1, 0-2, 0",
                                           "null-(2, 0)",
                                           "(1, 0)-null",
                                           "(1, 0)-(2, 0)-(3, 0)",
                                           "(1, 0)-(2, 0)x",
                                           "(--1, 0)-(2, 0)",
                                           "(2147483648, 0)-(2, 0)"};
    for (const std::string& text : refused) {
        std::string error;
        EXPECT_FALSE(ConnectionText::Read(text, error).has_value()) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    // A number out of range must be quoted in the error, so that the culprit can be found in a
    // long text.
    std::string overflow;
    ConnectionText::Read("(1, 0)-(2, 99999999999)", overflow);
    EXPECT_NE(overflow.find("99999999999"), std::string::npos) << overflow;
}

} // namespace
