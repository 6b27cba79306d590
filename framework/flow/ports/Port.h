#pragma once

#include "framework/core/values/Side.h"

#include <any>
#include <cstdint>
#include <string>
#include <vector>

namespace Korvane::Nodes {

class Node;

/// The argument array of a push: every receiver of one push sees the same array.
using Arguments = std::vector<std::any>;

/// One connection point of a node. A port is a field of its node, bound to it from the node's birth,
/// and is compared by identity. Only the ID matters to a running graph; the name, the direction
/// flags and the side describe the port to people (the graph editor, the log) and are never checked.
class Port {
public:
    /// Direction flags of a port.
    enum class Info : std::int32_t {
        Input = 1,
        Output = 2,
        DoubleSide = 3,
        MultipleConnection = 4,
    };

    /// A port of the node with its number, unique within the node.
    Port(Node& node, std::int32_t id, std::string name, Info info, Utilities::Side side = Utilities::Side::Null);
    Port(const Port&) = delete;
    Port& operator=(const Port&) = delete;

    /// The node that owns the port.
    Node& node() const { return *owner; }
    /// The port's number within its node.
    std::int32_t ID() const { return id; }
    /// The port's display name ("Trigger").
    const std::string& name() const { return portName; }
    /// The port's direction flags.
    Info info() const { return flags; }
    /// The side of the node the editor draws the port on.
    Utilities::Side side() const { return editorSide; }

private:
    // The port is a member of its node, so this back reference lives exactly as long as the port.
    Node* owner;
    std::int32_t id;
    std::string portName;
    Info flags;
    Utilities::Side editorSide;
};

/// The union of two sets of port flags.
constexpr Port::Info operator|(Port::Info a, Port::Info b) {
    return static_cast<Port::Info>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

} // namespace Korvane::Nodes
