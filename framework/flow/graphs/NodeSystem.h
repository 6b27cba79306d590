#pragma once

#include "framework/core/values/Pair.h"
#include "framework/flow/nodes/Node.h"
#include "framework/flow/ports/Port.h"
#include "framework/serialization/text/ISerializable.h"

#include <cstdint>
#include <memory>
#include <typeindex>
#include <vector>

namespace Korvane::Nodes {

/// An undirected connection between two ports. Each end keeps its port's node alive, so a connection
/// never outlives the ports it joins.
using Connection = Utilities::Pair<std::shared_ptr<const Port>>;

/// A graph of nodes and the connections between their ports, read from and written to the key/value
/// text format as "nodes" and "connections". The graph runs nothing itself: the graph kinds derived
/// from it start their nodes. A graph lives in a std::shared_ptr, through which its nodes reach it.
class NodeSystem : public Serialization::ISerializable, public std::enable_shared_from_this<NodeSystem> {
public:
    NodeSystem() = default;
    NodeSystem(const NodeSystem&) = delete;
    NodeSystem& operator=(const NodeSystem&) = delete;

    /// The nodes, in file order.
    std::vector<std::shared_ptr<Node>> nodes;
    /// The connections, in file order: pushes and pulls serve them in this order.
    std::vector<Connection> connections;

    /// The node base classes the editor offers for this kind of graph: Node. Reading ignores them.
    virtual std::vector<std::type_index> GetSupportedNodeTypes() const;
    /// Writes "nodes" (typed blocks in list order) and then "connections" (one text per connection).
    void Serialize(Serialization::Writer& writer) const override;
    /// Replaces the nodes and connections with those of the text. A connection whose text does not
    /// read is logged and dropped; one whose node or port is missing is dropped; the rest stands.
    void Deserialize(const Serialization::Reader& reader) override;

    /// The first node in list order with that ID, or none.
    std::shared_ptr<Node> FindNode(std::int32_t id) const;

private:
    void ReadConnection(std::string_view text);
};

} // namespace Korvane::Nodes
