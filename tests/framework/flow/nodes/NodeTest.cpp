/*
 * Checks how nodes pass pushes and pulls along the connections of a graph. The graphs are read
 * from text, where a pair such as (1, 1)-(2, 0) joins port 1 of node 1 to port 0 of node 2. Relays
 * record a push at their input and hand it on from their output, while sources record an ask and
 * answer with their values. Both write to one trace, so its order shows the path that control
 * took. Further tests cover cycles, a graph that is gone and the ports of a node.
 */
#include "tests/framework/flow/FlowFixture.h"

#include "framework/flow/logic/AndBoleanNode.h"
#include "framework/flow/logic/IfNode.h"
#include "framework/flow/logic/LogNode.h"
#include "framework/flow/logic/OrBoleanNode.h"

namespace FlowTesting {
namespace {

class NodeTest : public FlowFixture {};

std::string RelayBlock(int id) { return NodeBlock("FlowTest.Relay", id); }
std::string SourceBlock(int id) { return NodeBlock("FlowTest.Source", id); }

TEST_F(NodeTest, PushServesConnectionsInListOrderEachChainWhole) {
    // 1 fans out to 2 and 3; 2 goes on to 4. The connection to 3 comes first in the file but names
    // its ends the other way round: a connection has no direction.
    const auto graph = Read(GraphText({RelayBlock(1), RelayBlock(2), RelayBlock(3), RelayBlock(4)},
                                      {"(1, 1)-(2, 0)", "(3, 0)-(1, 1)", "(2, 1)-(4, 0)"}));
    const auto first = At<Relay>(*graph, 0);
    const Arguments args{std::string("field")};
    first->Push(first->output, args);

    // The walk goes depth first: node 2 and the node 4 behind it are finished before node 3 is
    // served. Serving the direct neighbours first would give 2, 3, 4 instead.
    EXPECT_EQ(trace, (std::vector<std::string>{"2:0", "4:0", "3:0"}));
    // Every receiver sees the one array of the push and the port it came from.
    for (std::size_t index : {1u, 2u}) {
        const auto receiver = At<Relay>(*graph, index);
        ASSERT_EQ(receiver->received.size(), 1u);
        // Addresses are compared here, so a copy of the arguments made on the way would fail even
        // with equal contents.
        EXPECT_EQ(receiver->received[0], &args);
        EXPECT_EQ(receiver->sources[0], &first->output);
    }
    EXPECT_EQ(std::any_cast<std::string>(At<Relay>(*graph, 3)->lastArgs.at(0)), "field");
}

TEST_F(NodeTest, PushOnAnInputReachesWhatIsConnectedToIt) {
    const auto graph = Read(GraphText({RelayBlock(1), RelayBlock(2)}, {"(1, 1)-(2, 0)"}));
    const auto second = At<Relay>(*graph, 1);
    second->Push(second->input, {});
    EXPECT_EQ(trace, (std::vector<std::string>{"1:1"})) << "node 1 hears it at its output; nothing goes on";

    // A port without connections sends nothing, and neither does a node outside any graph.
    second->Push(second->output, {});
    Relay loose;
    loose.Push(loose.output, {});
    EXPECT_FALSE(loose.Pull(loose.output).has_value());
    EXPECT_EQ(trace.size(), 1u);
}

TEST_F(NodeTest, PullAsksTheFirstConnectionOnlyAndPullAllAsksEachInOrderWhenWalked) {
    const auto graph =
        Read(GraphText({RelayBlock(1), SourceBlock(2), SourceBlock(3)}, {"(1, 0)-(2, 0)", "(3, 0)-(1, 0)"}));
    const auto asker = At<Relay>(*graph, 0);
    const auto second = At<Source>(*graph, 1);
    second->values = {1, 2};
    At<Source>(*graph, 2)->values = {std::string("three")};

    const Answer answer = asker->Pull(asker->input);
    ASSERT_TRUE(answer.has_value());
    const auto values = answer->ToVector();
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(std::any_cast<int>(values[1]), 2);
    EXPECT_EQ(trace, (std::vector<std::string>{"ask 2"}));

    trace.clear();
    const auto all = asker->PullAll(asker->input);
    EXPECT_TRUE(trace.empty()) << "nothing is asked before the walk";
    std::vector<std::size_t> sizes;
    // The 99 marks a connection that answered none, so it cannot be confused with the size of an
    // empty answer, which is 0.
    for (const Answer& each : all) sizes.push_back(each ? each->ToVector().size() : 99);
    EXPECT_EQ(sizes, (std::vector<std::size_t>{2, 1}));
    EXPECT_EQ(trace, (std::vector<std::string>{"ask 2", "ask 3"}));
    // The first walk left two entries in the trace and this one adds two more. A result remembered
    // from the first walk would leave the count at 2.
    all.ToVector();
    EXPECT_EQ(trace.size(), 4u) << "every walk asks again";

    // A node without an answer of its own answers none.
    EXPECT_FALSE(second->Pull(second->output).has_value());
    // The connection to node 1 still yields an entry, one without a value. PullAll keeps a place
    // for a node that answers none instead of leaving it out.
    const auto answers = second->PullAll(second->output).ToVector();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].has_value());
}

