#pragma once

#include "tests/game/board/BoardFixture.h"

#include "engine/scene/GameObject.h"
#include "framework/core/behaviours/Behaviour.h"
#include "framework/core/contexts/LiveContext.h"
#include "framework/flow/graphs/NodeSystem.h"
#include "framework/flow/launch/FlowTypes.h"
#include "framework/serialization/stores/Storage.h"
#include "framework/serialization/text/Serializator.h"
#include "framework/ui/pages/Page.h"
#include "game/board/events/LevelScriptEvents.h"
#include "game/board/goals/LevelGoal.h"
#include "game/board/goals/LevelLimitation.h"
#include "game/board/levels/LevelScriptOrdered.h"
#include "game/board/pieces/Chip.h"
#include "game/gameplay/pipeline/LevelGameplay.h"
#include "game/gameplay/registration/GameplayTypes.h"
#include "game/gameplay/score/Score.h"
#include "game/levelscripts/graph/ActionNode.h"
#include "game/levelscripts/graph/LevelScriptNode.h"
#include "game/levelscripts/registration/LevelScriptTypes.h"
#include "game/levelscripts/space/PuzzleSpace.h"

#include <memory>
#include <string>
#include <vector>

namespace LevelScriptTest {

using namespace KMatchThree::Core;
using Korvane::Nodes::Arguments;
using Korvane::Nodes::NodeSystem;

/// An action node of the tests' own: notes its start, pushes "Output" at once or after a number of
/// frames, and notes its end.
class NoteNode final : public ActionNode {
public:
    std::string name;
    int framesBeforeOutput = 0;
    std::shared_ptr<std::vector<std::string>> notes;
    Korvane::Enumerator Logic(Arguments args) override {
        notes->push_back(name + " start");
        for (int frame = 0; frame < framesBeforeOutput; ++frame) co_yield nullptr;
        notes->push_back(name + " out");
        Push(outputPort, args);
    }
};

/// A play mode of the tests' own: no matches, and moves as long as the test says.
class ScriptPlayMode final : public LevelGameplay {
public:
    void SetupControl(const std::shared_ptr<Korvane::Controls::TouchControl>&) override {}
    void ClearControl(const std::shared_ptr<Korvane::Controls::TouchControl>&) override {}
    Korvane::Enumerator Matching() override { return {}; }
    bool IsThereAnyPotentialTurns() override { return potentialTurns; }
    bool IsThereAnySolutions() override { return false; }
    bool potentialTurns = true;
};

/// A goal the test completes by hand.
class ScriptGoal final : public LevelGoal {
public:
    bool IsComplete() const override { return complete; }
    bool complete = false;
};

/// A chip of the tests' own.
class ScriptChip final : public Chip {};

/// A node that keeps the arguments of every push it receives.
class Receiver final : public ActionNode {
public:
    std::vector<std::shared_ptr<Korvane::IBehaviour>> registered;
    std::shared_ptr<ScriptPlayMode> gameplay;
    std::shared_ptr<Score> score;
    std::vector<std::string> trace;
    std::shared_ptr<std::vector<Arguments>> received;
    void OnTrigger(const Arguments& args) override { received->push_back(args); }
    Korvane::Enumerator Logic(Arguments) override { co_return; }
};

/// A graph built in code: nodes appended with IDs in order, connections between their ports.
class GraphBuilder {
public:
    /// A graph of a new level script, or of the one given.
    explicit GraphBuilder(std::shared_ptr<LevelScriptOrdered> level = std::make_shared<LevelScriptOrdered>())
        : script(std::move(level)), graph(script) {}
    std::shared_ptr<LevelScriptOrdered> script;
    std::shared_ptr<NodeSystem> graph;
    template <class N> std::shared_ptr<N> Add() {
        auto node = std::make_shared<N>();
        node->ID = static_cast<std::int32_t>(graph->nodes.size() + 1);
        node->system(graph);
        graph->nodes.push_back(node);
        return node;
    }
    void Connect(const Korvane::Nodes::Port& a, const Korvane::Nodes::Port& b) {
        auto owner = [this](const Korvane::Nodes::Port& port) {
            for (const auto& node : graph->nodes)
                if (node.get() == &port.node()) return std::shared_ptr<const Korvane::Nodes::Port>(node, &port);
            return std::shared_ptr<const Korvane::Nodes::Port>();
        };
        graph->connections.push_back({owner(a), owner(b)});
    }
};

/// Registers the node graphs, the gameplay, the level scripts and the tests' own classes.
inline void RegisterLevelScriptTestTypes() {
    Korvane::RegisterFlowTypes();
    KMatchThree::RegisterGameplayTypes();
    KMatchThree::RegisterLevelScriptTypes();
    auto& registry = Korvane::TypeRegistry::Instance();
    registry.Register<ScriptPlayMode, LevelGameplay>("Test.ScriptPlayMode");
    registry.Register<ScriptGoal, LevelGoal>("Test.ScriptGoal");
    registry.Register<ScriptChip, Chip>("Test.ScriptChip");
}

/// Installs a "Pages" catalogue of these pages, without panels.
inline void InstallPages(const std::vector<std::string>& ids) {
    Korvane::UI::Page::Reset();
    std::string records;
    for (std::size_t index = 0; index < ids.size(); ++index)
        records += std::string(index ? "," : "") + "{\"type\":\"Korvane.UI.Page\",\"ID\":\"" + ids[index] +
                   "\",\"defaultMode\":\"0\"}";
    auto storage = std::make_shared<Korvane::Serialization::Storage<Korvane::UI::Page>>();
    Korvane::Serialization::Serializator::FromTextData(
        *storage, "{\"type\":\"Korvane.Serialization.Storage<Korvane.UI.Page>\",\"items\":{" + records + "}}");
    storage->LoadFast();
    Korvane::UI::Page::SetStorage(storage);
    Korvane::UI::Page::Initialize();
}

/// The ID of the current page, or empty.
inline std::string CurrentPage() {
    const auto page = Korvane::UI::Page::GetCurrent();
    return page ? page->ID() : std::string();
}

/// The board fixture with the node graphs and the level scripts registered.
class LevelScriptFixture : public BoardTest::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        RegisterLevelScriptTestTypes();
        Korvane::UI::Page::Initialize();
        PuzzleRun::Reset();
    }
    void TearDown() override {
        PuzzleRun::Reset();
        for (const auto& behaviour : registered) Korvane::Behaviour::Unregister(behaviour);
        registered.clear();
        gameplay.reset();
        Korvane::UI::Page::Reset();
        BoardFixture::TearDown();
    }

    /// Opens the level space with its run's event hub and score, and a field whose play mode runs its
    /// pipeline, stepped until the board waits for the player.
    void OpenPlay() {
        OpenField();
        space->context()->SetArgument<KMatchThree::LevelScriptEvents>(
            std::make_shared<KMatchThree::LevelScriptEvents>());
        score = std::make_shared<Score>();
        space->AddItem(score);
        gameplay = std::make_shared<ScriptPlayMode>();
        gameplay->hintDelay = 0;
        field->events->onStartTask.Add(
            [this](const std::shared_ptr<LevelGameplayTask>& task) { trace.push_back(task->ToString()); });
        field->AddContent(gameplay);
        gameplay->Start();
        for (int frame = 0; frame < 200 && !gameplay->IsWaitingForPlayerTurn(); ++frame) Frame();
    }
    static void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) Frame();
    }
    /// Installs a "Pages" catalogue of these pages, without panels.
    static void Pages(const std::vector<std::string>& ids) { InstallPages(ids); }
    /// Registers a behaviour of the tests' own under the behaviour id, on an object of its own.
    template <class B> std::shared_ptr<B> Registered(const std::string& id) {
        auto behaviour = std::make_shared<B>();
        behaviour->contextTag({id, false});
        Engine::GameObject::Create(id)->AddComponent(behaviour);
        Korvane::Behaviour::Register(behaviour);
        registered.push_back(behaviour);
        return behaviour;
    }
    /// Whether the pipeline's current task is the wait task.
    bool Waiting() const { return gameplay->IsWaitingForPlayerTurn(); }

    /// A node of class N in a graph of its own, given the level space's context; its "Output" leads to
    /// a note node that records "out" with what it received.
    template <class N> std::shared_ptr<N> NodeWithOutput(GraphBuilder& builder) {
        auto node = builder.Add<N>();
        node->context = space ? space->context() : nullptr;
        auto receiver = builder.Add<Receiver>();
        receiver->received = received;
        builder.Connect(node->outputPort, receiver->triggerPort);
        return node;
    }
    /// Pushes the arguments into the node's "Trigger".
    static void Trigger(ActionNode& node, const Arguments& args) {
        node.OnPortPushed(node.outputPort, node.triggerPort, args);
    }

    std::vector<std::shared_ptr<Korvane::IBehaviour>> registered;
    std::shared_ptr<ScriptPlayMode> gameplay;
    std::shared_ptr<Score> score;
    std::vector<std::string> trace;
    std::shared_ptr<std::vector<Arguments>> received = std::make_shared<std::vector<Arguments>>();
    std::shared_ptr<std::vector<std::string>> notes = std::make_shared<std::vector<std::string>>();
};

} // namespace LevelScriptTest
