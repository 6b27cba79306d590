#include "tests/game/board/BoardFixture.h"

#include "engine/display/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/sprites/SpriteSheet.h"
#include "framework/core/routines/CoroutineExtensions.h"
#include "framework/serialization/stores/AssetManagerResource.h"
#include "framework/serialization/stores/TextData.h"
#include "framework/serialization/text/Serializator.h"
#include "framework/serialization/text/TemplateReader.h"
#include "game/board/levels/LevelFiles.h"
#include "game/board/levels/LevelScriptBase.h"
#include "game/board/modifiers/LevelSpaceLists.h"
#include "game/board/modifiers/ThroughableBocker.h"
#include "game/board/modules/SlotModule.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/Slots.h"
#include "game/gameplay/registration/GameplayTypes.h"
#include "game/levelscripts/registration/LevelScriptTypes.h"
#include "game/render/body/SlotsBody.h"
#include "game/render/legacy/SlotRendererLegacy.h"
#include "game/render/registration/RenderTypes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

using namespace KMatchThree::Core;
using Korvane::Utilities::int2;

constexpr int width = 480;
constexpr int height = 560;

/// A shipped level's board as the game draws it: the level file, the shipped catalogue, templates
/// and pictures from the build's content folder, the board built and shown, drawn headless.
class ShippedBoardPictureTest : public BoardTest::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        KMatchThree::RegisterGameplayTypes();
        KMatchThree::RegisterLevelScriptTypes();
        KMatchThree::RegisterRenderTypes();
        content = std::filesystem::path(KMT_BINARY_DIR) / "content";
        Engine::ApplicationPaths::SetContentFolder(content);
        LevelContent::SetStorage(nullptr);
        Engine::Texture::SetFolder("");
        Engine::UI::SpriteSheet::ClearCache();
        Engine::SortingLayer::Reset();
        Engine::SortingLayer::Add("Background");
        Engine::SortingLayer::Add("Pieces");
        // Every shipped template of the board, as the game reads them, so that each piece wears its
        // own body. The screens', the map's, the shop's and the debug tools' templates, and the tutorial's panel,
        // whose parts keep above the banner, name classes this library cannot know.
        const auto assets = Korvane::Serialization::AssetManagerResource::Load();
        ASSERT_TRUE(assets);
        for (const auto& item : *assets) {
            if (item.path.empty() || item.path.rfind("Templates/UI/", 0) == 0 ||
                item.path.rfind("Templates/Shop/", 0) == 0 || item.path.rfind("Templates/Debug/", 0) == 0 ||
                item.path.rfind("Templates/Screens/", 0) == 0 || item.path.rfind("Templates/Map/", 0) == 0 ||
                item.item == "TutorialPanel")
                continue;
            ASSERT_TRUE(Korvane::Serialization::TemplateReader::LoadFile(content / item.path, item.item)) << item.item;
        }
        Korvane::ContentManager::AssetManager::Reset(std::make_shared<Korvane::ContentManager::AssetManager>(*assets));
        errorToken = Engine::Debug::AddListener([this](Engine::LogType type, const std::string& message) {
            if (type == Engine::LogType::Error || type == Engine::LogType::Exception) errors.push_back(message);
        });
        Engine::Screen::SetResolution(width, height);
    }
    void TearDown() override {
        Engine::Debug::RemoveListener(errorToken);
        Engine::UI::SpriteSheet::ClearCache();
        Engine::SortingLayer::Reset();
        Engine::Screen::Reset();
        BoardFixture::TearDown();
    }

    /// Builds the shipped level's board and shows it.
    void BuildLevel(const std::string& id) {
        const auto file = LevelFiles::LevelFile("LevelScriptOrdered", id);
        ASSERT_TRUE(file);
        const auto text =
            Korvane::Serialization::TextData::LoadText(*file, Korvane::Serialization::TextCatalog::StreamingAssets);
        ASSERT_TRUE(text && !text->empty()) << *file;
        const auto script = LevelScriptBase::LoadScript(*text, false);
        ASSERT_TRUE(script);
        const auto designs = script->GetDesigns();
        ASSERT_FALSE(designs.empty());
        design = Korvane::Serialization::ISerializableExtensions::Clone(designs.front());
        space = Korvane::Spaces::Space::Create<BoardTest::TestLevelSpace>();
        space->enabled(true);
        space->context()->SetArgument<LevelScriptBase>(script);
        field = KMatchThree::Field::Create(design, space);
        space->AddItem(field);
        const auto build = Korvane::Coroutines::CoroutineExtensions::Run(field->BuildStage());
        for (int frame = 0; build && !build->IsComplete() && frame < 600; ++frame) Frame();
        ASSERT_TRUE(field->IsBuilt()) << field->buildFailure.value_or("the build did not end");
        // The board comes in with the field's own show; here it stands at rest in board coordinates.
        field->root->SetLocalScale({1, 1, 1});
    }

    void MakeCamera() const {
        const auto object = Engine::GameObject::Create("Camera");
        object->SetTag("MainCamera");
        const float w = static_cast<float>(design->width()) * 0.35f;
        const float h = static_cast<float>(design->height()) * 0.35f;
        // A hair off the board's centre: edges that fall exactly between two pixels leave seams.
        object->transform()->SetPosition({w + 0.003f, h + 0.003f, -10});
        const auto camera = object->AddComponent<Engine::Camera>();
        const float aspect = static_cast<float>(width) / static_cast<float>(height);
        camera->SetOrthographicSize(std::max(h, w / aspect) + 0.3f);
        camera->SetBackgroundColor({0.114f, 0.086f, 0.251f, 1});
    }

    std::filesystem::path content;
    std::shared_ptr<Level> design;
    std::vector<std::string> errors;
    Engine::Debug::Token errorToken{};
};

