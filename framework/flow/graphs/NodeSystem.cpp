/*
 * Saves and restores a graph's nodes and the connections between their ports. A connection is
 * stored as pairs of node ID and port ID, so reading restores the nodes first and then resolves
 * each text against them. Each node also receives a reference back to the graph, through which it
 * later reaches the connection list.
 */
#include "framework/flow/graphs/NodeSystem.h"

#include "engine/platform/Debug.h"
#include "framework/flow/graphs/ConnectionText.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"

#include <string>

namespace Korvane::Nodes {

std::vector<std::type_index> NodeSystem::GetSupportedNodeTypes() const { return {std::type_index(typeid(Node))}; }

void NodeSystem::Serialize(Serialization::Writer& writer) const {
    writer.Write("nodes", nodes);
    std::vector<std::string> texts;
    texts.reserve(connections.size());
    for (const Connection& connection : connections) {
        // Both ends are dereferenced below for their IDs, so a connection lacking one is left out
        // of the text.
        if (!connection.a || !connection.b) continue;
        texts.push_back(ConnectionText::Write(
            {{connection.a->node().ID, connection.a->ID()}, {connection.b->node().ID, connection.b->ID()}}));
    }
    writer.Write("connections", texts);
}

void NodeSystem::Deserialize(const Serialization::Reader& reader) {
    // Weak, because the graph already owns its nodes: a strong reference back would form a cycle
    // that keeps both alive.
    const std::weak_ptr<NodeSystem> self = weak_from_this();
    if (self.expired())
        Engine::Debug::LogError("A node graph was read outside a std::shared_ptr: its nodes cannot reach each other");
    nodes.clear();
    for (const std::shared_ptr<Node>& node : reader.ReadCollection<std::shared_ptr<Node>>("nodes")) {
        if (!node) continue;
        node->system(self);
        nodes.push_back(node);
    }
    connections.clear();
    for (const std::string& text : reader.ReadCollection<std::string>("connections")) ReadConnection(text);
}

// When two nodes share an ID, the earlier one receives every connection that names it.
std::shared_ptr<Node> NodeSystem::FindNode(std::int32_t id) const {
    for (const std::shared_ptr<Node>& node : nodes)
        if (node->ID == id) return node;
    return nullptr;
}

void NodeSystem::ReadConnection(std::string_view text) {
    std::string error;
    const auto ends = ConnectionText::Read(text, error);
    if (!ends) {
        // One damaged text costs only its own connection.
        Engine::Debug::LogError("The node graph drops the connection \"" + std::string(text) + "\": " + error);
        return;
    }
    const std::shared_ptr<Node> nodeA = FindNode(ends->a.X());
    const std::shared_ptr<Node> nodeB = FindNode(ends->b.X());
    const Port* portA = nodeA ? nodeA->GetPortByID(ends->a.Y()) : nullptr;
    const Port* portB = nodeB ? nodeB->GetPortByID(ends->b.Y()) : nullptr;
    // An unknown node leaves its port null too, so this one test covers a missing node and a
    // missing port; neither is logged.
    if (!portA || !portB) return;
    // Each end shares ownership of its node, so the port it points into lives as long as the end.
    connections.push_back(
        Connection(std::shared_ptr<const Port>(nodeA, portA), std::shared_ptr<const Port>(nodeB, portB)));
}

} // namespace Korvane::Nodes
