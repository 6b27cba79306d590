/*
 * Builds a port by storing the address of its node, which is itself still under construction when
 * its port fields are initialised.
 */
#include "framework/flow/ports/Port.h"

#include <utility>

namespace Korvane::Nodes {

Port::Port(Node& node, std::int32_t id, std::string name, Info info, Utilities::Side side)
    : owner(&node), id(id), portName(std::move(name)), flags(info), editorSide(side) {}

} // namespace Korvane::Nodes