TEST_F(NodeTest, AWalkThatOutlivesItsGraphEndsQuietly) {
    auto graph = Read(GraphText({RelayBlock(1), SourceBlock(2)}, {"(1, 0)-(2, 0)"}));
    const auto asker = At<Relay>(*graph, 0);
    const auto all = asker->PullAll(asker->input);
    // The asker keeps its node alive while the graph goes. The walk was prepared before this point
    // and looks up its connections only when walked, so it comes out empty, and the later push
    // finds nobody to serve.
    graph.reset();
    EXPECT_TRUE(all.ToVector().empty());
    asker->Push(asker->input, {});
    EXPECT_TRUE(trace.empty());
}

TEST_F(NodeTest, TypedPullTakesTheFirstValueWhenItIsOfTheType) {
    const auto graph =
        Read(GraphText({RelayBlock(1), SourceBlock(2), SourceBlock(3)}, {"(1, 0)-(2, 0)", "(1, 0)-(3, 0)"}));
    const auto asker = At<Relay>(*graph, 0);
    const auto source = At<Source>(*graph, 1);
    // This second source holds a valid float that must not be used: if a failed pull went on to
    // the next connection, the failing cases below would yield 2.5 instead of 0.
    At<Source>(*graph, 2)->values = {2.5f};

    struct Case {
        const char* name;
        std::vector<std::any> values;
        bool answersNone;
        bool broken;
        bool pulled;
        float value;
    };
    const std::vector<Case> cases{
        {"a float first", {1.5f, true}, false, false, true, 1.5f},
        {"a float after another value", {std::string("x"), 1.5f}, false, false, false, 0},
        {"a double is not a float", {1.5}, false, false, false, 0},
        {"an empty answer", {}, false, false, false, 0},
        {"no answer", {}, true, false, false, 0},
        {"a throwing source", {1.5f}, false, true, false, 0},
    };
    for (const Case& test : cases) {
        source->values = test.values;
        source->answersNone = test.answersNone;
        source->broken = test.broken;
        log.Clear();
        // Starting from 99 proves that a failed pull overwrites the variable with 0 and does not
        // just leave it alone.
        float value = 99;
        EXPECT_EQ(asker->Pull(asker->input, value), test.pulled) << test.name;
        EXPECT_EQ(value, test.value) << test.name << ": the default when nothing is pulled";
        EXPECT_EQ(log.Of(Engine::LogType::Exception).size(), test.broken ? 1u : 0u) << test.name;
        EXPECT_EQ(log.Contains(Engine::LogType::Exception, "the source is broken"), test.broken) << test.name;
    }
    float unconnected = 99;
    EXPECT_FALSE(asker->Pull(asker->output, unconnected));
    EXPECT_EQ(unconnected, 0);
}

