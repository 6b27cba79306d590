/*
 * Checks how the asset registry is read from its text file and how its entries lead to templates.
 * The fixture registers the templates Piece and Glow before each test, so entries can be compared
 * with assets that exist and assets that do not. The tests enter at different depths: Parse takes
 * a string, Load takes the file in the content folder, and AssetManager::Instance builds the
 * registry from it. Problems reach two separate logs, the framework log recorded by ErrorRecorder
 * and the engine log caught by Engine::LogCapture, and the tests check which of them speaks.
 */
#include "framework/serialization/stores/AssetManagerResource.h"

#include "tests/framework/serialization/FolderFixture.h"

#include "engine/platform/Debug.h"
#include "engine/platform/MainThread.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "framework/core/diagnostics/Log.h"
#include "framework/serialization/stores/TextData.h"
#include "framework/serialization/text/SerializationTypes.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

using Korvane::ContentManager::AssetManager;
using Korvane::Serialization::AssetManagerResource;

/// Collects the framework log's errors.
class ErrorRecorder final : public Korvane::KDebug::ILogger {
public:
    // Stores the head of whatever the log passes on, without looking at its level, so tests that
    // compare messages.size() count every message delivered here.
    void OnLogMessage(const Korvane::KDebug::IMessage& message) override { messages.push_back(message.head()); }
    std::vector<std::string> messages;
};

class AssetManagerResourceTest : public FolderFixture {
protected:
    // The recorder is added after Log::Reset(), and the two templates are registered before a test
    // first asks for the registry, because entries without an existing asset are dropped.
    void SetUp() override {
        FolderFixture::SetUp();
        Engine::MainThread::Record();
        Engine::Debug::SetEchoToStandardError(false);
        Korvane::KDebug::Log::Reset();
        Korvane::KDebug::Log::AddLogger(log);
        Korvane::RegisterSerializationTypes();
        AssetManager::Reset();
        for (const char* name : {"Piece", "Glow"}) {
            Engine::TemplateObject tree;
            tree.name = name;
            Engine::Templates::Register(name, tree);
        }
    }
    // The asset manager, scene, templates and log are process-wide, so they are emptied here or
    // they would leak into the next test.
    void TearDown() override {
        AssetManager::SetResourceSource(nullptr);
        AssetManager::Reset();
        Engine::Scene::Clear();
        Engine::Templates::Clear();
        Korvane::KDebug::Log::Reset();
        Engine::Debug::SetEchoToStandardError(true);
        FolderFixture::TearDown();
    }
    // Keeps order and duplicates, so a comparison with the result also checks the order of the
    // entries.
    static std::vector<std::string> Names(const std::vector<AssetManager::Item>& items) {
        std::vector<std::string> names;
        for (const auto& item : items) names.push_back(item.item);
        return names;
    }

    // GoogleTest builds a new fixture object for each test, so the list of messages starts empty
    // every time.
    std::shared_ptr<ErrorRecorder> log = std::make_shared<ErrorRecorder>();
};

TEST_F(AssetManagerResourceTest, TheRegistryIsReadFromTheContentFileAndADuplicateKeepsTheFirst) {
    WriteFile(content / "Korvane.ContentManager.AssetManager.ks",
              R"({ "aItems":{ { "item":"Piece", "path":"Templates/Piece.ks" }, { "item":"Glow" },
                  { "item":"Piece", "path":"second" }, { "item":"Missing" } } })");
    // The capture must exist before Instance() is called, since that call reads the file and
    // reports the duplicate.
    Engine::LogCapture engineLog;
    const auto registry = AssetManager::Instance();
    // Four entries go in and three come out: Missing has no template and is dropped, while the
    // second Piece stays in the list and is reported as a duplicate.
    EXPECT_EQ(Names(registry->aItems), (std::vector<std::string>{"Piece", "Glow", "Piece"}))
        << "an asset that does not exist is dropped";
    EXPECT_EQ(registry->aItems.front().path, "Templates/Piece.ks");
    EXPECT_EQ(engineLog.Of(Engine::LogType::Error),
              std::vector<std::string>{"Duplicate asset name in the asset registry: Piece"});
    EXPECT_TRUE(AssetManager::IsContains("Glow"));
    ASSERT_NE(AssetManager::GetPrefab("Piece"), nullptr);
    EXPECT_EQ(AssetManager::GetPrefab("Piece")->name(), "Piece");
    EXPECT_FALSE(AssetManager::IsContains("Missing"));
    EXPECT_TRUE(log->messages.empty());
}

