#pragma once

#include "framework/core/values/Int2.h"

#include <optional>
#include <string>
#include <string_view>

namespace Korvane::Nodes {

/// The text form of one connection: its two ends, each the coordinate "(node ID, port ID)", joined by
/// "-", as in "(1, 0)-(2, 0)". Read by a scanner that takes each coordinate whole, so a minus sign
/// inside a coordinate is never mistaken for the separator.
class ConnectionText {
public:
    /// The two ends of a connection text.
    struct Ends {
        Utilities::int2 a;
        Utilities::int2 b;
    };

    /// "(aNode, aPort)-(bNode, bPort)".
    static std::string Write(const Ends& ends);
    /// The two ends, or none with the reason in error. White space may stand around the ends and
    /// the "-"; anything else fails.
    static std::optional<Ends> Read(std::string_view text, std::string& error);
};

} // namespace Korvane::Nodes
