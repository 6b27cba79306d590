/*
 * Checks how a whole graph is read from text, written back and rebuilt in place. Each test builds
 * a text, reads it into a NodeSystem, then looks at the node list, the resolved connection ends
 * and the captured log. Nodes are told apart by their position in the list as well as by ID, since
 * IDs may repeat. Malformed connection texts must leave an error in the log, while well-formed
 * ones that name something absent must not.
 */
#include "tests/framework/flow/FlowFixture.h"

#include "framework/flow/logic/IfNode.h"
#include "framework/flow/logic/LogNode.h"
#include "framework/serialization/text/Serializator.h"

namespace FlowTesting {
namespace {

using Korvane::Serialization::Serializator;

class NodeSystemTest : public FlowFixture {};

std::string RelayBlock(int id) { return NodeBlock("FlowTest.Relay", id); }

// The ends of every connection as "(node, port)-(node, port)", in list order.
std::vector<std::string> Ends(const NodeSystem& graph) {
    std::vector<std::string> ends;
    // Both ends are dereferenced unchecked, so this relies on the graph keeping only connections
    // whose two ends were resolved.
    for (const Connection& connection : graph.connections)
        ends.push_back("(" + std::to_string(connection.a->node().ID) + ", " + std::to_string(connection.a->ID()) +
                       ")-(" + std::to_string(connection.b->node().ID) + ", " + std::to_string(connection.b->ID()) +
                       ")");
    return ends;
}

// A graph as the writer writes it: every node kind of the library, a message that needs escaping,
// a negative node ID, and connections naming their ends in both directions.
const std::string canonical = " {\n"
                              "\t\"type\":\"Korvane.Nodes.NodeSystem\",\n"
                              "\t\"nodes\":{\n"
                              "\t\t{\n"
                              "\t\t\t\"type\":\"FlowTest.Relay\",\n"
                              "\t\t\t\"ID\":\"-1\"\n"
                              "\t\t},\n"
                              "\t\t{\n"
                              "\t\t\t\"type\":\"Korvane.Nodes.IfNode\",\n"
                              "\t\t\t\"ID\":\"2\"\n"
                              "\t\t},\n"
                              "\t\t{\n"
                              "\t\t\t\"type\":\"Korvane.Nodes.AndBoleanNode\",\n"
                              "\t\t\t\"ID\":\"3\"\n"
                              "\t\t},\n"
                              "\t\t{\n"
                              "\t\t\t\"type\":\"Korvane.Nodes.OrBoleanNode\",\n"
                              "\t\t\t\"ID\":\"4\"\n"
                              "\t\t},\n"
                              "\t\t{\n"
                              "\t\t\t\"type\":\"Korvane.Nodes.LogNode\",\n"
                              "\t\t\t\"ID\":\"5\",\n"
                              "\t\t\t\"message\":\"Level \\\"one\\\" \\\\ done\"\n"
                              "\t\t}\n"
                              "\t},\n"
                              "\t\"connections\":{\n"
                              "\t\t\"(-1, 1)-(2, 0)\",\n"
                              "\t\t\"(3, 1)-(2, 1)\",\n"
                              "\t\t\"(3, 0)-(4, 1)\",\n"
                              "\t\t\"(2, 2)-(5, 0)\",\n"
                              "\t\t\"(5, 0)-(2, 3)\"\n"
                              "\t}\n"
                              "}";

TEST_F(NodeSystemTest, ATextReadsAndWritesBackByteForByte) {
    // The comparison is exact, so the leading blank, the tabs and the line breaks of the text are
    // part of what is checked.
    const auto graph = Read(canonical);
    EXPECT_EQ(Serializator::ToTextData(*graph), canonical);
    // A clone must write the same text too, which shows that it carries the IDs, the message and
    // the connections with it.
    EXPECT_EQ(Serializator::ToTextData(*Korvane::Serialization::ISerializableExtensions::Clone(graph)), canonical);

    // The same nodes in the same order, each bound to the graph, and the same ends in the same order.
    std::vector<std::int32_t> ids;
    for (const auto& node : graph->nodes) {
        ids.push_back(node->ID);
        EXPECT_EQ(node->system(), graph);
    }
    EXPECT_EQ(ids, (std::vector<std::int32_t>{-1, 2, 3, 4, 5}));
    EXPECT_EQ(At<LogNode>(*graph, 4)->message, "Level \"one\" \\ done");
    // The side on which an end is written is kept: "(5, 0)-(2, 3)" is not turned round to put the
    // lower node first.
    EXPECT_EQ(Ends(*graph), (std::vector<std::string>{"(-1, 1)-(2, 0)", "(3, 1)-(2, 1)", "(3, 0)-(4, 1)",
                                                      "(2, 2)-(5, 0)", "(5, 0)-(2, 3)"}));
    // Addresses are compared, so an end must be the port inside the listed node and not a copy.
    // The first text ends in "(2, 0)": node 2 stands at position 1, and its port 0 is the trigger
    // port.
    EXPECT_EQ(&graph->connections[0].b->node(), graph->nodes[1].get());
    EXPECT_EQ(graph->connections[0].b.get(), &At<IfNode>(*graph, 1)->triggerPort);
    EXPECT_TRUE(log.Messages().empty());
}

TEST_F(NodeSystemTest, ABadConnectionTextIsLoggedAndDroppedAlone) {
    // Before, one such text stopped the reading of the whole graph.
    const std::vector<std::string> bad{"(1, 0)", "(1, 1)-", "(1, 1)-(2, x)", "null-(2, 0)", "(1, 1)-(2, 99999999999)"};
    for (const std::string& text : bad) {
        // The error count below is per text, so messages from the previous round have to go first.
        log.Clear();
        // The bad text stands between two good ones, which shows that reading carries on after it
        // as well as keeping what came before.
        const auto graph =
            Read(GraphText({RelayBlock(1), RelayBlock(2), RelayBlock(3)}, {"(1, 1)-(2, 0)", text, "(2, 1)-(3, 0)"}));
        EXPECT_EQ(graph->nodes.size(), 3u) << text;
        EXPECT_EQ(Ends(*graph), (std::vector<std::string>{"(1, 1)-(2, 0)", "(2, 1)-(3, 0)"})) << text;
        const auto errors = log.Of(Engine::LogType::Error);
        ASSERT_EQ(errors.size(), 1u) << text;
        // The message must quote the whole connection text, not just the part that failed to
        // parse.
        EXPECT_NE(errors[0].find("\"" + text + "\""), std::string::npos) << errors[0];
    }
}

TEST_F(NodeSystemTest, NegativeNodeIDsAreConnected) {
    // A split at every "-" would break these texts apart.
    const auto graph =
        Read(GraphText({RelayBlock(-1), RelayBlock(-20), RelayBlock(3)}, {"(-1, 1)-(-20, 0)", "(-20, 1)-(3, 0)"}));
    ASSERT_EQ(graph->connections.size(), 2u);
    const auto first = At<Relay>(*graph, 0);
    // Pushing straight out of the first relay leaves no trace entry for it. Node -20 receives the
    // push at port 0 and passes it on through its own output to node 3, which gives the two
    // entries in that order.
    first->Push(first->output, {});
    EXPECT_EQ(trace, (std::vector<std::string>{"-20:0", "3:0"}));
    EXPECT_TRUE(log.Messages().empty());
}

TEST_F(NodeSystemTest, ConnectionsToMissingNodesOrPortsAreDroppedSilently) {
    // Node 9 does not exist, a relay has no port 5, and node 3 is skipped because its class is not
    // registered. That leaves one connection out of four.
    const auto graph = Read(GraphText({RelayBlock(1), RelayBlock(2), NodeBlock("Test.Unknown", 3)},
                                      {"(9, 0)-(2, 0)", "(1, 1)-(2, 0)", "(1, 5)-(2, 0)", "(2, 1)-(3, 0)"}));
    ASSERT_EQ(graph->nodes.size(), 2u) << "a node of an unknown class is skipped";
    EXPECT_EQ(Ends(*graph), (std::vector<std::string>{"(1, 1)-(2, 0)"}));
    // Only errors are ruled out here; the check says nothing about messages of other kinds.
    EXPECT_TRUE(log.Of(Engine::LogType::Error).empty());
}

TEST_F(NodeSystemTest, EndsResolveToTheFirstNodeOfAnID) {
    // Two nodes share ID 2, at positions 1 and 2. Connections and FindNode must agree on the
    // earlier one.
    const auto graph = Read(GraphText({RelayBlock(1), RelayBlock(2), RelayBlock(2)}, {"(1, 1)-(2, 0)"}));
    ASSERT_EQ(graph->connections.size(), 1u);
    EXPECT_EQ(&graph->connections[0].b->node(), graph->nodes[1].get());
    EXPECT_EQ(graph->FindNode(2), graph->nodes[1]);
    EXPECT_EQ(graph->FindNode(4), nullptr);
}

TEST_F(NodeSystemTest, ReadingReplacesWhatTheGraphHeld) {
    const auto graph = Read(GraphText({RelayBlock(1), RelayBlock(2)}, {"(1, 1)-(2, 0)"}));
    // Held weakly so that the test itself does not keep the node alive; the expiry check below
    // would otherwise always fail.
    const std::weak_ptr<Node> old = graph->nodes[0];
    // This overload reads into the existing graph instead of making a new one.
    Serializator::FromTextData(*graph, GraphText({RelayBlock(7)}, {}));
    ASSERT_EQ(graph->nodes.size(), 1u);
    EXPECT_EQ(graph->nodes[0]->ID, 7);
    EXPECT_TRUE(graph->connections.empty());
    EXPECT_TRUE(old.expired()) << "the old connections let go of their nodes";

    // A text without either list still empties both, so absent entries do not mean "keep what was
    // there".
    Serializator::FromTextData(*graph, "{}");
    EXPECT_TRUE(graph->nodes.empty());
    // An empty list is written with an indented blank line between its braces, and this form must
    // read back to the same text.
    const std::string empty = " {\n\t\"type\":\"Korvane.Nodes.NodeSystem\",\n\t\"nodes\":{\n\t\t\n\t},\n"
                              "\t\"connections\":{\n\t\t\n\t}\n}";
    EXPECT_EQ(Serializator::ToTextData(*graph), empty);
    EXPECT_EQ(Serializator::ToTextData(*Read(empty)), empty);
}

TEST_F(NodeSystemTest, AGraphReadOutsideASharedPointerSaysSo) {
    // The graph lives on the stack, so no shared pointer owns it and its nodes cannot be given one
    // to refer back to it.
    NodeSystem graph;
    Serializator::FromTextData(graph, GraphText({RelayBlock(1), RelayBlock(2)}, {"(1, 1)-(2, 0)"}));
    // One error for the graph, not one for each of its two nodes.
    EXPECT_EQ(log.Of(Engine::LogType::Error).size(), 1u);
    // The nodes are still read into the list, but their system is null, so code that uses it has
    // to allow for that.
    EXPECT_EQ(graph.nodes[0]->system(), nullptr);
}

} // namespace
} // namespace FlowTesting