TEST_F(AssetManagerResourceTest, DamagedTextIsLoggedAndWhatCanBeReadIsKept) {
    // The text holds two faults: an entry with a path but no name, and a block "x" that is never
    // closed. Glow stands between them and must survive both.
    const auto items = AssetManagerResource::Parse(R"({ "aItems":{ { "path":"nameless" }, { "item":"Glow" } }, "x":{)");
    EXPECT_EQ(Names(items), std::vector<std::string>{"Glow"});
    ASSERT_EQ(log->messages.size(), 2u);
    // The syntax message comes before the one about the nameless entry, although the nameless
    // entry stands earlier in the text.
    EXPECT_NE(log->messages[0].find("Korvane.ContentManager.AssetManager.ks, line 1"), std::string::npos)
        << log->messages[0];
    EXPECT_NE(log->messages[1].find("without an asset name"), std::string::npos);
    EXPECT_TRUE(AssetManagerResource::Parse("").empty());
}

TEST_F(AssetManagerResourceTest, WithoutTheFileTheRegistryIsEmpty) {
    // Load() tells a missing file (nullopt) apart from a file without entries, whereas Instance()
    // below turns the missing file into an empty registry and an engine error.
    EXPECT_EQ(AssetManagerResource::Load(), std::nullopt);
    Engine::LogCapture engineLog;
    EXPECT_TRUE(AssetManager::Instance()->aItems.empty());
    EXPECT_TRUE(
        engineLog.Contains(Engine::LogType::Error, "Korvane.ContentManager.AssetManager resource is not found"));
}

TEST_F(AssetManagerResourceTest, TheShippedRegistryNamesTheShippedTemplates) {
    // Reads the content folder of the source tree, so a registry entry added without its template
    // file fails here.
    Engine::ApplicationPaths::SetContentFolder(std::filesystem::path(KMT_SOURCE_DIR) / "content");
    const auto items = AssetManagerResource::Load();
    ASSERT_TRUE(items.has_value());
    ASSERT_FALSE(items->empty());
    EXPECT_TRUE(log->messages.empty());
    for (const auto& item : *items) {
        EXPECT_FALSE(item.item.empty());
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(KMT_SOURCE_DIR) / "content" / item.path))
            << item.item << " has no template file " << item.path;
    }
    EXPECT_NE(std::find(items->begin(), items->end(), AssetManager::Item{"Piece", "Templates/Piece.ks"}), items->end());
}

} // namespace

TEST_F(AssetManagerResourceTest, TemplatesAreReadOnlyFromRegularFilesInsideTheContentFolder) {
    // Removes Piece and Glow from SetUp, so that the names checked below can come only from
    // LoadTemplates.
    Engine::Templates::Clear();
    const std::string tree = "{\n\t\"name\":\"Made\"\n}";
    WriteFile(content / "Templates" / "Good.ks", tree);
    WriteFile(root / "Outside.ks", tree);
    // Opening a pipe for reading normally blocks until a writer appears, and /dev/zero never ends,
    // so a loader that simply opened and read these two would hang the test.
    ASSERT_EQ(::mkfifo((content / "Templates" / "Pipe.ks").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", content / "Templates" / "Endless.ks");
    Engine::LogCapture engineLog;
    // Climbing starts inside the content folder, but its two ".." steps lead from Templates to the
    // folder above content, where Outside.ks lies.
    const std::vector<AssetManagerResource::Item> items = {
        {"Good", "Templates/Good.ks"},
        {"Absolute", (root / "Outside.ks").string()},
        {"Climbing", "Templates/../../Outside.ks"},
        {"Pipe", "Templates/Pipe.ks"},
        {"Endless", "Templates/Endless.ks"},
        {"Missing", "Templates/Missing.ks"},
    };

    EXPECT_EQ(AssetManagerResource::LoadTemplates(items), 1u);

    // The template is registered under the name of its entry, Good, and not under the "Made"
    // written in its text.
    EXPECT_EQ(Engine::Templates::Names(), std::vector<std::string>{"Good"});
    // Paths that lead out of the content folder are refused in the framework log; the pipe, the
    // endless device and the missing file are reported in the engine log instead.
    ASSERT_EQ(log->messages.size(), 2u);
    EXPECT_NE(log->messages[0].find("Absolute"), std::string::npos) << log->messages[0];
    EXPECT_NE(log->messages[1].find("Climbing"), std::string::npos) << log->messages[1];
    for (const char* file : {"Pipe.ks", "Endless.ks", "Missing.ks"})
        EXPECT_TRUE(engineLog.Contains(Engine::LogType::Error, file)) << file;
}