// A level with a see-through top layer: the layer's pieces draw their outline into one shared
// renderer, over exactly the slots that the level put them on.
TEST_F(ShippedBoardPictureTest, ALevelsBoardMatchesTheStoredReferencePicture) {
    BuildLevel("17");
    const auto body = std::dynamic_pointer_cast<SlotsBody>(field->slots->body);
    ASSERT_TRUE(body) << "every board has its body";
    EXPECT_EQ(field->slots->slotsBody(), body);

    std::vector<int2> glassSlots;
    for (const auto& glass : LevelSpaceLists::Throughables())
        if (glass->IsAlive() && glass->slotModule)
            for (const auto& slot : glass->slotModule->Slots()) glassSlots.push_back(slot->coordinate);
    ASSERT_FALSE(glassSlots.empty()) << "the level has a see-through layer";
    const auto renderers = field->fieldContext->GetArgument<ThroughableRenderers>();
    ASSERT_TRUE(renderers && renderers->renderers.size() == 1) << "one renderer shared by the whole layer";
    const auto outline = field->root->gameObject()->GetComponentInChildren<SlotRendererLegacy>();
    ASSERT_TRUE(outline);
    std::vector<int2> drawn = outline->slots();
    const auto byPlace = [](int2 a, int2 b) { return a.Y() != b.Y() ? a.Y() < b.Y() : a.X() < b.X(); };
    std::sort(drawn.begin(), drawn.end(), byPlace);
    std::sort(glassSlots.begin(), glassSlots.end(), byPlace);
    EXPECT_EQ(drawn, glassSlots);

    for (int frame = 0; frame < 60; ++frame) Frame();
    EXPECT_FALSE(body->animate()) << "the show is over";
    std::size_t shown = 0;
    for (const auto& sprite : body->slots())
        if (sprite && sprite->gameObject()->activeSelf()) ++shown;
    EXPECT_EQ(shown, field->slots->all.size()) << "one chequer square per slot";

    MakeCamera();
    const auto device = Engine::CreateHeadlessDevice(width, height);
    ASSERT_TRUE(device);
    Engine::Graphics::RenderScreen(*device);
    const auto pixels = device->ReadPixels();
    Engine::Texture::SavePNG((std::filesystem::path(KMT_BINARY_DIR) / "ShippedBoard.png").string(), width, height,
                             pixels);
    // Drawn whole again, the board comes from the backend's kept pictures (scaled chips, the filled
    // frame), which must give the very same picture.
    for (int frame = 0; frame < 2; ++frame) {
        device->Invalidate();
        Engine::Graphics::RenderScreen(*device);
        EXPECT_TRUE(device->ReadPixels() == pixels) << "drawn again, frame " << frame;
    }
    EXPECT_TRUE(errors.empty()) << errors.front();

    const std::string reference = std::string(KMT_SOURCE_DIR) + "/tests/game/render/fixtures/ShippedBoard.png";
    if (std::getenv("KMT_WRITE_REFERENCE")) Engine::Texture::SavePNG(reference, width, height, pixels);
    const auto expected = Engine::Texture::LoadPNG(reference);
    ASSERT_TRUE(expected);
    ASSERT_EQ(expected->width(), width);
    ASSERT_EQ(expected->height(), height);
    int differing = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Engine::Color32 a = expected->GetPixel(x, y), b = pixels[static_cast<std::size_t>(y * width + x)];
            if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24) ++differing;
        }
    // Edges may fall a pixel either way between rasterisers; the picture must not.
    EXPECT_LE(differing, width * height / 100);
}

} // namespace
