#pragma once

#include "engine/loop/PlayerLoop.h"
#include "engine/platform/Application.h"
#include "framework/core/launch/OnLaunchAttribute.h"
#include "framework/core/types/TypeRegistry.h"
#include "framework/flow/launch/FlowTypes.h"
#include "framework/flow/userpath/UserPath.h"
#include "framework/serialization/stores/Storage.h"
#include "framework/serialization/text/Serializator.h"
#include "framework/ui/App.h"
#include "tests/framework/flow/FlowFixture.h"
#include "tests/framework/ui/PageFixture.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace FlowTesting {

/// A condition of the flow that offers its value, or none while it has none.
struct Offer : Korvane::Core::UserPathValueProvider {
    std::optional<std::any> value;
    bool TryGetValue(std::any& offered) override {
        if (!value) return false;
        offered = *value;
        return true;
    }
};

/// Application-flow graphs over the real launch, pages and advert stand-in, with the test nodes of
/// the node-graph tests.
class UserPathFixture : public UITesting::PageFixture {
protected:
    void SetUp() override {
        PageFixture::SetUp();
        Korvane::RegisterFlowTypes();
        auto& types = Korvane::TypeRegistry::Instance();
        types.Register<Relay, Node>("FlowTest.Relay");
        types.Register<Offer, Korvane::Core::UserPathValueProvider>("FlowTest.Offer");
        trace.clear();
    }
    void TearDown() override {
        Korvane::Core::UserPath::SetStorage(nullptr);
        Korvane::Core::App::Reset();
        PageFixture::TearDown();
    }

    /// The text of one user path of these node blocks and connection texts.
    static std::string PathText(const std::string& id, const std::vector<std::string>& nodes,
                                const std::vector<std::string>& connections) {
        std::string graph = GraphText(nodes, connections);
        graph.replace(0, graph.find(",\"nodes\""), "{\"type\":\"Korvane.Core.UserPath\",\"ID\":\"" + id + "\"");
        return graph;
    }
    /// Installs a catalogue of these path texts; the paths in catalogue order.
    static std::vector<std::shared_ptr<Korvane::Core::UserPath>> Install(const std::vector<std::string>& paths) {
        std::string text = "{\"type\":\"Korvane.Serialization.Storage<Korvane.Core.UserPath>\",\"items\":{";
        for (std::size_t index = 0; index < paths.size(); ++index) text += (index ? "," : "") + paths[index];
        auto catalogue = std::make_shared<Korvane::Serialization::Storage<Korvane::Core::UserPath>>();
        Korvane::Serialization::Serializator::FromTextData(*catalogue, text + "}}");
        catalogue->LoadFast();
        Korvane::Core::UserPath::SetStorage(catalogue);
        EXPECT_EQ(catalogue->items().size(), paths.size()) << text;
        return catalogue->items();
    }
    /// One path, launched as the launch step does, outside a launch.
    static std::shared_ptr<Korvane::Core::UserPath> Launched(const std::string& text) {
        const auto paths = Install({text});
        if (paths.empty()) return std::make_shared<Korvane::Core::UserPath>();
        paths.front()->Launch();
        return paths.front();
    }
    /// Runs the application's whole launch, steps and all, until its last step has run.
    static void RunLaunch() {
        Korvane::Utilities::OnLaunchAttribute::Launch();
        for (int frame = 0; frame < 20 && !Korvane::Core::App::appBehaviour(); ++frame) Frame();
        ASSERT_NE(Korvane::Core::App::appBehaviour(), nullptr) << "the launch did not end";
    }
    /// The node at that position as a T.
    template <class T> static std::shared_ptr<T> NodeAt(const Korvane::Core::UserPath& path, std::size_t index) {
        auto node = index < path.nodes.size() ? std::dynamic_pointer_cast<T>(path.nodes[index]) : nullptr;
        EXPECT_NE(node, nullptr) << "node " << index;
        return node ? node : std::make_shared<T>();
    }
    /// A frame of that many seconds.
    static void FrameOf(float seconds) { Engine::PlayerLoop::RunFrame(seconds); }
};

} // namespace FlowTesting
