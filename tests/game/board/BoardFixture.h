#pragma once

#include "engine/loop/PlayerLoop.h"
#include "engine/platform/ApplicationPaths.h"
#include "engine/platform/Debug.h"
#include "engine/platform/MainThread.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "framework/core/assets/AssetManager.h"
#include "framework/core/assets/Reserve.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/core/spaces/Space.h"
#include "framework/core/types/TypeRegistry.h"
#include "framework/flow/launch/FrameworkTypes.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"
#include "framework/ui/audio/ContentSound.h"
#include "game/board/colors/ItemColorPalette.h"
#include "game/board/content/ILevelGameplay.h"
#include "game/board/content/LevelContent.h"
#include "game/board/content/LevelExtension.h"
#include "game/board/field/Field.h"
#include "game/board/levels/Level.h"
#include "game/board/records/ContentVariables.h"
#include "game/board/registration/BoardTypes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <typeindex>
#include <unistd.h>
#include <vector>

namespace BoardTest {

using KMatchThree::Field;
using namespace KMatchThree::Core;

/// A piece of the tests' own: a coloured, layered content with a body.
class TestPiece : public LevelContent {
public:
    std::type_index GetContentBaseType() const override { return std::type_index(typeid(TestPiece)); }
    std::vector<std::type_index> GetVariblesTypes() const override {
        auto types = LevelContent::GetVariblesTypes();
        types.emplace_back(typeid(ColoredVariable));
        types.emplace_back(typeid(LayeredVariable));
        return types;
    }
    void SetupVariable(const Korvane::Serialization::ISerializable& variable) override {
        if (const auto* colored = dynamic_cast<const ColoredVariable*>(&variable))
            colorInfo = colored->info;
        else if (const auto* layered = dynamic_cast<const LayeredVariable*>(&variable))
            layers = layered->layers;
        else
            LevelContent::SetupVariable(variable);
        applied.push_back(std::type_index(typeid(variable)));
    }
    ItemColorInfo colorInfo = ItemColorInfo::None;
    int layers = 0;
    std::vector<std::type_index> applied;
};

/// A piece of a subclass, to test lookups by class.
class TestBigPiece final : public TestPiece {};

/// An extension of the tests' own that limits a content ID to a count (declares a class that is no
/// content variable, which is left out).
class TestLimiter final : public LevelExtension {
public:
    std::vector<std::type_index> GetVariblesTypes() const override {
        auto types = LevelExtension::GetVariblesTypes();
        types.emplace_back(typeid(ContentIDVariable));
        types.emplace_back(typeid(ItemColorInfo));
        types.emplace_back(typeid(CountVariable));
        return types;
    }
};

/// A level-script extension of the tests' own.
class TestScriptExtension final : public LevelScriptExtension {};

/// A play mode stand-in: what board content asks of the play mode.
class TestGameplay final : public LevelContent, public ILevelGameplay {
public:
    std::type_index GetContentBaseType() const override { return std::type_index(typeid(TestGameplay)); }
    bool IsPlaying() const override { return playing; }
    std::string scoreEffect() const override { return effect; }
    bool playing = false;
    std::string effect;
};

/// A level space that builds nothing.
struct TestLevelSpace : Korvane::Spaces::Space {
    Korvane::Enumerator Complete() override { co_return; }
};

inline void RegisterBoardTestTypes() {
    Korvane::RegisterFrameworkTypes();
    KMatchThree::RegisterBoardTypes();
    auto& registry = Korvane::TypeRegistry::Instance();
    registry.Register<TestPiece, LevelContent>("Test.TestPiece");
    registry.Register<TestBigPiece, TestPiece>("Test.TestBigPiece");
    registry.Register<TestLimiter, LevelExtension>("Test.TestLimiter");
    registry.Register<TestScriptExtension, LevelScriptExtension>("Test.TestScriptExtension");
    registry.Register<TestGameplay, LevelContent>("Test.TestGameplay");
}

/// The text of an object's entries, as a block writes them.
inline std::string Text(const Korvane::Serialization::ISerializable& object) {
    Korvane::Serialization::Writer writer;
    object.Serialize(writer);
    return writer.ToString();
}

/// A fresh main loop, scene, type registry and content folder per test; the catalogue is the text
/// the test writes, and a level space with one field is at hand.
class BoardFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::MainThread::Record();
        Engine::Debug::SetEchoToStandardError(false);
        Engine::Scene::Clear();
        // A test outside this fixture may have left the global routine core hooked into the loop
        // that is reset here; hooked once, it would not hook into the new loop, and no global
        // routine (page queue, level-space launch, catalogue loads) would ever step again.
        Korvane::Coroutines::GlobalCoroutine::Reset();
        Engine::PlayerLoop::Reset();
        RegisterBoardTestTypes();
        Korvane::Coroutines::GlobalCoroutine::Instance();
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        root = std::filesystem::temp_directory_path() /
               ("kmt-board-" + std::to_string(::getpid()) + "-" + test->test_suite_name() + "-" + test->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "content" / "Data");
        Engine::ApplicationPaths::SetContentFolder(root / "content");
        LevelContent::SetStorage(nullptr);
        Engine::Templates::SetComponentFactory([](std::string_view className) {
            return Korvane::TypeRegistry::Instance().Create<Engine::Component>(className);
        });
    }
    void TearDown() override {
        field.reset();
        space.reset();
        Korvane::Spaces::Space::DestroyAll();
        Korvane::Spaces::Space::catchers().clear();
        Korvane::Reserve::RemoveAll();
        Korvane::ContentManager::AssetManager::Reset();
        Engine::Templates::Clear();
        LevelContent::SetStorage(nullptr);
        Korvane::ContentSound::SetOutput({});
        Korvane::ContentSound::ResetLimiter();
        Korvane::Coroutines::GlobalCoroutine::Reset();
        Engine::Scene::Clear();
        Engine::PlayerLoop::Reset();
        Engine::ApplicationPaths::SetContentFolder({});
        std::filesystem::remove_all(root);
        Engine::Debug::SetEchoToStandardError(true);
    }

    /// Makes the catalogue the blocks (each a typed block's inner text), in order.
    void WriteCatalogue(const std::vector<std::string>& prototypes) {
        std::string text = "{\"items\":{";
        for (std::size_t index = 0; index < prototypes.size(); ++index)
            text += (index ? "," : "") + std::string("{") + prototypes[index] + "}";
        text += "}}";
        std::ofstream(root / "content" / "Data" / "LevelContent.ks", std::ios::binary) << text;
        LevelContent::SetStorage(nullptr);
    }

    /// Makes the catalogue these prototypes, in order, written as the shipped file is.
    void WriteCatalogue(const std::vector<std::shared_ptr<LevelContent>>& prototypes) {
        Korvane::Serialization::Writer top;
        {
            Korvane::Serialization::Writer block = top.Subwriter();
            block.Write("items", prototypes);
        }
        std::ofstream(root / "content" / "Data" / "LevelContent.ks", std::ios::binary) << top.ToString();
        LevelContent::SetStorage(nullptr);
    }

    /// A palette prototype of that many distinct colours.
    static std::shared_ptr<ItemColorPalette> Palette(std::string id, int colors, bool isDefault = false) {
        auto palette = std::make_shared<ItemColorPalette>();
        palette->ID(std::move(id));
        for (int index = 0; index < colors; ++index)
            palette->colors.push_back(Engine::Color32(static_cast<std::uint8_t>(10 * index), 20, 30, 255));
        if (isDefault) palette->storageElementFlags(Korvane::GameEntity::defaultElementFlag);
        return palette;
    }

    /// Registers the body templates as assets.
    static void RegisterBodies(const std::vector<Engine::TemplateObject>& bodies) {
        std::vector<Korvane::ContentManager::AssetManager::Item> assets;
        for (const Engine::TemplateObject& body : bodies) {
            Engine::Templates::Register(body.name, body);
            assets.push_back({body.name, ""});
        }
        Korvane::ContentManager::AssetManager::Reset(
            std::make_shared<Korvane::ContentManager::AssetManager>(std::move(assets)));
    }

    /// A body template with the space object and, when given, a sound mapping.
    static Engine::TemplateObject Body(std::string name, Engine::FieldValues sounds = {}) {
        Engine::TemplateObject body;
        body.name = std::move(name);
        body.components.push_back({"Korvane.Spaces.SpaceObject", {}});
        if (!sounds.All().empty()) body.components.push_back({"Korvane.ContentSound", std::move(sounds)});
        return body;
    }

    /// Opens the level space and its field with the seed.
    void OpenField(std::int64_t seed = 7) {
        space = Korvane::Spaces::Space::Create<TestLevelSpace>();
        space->enabled(true);
        auto design = std::make_shared<Level>();
        design->randomSeed = seed;
        field = Field::Create(design, space);
        space->AddItem(field);
    }

    static void Frame(float seconds = 1.0f / 60) { Engine::PlayerLoop::RunFrame(seconds); }

    std::filesystem::path root;
    std::shared_ptr<Korvane::Spaces::Space> space;
    std::shared_ptr<Field> field;
};

} // namespace BoardTest
