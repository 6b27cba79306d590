#pragma once

#include "engine/platform/Debug.h"
#include "framework/core/types/TypeRegistry.h"
#include "framework/flow/graphs/NodeSystem.h"
#include "framework/flow/launch/FlowTypes.h"
#include "framework/flow/nodes/Node.h"
#include "framework/serialization/text/SerializationTypes.h"
#include "framework/serialization/text/Serializator.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace FlowTesting {

using namespace Korvane::Nodes;

/// What the test nodes saw, in order: "<node ID>:<port ID>" for every push that reached them.
inline std::vector<std::string> trace;

/// Passes every push at "Input" on through "Output" with the same arguments, and keeps what it saw.
struct Relay : Node {
    Port input{*this, 0, "Input", Port::Info::Input};
    Port output{*this, 1, "Output", Port::Info::Output};

    Korvane::Extensions::ExtensionsIEnumerator::AnySequence GetPorts() const override {
        return {Node::GetPorts(), &input, &output};
    }
    void OnPortPushed(const Port& sourcePort, const Port& targetPort, const Arguments& args) override {
        trace.push_back(std::to_string(ID) + ":" + std::to_string(targetPort.ID()));
        sources.push_back(&sourcePort);
        received.push_back(&args);
        lastArgs = args;
        if (&targetPort == &input) Push(output, args);
    }

    std::vector<const Port*> sources;
    std::vector<const Arguments*> received;
    Arguments lastArgs;
};

/// A relay with one port of its own after its base's ports.
struct WideRelay : Relay {
    Port extra{*this, 7, "Extra", Port::Info::Output};
    Korvane::Extensions::ExtensionsIEnumerator::AnySequence GetPorts() const override {
        return {Relay::GetPorts(), &extra};
    }
};

/// The values of a list, walked lazily.
inline Values ValuesOf(std::vector<std::any> list) {
    auto shared = std::make_shared<const std::vector<std::any>>(std::move(list));
    return Values([shared] {
        return Values::Producer([shared, index = std::size_t(0)]() mutable -> std::optional<std::any> {
            if (index >= shared->size()) return std::nullopt;
            return (*shared)[index++];
        });
    });
}

/// Answers pulls at "Output" with its values (none when answersNone), counting the asks; throws
/// when broken.
struct Source : Node {
    Port output{*this, 0, "Output", Port::Info::Output};

    Korvane::Extensions::ExtensionsIEnumerator::AnySequence GetPorts() const override {
        return {Node::GetPorts(), &output};
    }
    Answer OnPortPulled(const Port&, const Port&) override {
        ++asks;
        trace.push_back("ask " + std::to_string(ID));
        if (broken) throw std::runtime_error("the source is broken");
        if (answersNone) return std::nullopt;
        return ValuesOf(values);
    }

    std::vector<std::any> values;
    bool answersNone = false;
    bool broken = false;
    int asks = 0;
};

/// Registers the libraries and the test nodes once per process.
inline void RegisterFlowTestTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        Korvane::RegisterSerializationTypes();
        Korvane::RegisterFlowTypes();
        auto& types = Korvane::TypeRegistry::Instance();
        types.Register<Relay, Node>("FlowTest.Relay");
        types.Register<WideRelay, Relay>("FlowTest.WideRelay");
        types.Register<Source, Node>("FlowTest.Source");
    });
}

/// The text block of one node: its class, its "ID" and the rest of its entries as given.
inline std::string NodeBlock(const std::string& type, int id, const std::string& rest = "") {
    return "{\"type\":\"" + type + "\",\"ID\":\"" + std::to_string(id) + "\"" + rest + "}";
}

/// The text of a graph of these node blocks and connection texts.
inline std::string GraphText(const std::vector<std::string>& nodes, const std::vector<std::string>& connections) {
    std::string text = "{\"type\":\"Korvane.Nodes.NodeSystem\",\"nodes\":{";
    for (std::size_t index = 0; index < nodes.size(); ++index) text += (index ? "," : "") + nodes[index];
    text += "},\"connections\":{";
    for (std::size_t index = 0; index < connections.size(); ++index)
        text += (index ? ",\"" : "\"") + connections[index] + "\"";
    return text + "}}";
}

/// Registers the types, records the engine log and clears the trace for every test.
class FlowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterFlowTestTypes();
        Engine::Debug::SetEchoToStandardError(false);
        trace.clear();
    }
    void TearDown() override { Engine::Debug::SetEchoToStandardError(true); }

    /// The graph of the text; fails the test when it does not read.
    static std::shared_ptr<NodeSystem> Read(const std::string& text) {
        auto graph = Korvane::Serialization::Serializator::FromTextData<NodeSystem>(text);
        EXPECT_NE(graph, nullptr) << text;
        return graph ? graph : std::make_shared<NodeSystem>();
    }
    /// The node at a position of the graph's list as a T; fails the test when it is not one.
    template <class T> static std::shared_ptr<T> At(const NodeSystem& graph, std::size_t index) {
        auto node = index < graph.nodes.size() ? std::dynamic_pointer_cast<T>(graph.nodes[index]) : nullptr;
        EXPECT_NE(node, nullptr) << "node " << index;
        return node ? node : std::make_shared<T>();
    }

    Engine::LogCapture log;
};

} // namespace FlowTesting
