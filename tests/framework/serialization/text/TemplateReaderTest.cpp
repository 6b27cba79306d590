/*
 * Checks that template text becomes a tree of objects, components and fields, that the tree can be
 * instantiated into the scene, and that damaged input keeps what is still usable. Files go through
 * LoadFile or LoadFolder into the template store, from which Instantiate takes them by name, while
 * Parse returns the tree directly. The scene, the template store, the sorting layers and the type
 * registry are global, so the fixture clears them around each test.
 */
#include "framework/serialization/text/TemplateReader.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Debug.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "framework/core/behaviours/EngineComponents.h"
#include "framework/core/types/TypeRegistry.h"
#include "framework/serialization/text/Reader.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

using Korvane::Serialization::TemplateReader;

class TemplateReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Scene::Clear();
        Engine::Templates::Clear();
        Engine::SortingLayer::Reset();
        Korvane::TypeRegistry::Instance().Clear();
        // Must follow the Clear above, which would otherwise wipe the engine components just
        // registered.
        Korvane::RegisterEngineComponents();
    }
    void TearDown() override {
        Engine::Scene::Clear();
        Engine::Templates::Clear();
        // The factory is global too, so it is unset here and cannot serve a later test.
        Engine::Templates::SetComponentFactory(nullptr);
        Engine::SortingLayer::Reset();
        Korvane::TypeRegistry::Instance().Clear();
    }
    // The build must define KMT_SOURCE_DIR as a string; the first test depends on the real content
    // below it.
    static std::filesystem::path Templates() { return std::filesystem::path(KMT_SOURCE_DIR) / "content" / "Templates"; }
};

TEST_F(TemplateReaderTest, ContentTemplateInstantiatesWithItsWholeTreeAndFields) {
    const int pieces = Engine::SortingLayer::Add("Pieces");
    // Only a lower bound, so adding templates to the folder does not break the test.
    ASSERT_GE(TemplateReader::LoadFolder(Templates()), 1u);
    const auto piece = Engine::Templates::Instantiate("Piece");
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->name(), "Piece");
    EXPECT_EQ(piece->tag(), "Chip");
    EXPECT_EQ(piece->transform()->localPosition(), (Engine::Vector3{1, 2, 0}));
    EXPECT_EQ(piece->transform()->localScale(), (Engine::Vector3{2, 2, 1}));
    const auto sprite = piece->GetComponent<Engine::SpriteRenderer>();
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->sortingLayerID(), pieces);
    EXPECT_EQ(sprite->sortingOrder(), 3);
    // Compared as whole bytes, because a channel such as 128 / 255 has no exact floating-point
    // value.
    EXPECT_EQ(Engine::Color32::From(sprite->color()), (Engine::Color32{255, 128, 0, 255}));
    const auto collider = piece->GetComponent<Engine::CircleCollider2D>();
    ASSERT_TRUE(collider);
    EXPECT_FLOAT_EQ(collider->radius(), 0.45f);
    EXPECT_TRUE(collider->isTrigger());

    ASSERT_EQ(piece->transform()->childCount(), 2);
    // Find also returns a child that is inactive, as the next check shows Glow to be.
    const auto glow = piece->transform()->Find("Glow")->gameObject();
    EXPECT_FALSE(glow->activeSelf());
    EXPECT_EQ(glow->GetComponent<Engine::SpriteRenderer>()->sortingOrder(), 2);
    EXPECT_FLOAT_EQ(glow->transform()->localPosition().z, -0.1f);
    const auto label = piece->transform()->Find("Label")->gameObject()->GetComponent<Engine::TextRenderer>();
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), "5");
    EXPECT_EQ(label->fontSize(), 48);
}

TEST_F(TemplateReaderTest, DamagedTextsAndMissingFilesLoseNothingElse) {
    // Cut off inside the components: the unfinished block goes, the keys before it stay.
    const auto tree = TemplateReader::Parse(
        R"( {"name":"Cut", "tag":"T", "components":{ {"type":"Engine.SpriteRenderer","sortingOrder":"7"}, {"type":"Engine.Came)");
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->name, "Cut");
    EXPECT_EQ(tree->tag, "T");
    // The first component was complete, yet it goes as well, because the block around it never
    // closes.
    EXPECT_TRUE(tree->components.empty());
    EXPECT_FALSE(TemplateReader::Parse("no block at all"));
    const auto plain = TemplateReader::Parse(
        R"( {"children":{ {"name":"A","active":"0"}, "stray" }, "components":{ {"sortingOrder":"1"} } })");
    ASSERT_TRUE(plain);
    // Without a name entry the object is called "GameObject".
    EXPECT_EQ(plain->name, "GameObject");
    // The bare text "stray" is not a block, so only A becomes a child.
    ASSERT_EQ(plain->children.size(), 1u);
    EXPECT_FALSE(plain->children[0].active);
    // A component block without a type entry is dropped, since nothing says what to create.
    EXPECT_TRUE(plain->components.empty());

    Engine::LogCapture log;
    EXPECT_FALSE(TemplateReader::LoadFile(Templates() / "Missing.ks", "Missing"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Cannot read the template"));
    EXPECT_EQ(TemplateReader::LoadFolder(Templates() / "NoSuchFolder"), 0u);
    // The failed load above left no template behind under the requested name.
    EXPECT_FALSE(Engine::Templates::Find("Missing"));
}

// A template cut short still gives what it holds, but the content's author is told which file is damaged.
TEST_F(TemplateReaderTest, ADamagedTemplateFileIsReportedNamingTheFileAndLine) {
    // The process ID keeps test programs running at the same time from sharing one file.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("kmt-template-" + std::to_string(::getpid()) + ".ks");
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before LoadFile opens it. Both blocks are left open on purpose.
    std::ofstream(file) << " {\n\t\"name\":\"Cut\",\n\t\"children\":{\n";
    Engine::LogCapture log;
    TemplateReader::LoadFile(file, "Cut");
    // An EXPECT lets the test go on after a failure, so the file is still removed.
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "The template " + file.string() + ", line ")) << file;
    std::filesystem::remove(file);
}

TEST_F(TemplateReaderTest, AComponentsNestedBlockReachesItAsTheBlocksOwnText) {
    const auto tree = TemplateReader::Parse(
        R"( {"components":{ {"type":"Engine.SpriteRenderer","list":{ {"name":"A \"quoted\""}, {"name":"B"} }} } })");
    ASSERT_TRUE(tree);
    ASSERT_EQ(tree->components.size(), 1u);
    // The field holds the nested block as text, which the component can parse with a Reader of its
    // own, as done below.
    const std::string* list = tree->components[0].fields.Find("list");
    ASSERT_TRUE(list);
    const Korvane::Serialization::Reader reader(*list);
    ASSERT_EQ(reader.data().childs.size(), 2u);
    const auto& first = reader.data().childs[0].childs;
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].key, "name");
    // The quotes are escaped in the template, in the stored field and no longer in the parsed
    // value. If the stored field lost its backslashes, the name would end before "quoted".
    EXPECT_EQ(first[0].value, "A \"quoted\"") << "escapes survive the round trip";
    EXPECT_EQ(reader.data().childs[1].childs[0].value, "B");
}

} // namespace
