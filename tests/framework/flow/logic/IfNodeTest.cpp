/*
 * Checks how a triggered IfNode chooses between its two branches. Each test reads the same small
 * graph from text, lets a source answer the pull for the condition and fires the trigger by
 * calling OnPortPushed directly. The source and the relays write to one shared trace, from which
 * the branch taken is read back as text. The node keeps its condition between triggers, so the
 * steps within a test build on one another.
 */
#include "tests/framework/flow/FlowFixture.h"

#include "framework/flow/logic/IfNode.h"

#include <functional>

namespace FlowTesting {
namespace {

class IfNodeTest : public FlowFixture {
protected:
    // If 1 pulls its condition from source 2 and branches to relay 3 (True) or relay 4 (False).
    void SetUp() override {
        FlowFixture::SetUp();
        graph = Read(GraphText({NodeBlock("Korvane.Nodes.IfNode", 1), NodeBlock("FlowTest.Source", 2),
                                NodeBlock("FlowTest.Relay", 3), NodeBlock("FlowTest.Relay", 4)},
                               {"(1, 1)-(2, 0)", "(1, 2)-(3, 0)", "(1, 3)-(4, 0)"}));
        branch = At<IfNode>(*graph, 0);
        source = At<Source>(*graph, 1);
    }
    // The branch taken by one trigger with arguments: "3:0" (True), "4:0" (False) or "" (none).
    std::string Trigger() {
        trace.clear();
        branch->OnPortPushed(branch->triggerPort, branch->triggerPort, {std::string("ignored")});
        std::string taken;
        // The source adds "ask 2" when it is pulled. Leaving that out keeps the relay entries, and
        // a push to both branches would show up joined as "3:04:0".
        for (const std::string& entry : trace)
            if (entry != "ask 2") taken += entry;
        return taken;
    }

    std::shared_ptr<NodeSystem> graph;
    std::shared_ptr<IfNode> branch;
    std::shared_ptr<Source> source;
};

TEST_F(IfNodeTest, NothingIsPushedBeforeAnyPullSucceeded) {
    source->answersNone = true;
    EXPECT_EQ(Trigger(), "");
    // The front entry is (1, 1)-(2, 0), so this cuts off the condition and leaves both branches
    // connected.
    graph->connections.erase(graph->connections.begin());
    EXPECT_EQ(Trigger(), "") << "an unconnected condition";
    EXPECT_FALSE(branch->condition.has_value());
}

TEST_F(IfNodeTest, AFailedPullKeepsTheLastGoodCondition) {
    struct Step {
        const char* name;
        std::function<void()> change;
        const char* branch;
    };
    const auto answer = [this](std::vector<std::any> values) {
        return [this, values] {
            source->values = values;
            // Both flags are cleared because an earlier step may have left one set.
            source->answersNone = false;
            source->broken = false;
        };
    };
    // The order matters: steps two to five give no usable bool and show "3:0" because the first
    // step stored true.
    const std::vector<Step> steps{
        {"true", answer({true}), "3:0"},
        {"no answer", [this] { source->answersNone = true; }, "3:0"},
        {"an empty answer", answer({}), "3:0"},
        {"an integer", answer({1}), "3:0"},
        {"a throwing source", [this] { source->broken = true; }, "3:0"},
        {"false", answer({false, true}), "4:0"},
        {"unconnected", [this] { graph->connections.erase(graph->connections.begin()); }, "4:0"},
    };
    for (const Step& step : steps) {
        step.change();
        EXPECT_EQ(Trigger(), step.branch) << step.name;
    }
    EXPECT_EQ(log.Of(Engine::LogType::Exception).size(), 1u) << "the throwing source is logged";
    EXPECT_TRUE(At<Relay>(*graph, 3)->lastArgs.empty()) << "the trigger's arguments are not passed on";
}

TEST_F(IfNodeTest, PushesAtOtherPortsAreIgnored) {
    source->values = {true};
    const auto onTrue = At<Relay>(*graph, 2);
    onTrue->Push(onTrue->input, {});
    branch->OnPortPushed(*source->GetPortByID(0), branch->conditionPort, {});
    EXPECT_EQ(trace, (std::vector<std::string>{}));
    EXPECT_EQ(source->asks, 0);
    EXPECT_EQ(branch->GetPortByID(3), &branch->falsePort);
}

} // namespace
} // namespace FlowTesting
