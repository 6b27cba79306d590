/*
 * Checks the And and Or nodes, which fold booleans into one result, along both ways values can
 * reach them. A push hands the values over as arguments, and the result arrives at a relay; a pull
 * returns a lazy sequence, and walking it asks the connected sources. The same rules are expected
 * of both ways: values that are not booleans are passed over, and with no boolean at all And gives
 * true and Or gives false.
 */
#include "tests/framework/flow/FlowFixture.h"

#include "framework/flow/logic/AndBoleanNode.h"
#include "framework/flow/logic/OrBoleanNode.h"

namespace FlowTesting {
namespace {

class BooleanCombinationTest : public FlowFixture {
protected:
    // And 1 and Or 2 each send their result to a relay (3 and 4) and pull their values from sources
    // 5 and 6, in that order.
    void SetUp() override {
        // Has to run first: it registers the node classes that the text below names.
        FlowFixture::SetUp();
        // Each node's port 1 leads to its relay and its port 0 to both sources. Source 5 is named
        // as the second end and source 6 as the first, so pulling is tried from either side of a
        // connection. The order of the texts matters as well: the short-circuit check expects 5 to
        // be asked before 6.
        graph = Read(GraphText(
            {NodeBlock("Korvane.Nodes.AndBoleanNode", 1), NodeBlock("Korvane.Nodes.OrBoleanNode", 2),
             NodeBlock("FlowTest.Relay", 3), NodeBlock("FlowTest.Relay", 4), NodeBlock("FlowTest.Source", 5),
             NodeBlock("FlowTest.Source", 6)},
            {"(1, 1)-(3, 0)", "(2, 1)-(4, 0)", "(1, 0)-(5, 0)", "(2, 0)-(5, 0)", "(6, 0)-(1, 0)", "(6, 0)-(2, 0)"}));
        all = At<AndBoleanNode>(*graph, 0);
        any = At<OrBoleanNode>(*graph, 1);
    }
    // The one value of a pull at a node's result port.
    static std::any Pulled(Node& node, const Port& result) {
        // Belongs to no graph; it only lends a port to stand as the asking end.
        Relay asker;
        const Answer answer = node.OnPortPulled(asker.output, result);
        EXPECT_TRUE(answer.has_value());
        // Walking the sequence is what asks the sources, so any trace entries appear here and not
        // at the pull above.
        const auto values = answer ? answer->ToVector() : std::vector<std::any>{};
        EXPECT_EQ(values.size(), 1u);
        // With no value an empty any is returned, on which the callers' cast to bool throws, so
        // the test fails without indexing an empty list.
        return values.empty() ? std::any() : values[0];
    }

    std::shared_ptr<NodeSystem> graph;
    std::shared_ptr<AndBoleanNode> all;
    std::shared_ptr<OrBoleanNode> any;
};

TEST_F(BooleanCombinationTest, APushFoldsTheBooleansAmongItsArguments) {
    struct Case {
        const char* name;
        Arguments args;
        bool every;
        bool some;
    };
    // Only arguments that hold a bool count: the number 1 and the string "true" are passed over,
    // which leaves the same results as no arguments. In "one false" the fold sees true and false,
    // so And gives false and Or gives true.
    const std::vector<Case> cases{
        {"no arguments", {}, true, false},           {"no booleans", {1, std::string("true")}, true, false},
        {"all true", {true, 2, true}, true, true},   {"one false", {true, false, std::string("x")}, false, true},
        {"all false", {false, false}, false, false},
    };
    // Positions in the list, not IDs: these are relays 3 and 4.
    const auto allResult = At<Relay>(*graph, 2);
    const auto anyResult = At<Relay>(*graph, 3);
    for (const Case& test : cases) {
        all->OnPortPushed(all->resultPort, all->valuesPort, test.args);
        any->OnPortPushed(any->resultPort, any->valuesPort, test.args);
        // The result travels as a single argument, whatever number came in; the check also guards
        // the indexing below.
        ASSERT_EQ(allResult->lastArgs.size(), 1u) << test.name;
        ASSERT_EQ(anyResult->lastArgs.size(), 1u) << test.name;
        EXPECT_EQ(std::any_cast<bool>(allResult->lastArgs[0]), test.every) << test.name;
        EXPECT_EQ(std::any_cast<bool>(anyResult->lastArgs[0]), test.some) << test.name;
    }
    // The loop left entries from both relays, which would hide whether the next push got through.
    trace.clear();
    all->OnPortPushed(all->valuesPort, all->resultPort, {true});
    EXPECT_TRUE(trace.empty()) << "a push at the result port is ignored";
}

TEST_F(BooleanCombinationTest, APullFoldsEveryValueOfEveryConnectedNode) {
    struct Case {
        const char* name;
        std::vector<std::any> first;
        bool firstAnswersNone;
        std::vector<std::any> second;
        bool every;
        bool some;
    };
    // The flag makes the first source give no answer at all, which must count like an empty list.
    // In "false only" just the second source answers: 7 is passed over and the lone false makes
    // both results false.
    const std::vector<Case> cases{
        {"nothing answered", {}, true, {}, true, false},
        {"no booleans", {1}, false, {std::string("x")}, true, false},
        {"true across both", {true}, false, {2, true}, true, true},
        {"false in the second", {true, true}, false, {false}, false, true},
        {"false only", {}, true, {false, 7}, false, false},
    };
    const auto first = At<Source>(*graph, 4);
    const auto second = At<Source>(*graph, 5);
    for (const Case& test : cases) {
        first->values = test.first;
        first->answersNone = test.firstAnswersNone;
        second->values = test.second;
        EXPECT_EQ(std::any_cast<bool>(Pulled(*all, all->resultPort)), test.every) << test.name;
        EXPECT_EQ(std::any_cast<bool>(Pulled(*any, any->resultPort)), test.some) << test.name;
    }

    // The answer is worked out when walked, and a decided fold asks no further node.
    first->values = {false};
    first->answersNone = false;
    second->values = {true};
    trace.clear();
    Relay asker;
    const Answer answer = all->OnPortPulled(asker.output, all->resultPort);
    // The pull has returned, yet no source has been asked.
    EXPECT_TRUE(trace.empty());
    ASSERT_TRUE(answer.has_value());
    EXPECT_FALSE(std::any_cast<bool>(answer->ToVector().at(0)));
    // Source 5 gives false, which settles And, so source 6 and its true are never reached.
    EXPECT_EQ(trace, (std::vector<std::string>{"ask 5"}));

    // A pull at another port answers an empty sequence; unconnected nodes give true and false.
    const Answer elsewhere = any->OnPortPulled(asker.output, any->valuesPort);
    ASSERT_TRUE(elsewhere.has_value());
    EXPECT_TRUE(elsewhere->ToVector().empty());
    // These nodes stand outside any graph, so the fold runs over nothing and yields its starting
    // value.
    AndBoleanNode lonelyAnd;
    OrBoleanNode lonelyOr;
    EXPECT_TRUE(std::any_cast<bool>(Pulled(lonelyAnd, lonelyAnd.resultPort)));
    EXPECT_FALSE(std::any_cast<bool>(Pulled(lonelyOr, lonelyOr.resultPort)));
}

} // namespace
} // namespace FlowTesting
