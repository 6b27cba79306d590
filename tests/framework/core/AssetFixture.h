/*
 * Gives asset and pool tests a small world: piece types that count the calls made on them, four
 * templates built from those types, and an asset registry that lists the templates. SetUp
 * registers the types before any piece is built, because the component factory turns the class
 * names held in a template into objects through the type registry. TearDown empties the
 * process-wide state, so that one test's pieces do not reach the next.
 */
#pragma once

#include "engine/loop/PlayerLoop.h"
#include "engine/platform/Debug.h"
#include "engine/platform/MainThread.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "framework/core/assets/AssetManager.h"
#include "framework/core/assets/IReserved.h"
#include "framework/core/assets/Reserve.h"
#include "framework/core/behaviours/Behaviour.h"
#include "framework/core/launch/CoreTypes.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/core/types/TypeRegistry.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace AssetTest {

using Korvane::ContentManager::AssetManager;
using Korvane::ContentManager::ContextedBehaviour;
using Korvane::ContentManager::LiveContext;

/// A poolable piece that counts its hooks.
struct Chip : ContextedBehaviour, Korvane::IReserved {
    void Initialize() override {
        ContextedBehaviour::Initialize();
        ++initialized;
    }
    void Rollout() override { ++rolledOut; }
    void OnKill() override {
        ++kills;
        // The count goes up before the hook runs, so a hook that reads `kills` sees the current
        // kill included.
        if (onKill) onKill();
    }
    void Awake() override {
        ++awoken;
        if (onAwake) onAwake();
    }

    int initialized = 0;
    int rolledOut = 0;
    int kills = 0;
    int awoken = 0;
    // Belongs to one piece. Rollout does not clear it, so it is still set when the piece comes
    // back from the pool.
    std::function<void()> onKill;
    // Shared by every Chip and Bomb, so a test can act on pieces it has no pointer to yet.
    static inline std::function<void()> onAwake;
};
struct Bomb : Chip {};
/// A piece that is not poolable.
struct Spark : ContextedBehaviour {};

/// Templates "RedChip", "BlueChip", "Bomb", "Spark" registered in that order, a fresh scene, pool
/// and main loop for each test.
class AssetFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::MainThread::Record();
        Engine::Debug::SetEchoToStandardError(false);
        Korvane::RegisterCoreTypes();
        auto& registry = Korvane::TypeRegistry::Instance();
        registry.Register<Chip, ContextedBehaviour>("AssetTest.Chip");
        registry.Register<Bomb, Chip>("AssetTest.Bomb");
        registry.Register<Spark, ContextedBehaviour>("AssetTest.Spark");
        Engine::Templates::SetComponentFactory([](std::string_view className) {
            return Korvane::TypeRegistry::Instance().Create<Engine::Component>(className);
        });
        for (const auto& [name, className] :
             std::vector<std::pair<std::string, std::string>>{{"RedChip", "AssetTest.Chip"},
                                                              {"BlueChip", "AssetTest.Chip"},
                                                              {"Bomb", "AssetTest.Bomb"},
                                                              {"Spark", "AssetTest.Spark"}}) {
            Engine::TemplateObject tree;
            tree.name = name;
            tree.components.push_back({className, {}});
            Engine::Templates::Register(name, tree);
        }
        // The order matters: RedChip, BlueChip and Bomb all count as Chip, and a look-up by type
        // alone gives the first one listed.
        UseRegistry({"RedChip", "BlueChip", "Bomb", "Spark"});
    }
    void TearDown() override {
        // Cleared first, because the hook may hold references to locals of the test body, which
        // are gone by now.
        Chip::onAwake = nullptr;
        Korvane::Reserve::RemoveAll();
        for (const auto& item : LiveContext::Global()->GetAll<ContextedBehaviour>()) item->Kill();
        Korvane::Coroutines::GlobalCoroutine::Reset();
        AssetManager::Reset();
        Engine::Scene::Clear();
        Engine::Templates::Clear();
        Engine::Debug::SetEchoToStandardError(true);
    }

    static void UseRegistry(const std::vector<std::string>& names) {
        std::vector<AssetManager::Item> items;
        for (const auto& name : names) items.push_back({name, ""});
        AssetManager::Reset(std::make_shared<AssetManager>(items));
    }
    // Counts one Transform per object, inactive ones included, so parked pieces are in the number.
    static std::size_t SceneObjectCount() {
        std::size_t count = 0;
        for (const auto& root : Engine::Scene::RootObjects())
            count += root->GetComponentsInChildren<Engine::Transform>(true).size();
        return count;
    }

    std::shared_ptr<LiveContext> context = LiveContext::Create("Level");
};

} // namespace AssetTest
