#include "framework/flow/nodes/Node.h"

#include "engine/platform/Debug.h"
#include "framework/core/extensions/ExtensionString.h"
#include "framework/core/types/TypeRegistry.h"
#include "framework/flow/graphs/NodeSystem.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"

#include <stdexcept>
#include <string>
#include <typeindex>

namespace Korvane::Nodes {
namespace {

// Pushes and pulls run synchronously, so a graph whose nodes feed each other in a ring would recurse
// until the stack overflows. Nesting is counted per thread across every graph.
thread_local int pushDepth = 0;
// Set when the depth bound is hit; every enclosing push then stops serving its further connections,
// so unwinding does not start the ring again from each of them.
thread_local bool pushStopped = false;
thread_local int pullDepth = 0;

class PushScope {
public:
    explicit PushScope(const Port& port) {
        if (++pushDepth <= Node::MaxPushDepth || pushStopped) return;
        pushStopped = true;
        Engine::Debug::LogError("A node graph push is stopped: more than " + std::to_string(Node::MaxPushDepth) +
                                " pushes nested at port " + std::to_string(port.ID()) + " \"" + port.name() +
                                "\" of node " + std::to_string(port.node().ID) + " (a cycle of nodes?)");
    }
    PushScope(const PushScope&) = delete;
    PushScope& operator=(const PushScope&) = delete;
    ~PushScope() {
        if (--pushDepth == 0) pushStopped = false;
    }
    static bool Stopped() { return pushStopped; }
};

class PullScope {
public:
    PullScope() {
        if (++pullDepth <= Node::MaxPullDepth) return;
        --pullDepth;
        throw std::runtime_error("A node graph pull failed: more than " + std::to_string(Node::MaxPullDepth) +
                                 " pulls nested (a cycle of nodes?)");
    }
    PullScope(const PullScope&) = delete;
    PullScope& operator=(const PullScope&) = delete;
    ~PullScope() { --pullDepth; }
};

// A connection seen from one of its ports: that port and the port at the other end.
struct Ends {
    std::shared_ptr<const Port> source;
    std::shared_ptr<const Port> target;
};

// The ends of the connection as seen from the port, or none when the connection does not hold it. The
// port is compared by address only.
std::optional<Ends> EndsFrom(const Connection& connection, const Port* port) {
    if (!connection.a || !connection.b) return std::nullopt;
    if (connection.a.get() == port) return Ends{connection.a, connection.b};
    if (connection.b.get() == port) return Ends{connection.b, connection.a};
    return std::nullopt;
}

// Answers are mostly lazy, so the nested pulls of a ring happen while they are walked: each step of
// the walk is counted as a pull too.
Values Counted(Values values) {
    return Values([values] {
        auto walk = std::make_shared<std::optional<Values::iterator>>();
        return Values::Producer([values, walk]() -> std::optional<std::any> {
            const PullScope scope;
            if (!*walk)
                *walk = values.begin();
            else
                ++**walk;
            if (**walk == values.end()) return std::nullopt;
            return ***walk;
        });
    });
}

// The receiver's answer, asked for under the pull bound.
Answer Ask(const Ends& ends) {
    const PullScope scope;
    Answer answer = ends.target->node().OnPortPulled(*ends.source, *ends.target);
    if (!answer) return std::nullopt;
    return Counted(std::move(*answer));
}

} // namespace

std::string Node::IconName() const { return "Dot"; }

void Node::OnCreate() {}

std::string Node::GetTitle() const {
    const TypeInfo* type = TypeRegistry::Instance().Find(std::type_index(typeid(*this)));
    if (!type) return {};
    return Extensions::ExtensionString::NameFormat(type->Name(), "", "Node", true);
}

Extensions::ExtensionsIEnumerator::AnySequence Node::GetPorts() const { return {}; }

const Port* Node::GetPortByID(std::int32_t portID) const {
    for (const Port* port : CollectPorts())
        if (port->ID() == portID) return port;
    return nullptr;
}

void Node::OnPortPushed(const Port&, const Port&, const Arguments&) {}

Answer Node::OnPortPulled(const Port&, const Port&) { return std::nullopt; }

void Node::Serialize(Serialization::Writer& writer) const { writer.Write("ID", ID); }

void Node::Deserialize(const Serialization::Reader& reader) { reader.Read("ID", ID); }

std::vector<const Port*> Node::CollectPorts() const {
    return Extensions::ExtensionsIEnumerator::Collect<const Port*>(GetPorts()).ToVector();
}

void Node::Push(const Port& port, const Arguments& args) const {
    const std::shared_ptr<NodeSystem> holder = system();
    if (!holder) return;
    const PushScope scope(port);
    // By position, with each connection's ends copied: a receiver may change the list, never invalidate
    // the walk.
    for (std::size_t index = 0; index < holder->connections.size() && !PushScope::Stopped(); ++index) {
        const std::optional<Ends> ends = EndsFrom(holder->connections[index], &port);
        if (ends) ends->target->node().OnPortPushed(*ends->source, *ends->target, args);
    }
}

Answer Node::Pull(const Port& port) const {
    const std::shared_ptr<NodeSystem> holder = system();
    if (!holder) return std::nullopt;
    for (const Connection& connection : holder->connections)
        if (const std::optional<Ends> ends = EndsFrom(connection, &port)) return Ask(*ends);
    return std::nullopt;
}

Extensions::Sequence<Answer> Node::PullAll(const Port& port) const {
    // The walk holds the graph weakly and the port only by address: it dereferences a port only
    // through a connection of the graph, which keeps that port's node alive.
    return Extensions::Sequence<Answer>([holder = graph, address = &port] {
        return Extensions::Sequence<Answer>::Producer(
            [holder, address, index = std::size_t(0)]() mutable -> std::optional<Answer> {
                const std::shared_ptr<NodeSystem> graph = holder.lock();
                if (!graph) return std::nullopt;
                while (index < graph->connections.size())
                    if (const std::optional<Ends> ends = EndsFrom(graph->connections[index++], address))
                        return Ask(*ends);
                return std::nullopt;
            });
    });
}

bool Node::PullFirst(const Port& port, std::any& first) const {
    try {
        const Answer answer = Pull(port);
        if (!answer) return false;
        for (const std::any& value : *answer) {
            first = value;
            return true;
        }
        return false;
    } catch (...) {
        Engine::Debug::LogException(std::current_exception());
        return false;
    }
}

} // namespace Korvane::Nodes
