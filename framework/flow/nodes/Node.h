#pragma once

#include "framework/core/extensions/ExtensionsIEnumerator.h"
#include "framework/core/extensions/Sequence.h"
#include "framework/flow/ports/Port.h"
#include "framework/serialization/text/ISerializable.h"

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Korvane::Nodes {

class NodeSystem;

/// The values a node answers to a pull, usually computed only when they are walked.
using Values = Extensions::Sequence<std::any>;
/// A node's answer to a pull: its values, or none when it has nothing to answer.
using Answer = std::optional<Values>;

/// The serializable base of every node of a graph. A node keeps its ports in fields, bound to itself
/// from birth, and talks to the nodes at the other ends of its ports' connections: a push sends a
/// signal with an argument array, a pull asks for values. Main thread only.
class Node : public Serialization::ISerializable {
public:
    /// Nested pushes deeper than this stop the whole push (a cycle of nodes would never end).
    static constexpr int MaxPushDepth = 256;
    /// Nested pulls deeper than this fail the whole pull (a cycle of value nodes would never end).
    static constexpr int MaxPullDepth = 256;

    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    /// The node's number within its graph ("ID"); never negative in an authored graph.
    std::int32_t ID = 0;

    /// The graph that holds the node, or none (not read into a graph, or the graph is gone).
    std::shared_ptr<NodeSystem> system() const { return graph.lock(); }
    /// Binds the node to the graph that holds it; the graph does this when it is read.
    void system(std::weak_ptr<NodeSystem> holder) { graph = std::move(holder); }

    /// The editor's icon name: "Dot".
    virtual std::string IconName() const;
    /// Called by the editor when it places a new node; the running game never calls it.
    virtual void OnCreate();
    /// The editor's title: the class name without a trailing "Node", spaced between words.
    virtual std::string GetTitle() const;
    /// The node's ports: items that are ports (const Port*) or nested sequences of items, flattened
    /// in order. A subclass gives its base's sequence as its first item, so base ports come first;
    /// the base's own sequence is empty.
    virtual Extensions::ExtensionsIEnumerator::AnySequence GetPorts() const = 0;
    /// The first port with that number, or none.
    virtual const Port* GetPortByID(std::int32_t portID) const;
    /// A push from sourcePort arrived at targetPort, one of this node's ports; nothing by default.
    virtual void OnPortPushed(const Port& sourcePort, const Port& targetPort, const Arguments& args);
    /// The answer to a pull from sourcePort that arrived at targetPort; none by default.
    virtual Answer OnPortPulled(const Port& sourcePort, const Port& targetPort);
    /// Writes "ID"; subclasses write their own keys after it.
    void Serialize(Serialization::Writer& writer) const override;
    /// Reads "ID" (unchanged when absent); subclasses read their own keys after it.
    void Deserialize(const Serialization::Reader& reader) override;

    /// The ports of GetPorts, flattened, in order.
    std::vector<const Port*> CollectPorts() const;
    /// Sends the arguments to the node at the other end of every connection of the port, in the
    /// graph's connection order, each receiver's whole chain before the next connection.
    void Push(const Port& port, const Arguments& args) const;
    /// The answer of the node at the other end of the port's first connection; none without one.
    Answer Pull(const Port& port) const;
    /// The answers of the nodes at the other ends of every connection of the port, in connection
    /// order, asked for one by one as the sequence is walked.
    Extensions::Sequence<Answer> PullAll(const Port& port) const;
    /// The first value of Pull when it is a T: true and the value, else false and the default of T.
    /// A failure while pulling is logged and gives false.
    template <class T> bool Pull(const Port& port, T& value) const {
        value = T{};
        std::any first;
        if (!PullFirst(port, first)) return false;
        const T* typed = std::any_cast<T>(&first);
        if (!typed) return false;
        value = *typed;
        return true;
    }

private:
    bool PullFirst(const Port& port, std::any& first) const;

    std::weak_ptr<NodeSystem> graph;
};

} // namespace Korvane::Nodes