TEST_F(NodeTest, APushCycleIsStoppedAndLoggedOnce) {
    // Node 1 feeds itself through two rings (via 2 and via 3): without a bound the pushes would nest for
    // ever, and resuming every ring on the way back out would multiply them.
    const auto graph = Read(GraphText({RelayBlock(1), RelayBlock(2), RelayBlock(3), RelayBlock(4)},
                                      {"(1, 1)-(2, 0)", "(1, 1)-(3, 0)", "(2, 1)-(1, 0)", "(3, 1)-(1, 0)"}));
    const auto first = At<Relay>(*graph, 0);
    first->Push(first->output, {});

    // One receiver for each push up to the bound: 2, 1, 2, 1, ...
    ASSERT_EQ(trace.size(), static_cast<std::size_t>(Node::MaxPushDepth));
    // The ring alternates between nodes 2 and 1, so even positions of the trace hold "2:0" and odd
    // ones "1:0". These two positions show that the pattern still holds deep into the nesting.
    EXPECT_EQ(trace[254], "2:0");
    EXPECT_EQ(trace[255], "1:0");
    const auto errors = log.Of(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("push is stopped"), std::string::npos) << errors[0];
    EXPECT_EQ(At<Relay>(*graph, 2)->received.size(), 0u) << "the stopped push serves no further connection";

    // The next push starts afresh.
    trace.clear();
    log.Clear();
    // Node 4 has no connections, so neither of its pushes may reach a relay.
    const auto last = At<Relay>(*graph, 3);
    last->Push(last->input, {});
    last->Push(last->output, {});
    EXPECT_TRUE(trace.empty());
    // Keeps the two connections from node 1 to nodes 2 and 3 and drops the two leading back to it,
    // which opens both rings. The push below then reaches 2 and 3 without an error, so the stopped
    // push has left no depth behind.
    graph->connections.erase(graph->connections.begin() + 2, graph->connections.end());
    first->Push(first->output, {});
    EXPECT_EQ(trace, (std::vector<std::string>{"2:0", "3:0"}));
    EXPECT_TRUE(log.Of(Engine::LogType::Error).empty());
}

TEST_F(NodeTest, APullCycleFailsTheTypedPullWithALoggedError) {
    // Two And nodes answer each other's pulls; the If node asks one of them.
    const auto graph =
        Read(GraphText({NodeBlock("Korvane.Nodes.AndBoleanNode", 1), NodeBlock("Korvane.Nodes.OrBoleanNode", 2),
                        NodeBlock("Korvane.Nodes.IfNode", 3), RelayBlock(4)},
                       {"(1, 0)-(2, 1)", "(2, 0)-(1, 1)", "(3, 1)-(1, 1)", "(3, 2)-(4, 0)"}));
    // Nodes 1 and 2 each take the other's answer as their input, so neither can arrive at a value.
    // The If node's pull turns this into one logged exception and leaves the condition unset, and
    // relay 4 on its True port hears nothing.
    const auto branch = At<IfNode>(*graph, 2);
    branch->OnPortPushed(branch->triggerPort, branch->triggerPort, {});

    EXPECT_TRUE(trace.empty());
    EXPECT_FALSE(branch->condition.has_value());
    const auto exceptions = log.Of(Engine::LogType::Exception);
    ASSERT_EQ(exceptions.size(), 1u);
    EXPECT_NE(exceptions[0].find("pull failed"), std::string::npos) << exceptions[0];
    // A plain pull hands the failure to its caller when the answer is walked.
    const Answer answer = branch->Pull(branch->conditionPort);
    // The pull itself still gives an answer, because the answer is worked out when it is walked;
    // the cycle is met in ToVector.
    ASSERT_TRUE(answer.has_value());
    EXPECT_THROW(answer->ToVector(), std::runtime_error);
}

TEST_F(NodeTest, PortsAreBoundToTheirNodeBaseFirstAndFoundByID) {
    WideRelay node;
    const auto ports = node.CollectPorts();
    ASSERT_EQ(ports.size(), 3u);
    EXPECT_EQ(ports[0], &node.input);
    EXPECT_EQ(ports[1], &node.output);
    EXPECT_EQ(ports[2], &node.extra);
    for (const Port* port : ports) EXPECT_EQ(&port->node(), &node);
    EXPECT_EQ(node.GetPortByID(7), &node.extra);
    // Position 2 of the collected list holds the port with ID 7, so a lookup of 2 has to give
    // null: an ID is not an index into that list.
    EXPECT_EQ(node.GetPortByID(2), nullptr);
    EXPECT_EQ(node.extra.name(), "Extra");
    EXPECT_EQ(node.extra.info(), Port::Info::Output);

    struct Case {
        std::shared_ptr<Node> node;
        const char* title;
    };
    const std::vector<Case> titles{{std::make_shared<IfNode>(), "If"},
                                   {std::make_shared<LogNode>(), "Log"},
                                   {std::make_shared<AndBoleanNode>(), "And"},
                                   {std::make_shared<OrBoleanNode>(), "Or"},
                                   {std::make_shared<WideRelay>(), "Wide Relay"}};
    for (const Case& test : titles) {
        EXPECT_EQ(test.node->GetTitle(), test.title);
        EXPECT_EQ(test.node->IconName(), "Dot");
    }
}

} // namespace
} // namespace FlowTesting
