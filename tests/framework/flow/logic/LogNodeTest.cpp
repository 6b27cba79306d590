/*
 * Checks that a push into a LogNode logs the node's own message and not the pushed arguments, and
 * that an empty message is neither logged nor written to text.
 */
#include "tests/framework/flow/FlowFixture.h"

#include "framework/flow/logic/LogNode.h"
#include "framework/serialization/text/Serializator.h"

namespace FlowTesting {
namespace {

class LogNodeTest : public FlowFixture {};

TEST_F(LogNodeTest, APushAtInputLogsTheMessageAsAPlainMessage) {
    const auto graph = Read(GraphText(
        {NodeBlock("FlowTest.Relay", 1), NodeBlock("Korvane.Nodes.LogNode", 2, ",\"message\":\"Tutorial shown\"")},
        {"(1, 1)-(2, 0)"}));
    const auto relay = At<Relay>(*graph, 0);
    const auto logger = At<LogNode>(*graph, 1);
    relay->Push(relay->output, {std::string("argument")});
    EXPECT_EQ(log.Of(Engine::LogType::Log), (std::vector<std::string>{"Tutorial shown"}));

    // Without this the line logged by the first push would still be there and the check for an
    // empty log would fail.
    log.Clear();
    logger->message.clear();
    relay->Push(relay->output, {});
    EXPECT_TRUE(log.Messages().empty()) << "an empty message logs nothing";
}

TEST_F(LogNodeTest, AnEmptyMessageIsNotWritten) {
    const auto node = std::make_shared<Korvane::Nodes::LogNode>();
    node->message = "Tutorial shown";
    EXPECT_NE(Korvane::Serialization::Serializator::ToRaw(node).find("\"message\":\"Tutorial shown\""),
              std::string::npos);
    node->message.clear();
    // Looks for the bare key, so an entry written with an empty value would fail too.
    EXPECT_EQ(Korvane::Serialization::Serializator::ToRaw(node).find("message"), std::string::npos);
}

} // namespace
} // namespace FlowTesting
