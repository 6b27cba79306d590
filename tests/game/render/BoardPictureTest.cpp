#include "engine/display/Screen.h"
#include "engine/platform/ApplicationPaths.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Mesh.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/sprites/SpriteSheet.h"
#include "game/render/background/SlotRenderer.h"
#include "game/render/body/SlotsBody.h"
#include "game/render/legacy/SlotRendererLegacy.h"
#include "game/render/triggers/SetSpriteRepaint.h"

#include "tests/framework/ui/ShapeTesting.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using namespace KMatchThree::Core;
using namespace Engine;
using Korvane::Utilities::int2;

constexpr int width = 560;
constexpr int height = 600;

Color Hex(unsigned rgb, float alpha = 1) {
    return {static_cast<float>((rgb >> 16) & 255) / 255, static_cast<float>((rgb >> 8) & 255) / 255,
            static_cast<float>(rgb & 255) / 255, alpha};
}

/// A small board design, top row first: '.' no slot, a letter a chip of that colour, an upper-case
/// letter a chip under a see-through top layer.
const char* const design[] = {
    "..rogy..", //
    ".gbpRYb.", //
    "ybgrPOgr", //
    "rpg..yby", //
    "bog..rpg", //
    "gyBRopry", //
    ".rgyGBo.", //
    "..bpry..", //
};
constexpr int rows = 8;
constexpr int columns = 8;

int ColourOf(char letter) {
    switch (letter | 0x20) {
    case 'r':
        return 0;
    case 'o':
        return 1;
    case 'y':
        return 2;
    case 'g':
        return 3;
    case 'b':
        return 4;
    case 'p':
        return 5;
    default:
        return -1;
    }
}

/// A sheet sprite drawn so that its width is the given number of world units.
std::shared_ptr<Sprite> Sized(const std::string& name, float units) {
    const auto sprite = UI::SpriteSheet::FindSprite(name);
    if (!sprite) return nullptr;
    return Sprite::Create(sprite->texture(), sprite->rect(), {0.5f, 0.5f}, sprite->rect().width / units);
}

/// The board of the design as the level shows it: the body with its background mesh and chequered
/// slots, the chips in their colours and the see-through layer's outline in front of them.
class BoardPictureTest : public ShapeTesting::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        previousContent = ApplicationPaths::ContentFolder();
        ApplicationPaths::SetContentFolder(std::filesystem::path(KMT_BINARY_DIR) / "content");
        Texture::SetFolder("");
        UI::SpriteSheet::ClearCache();
        SortingLayer::Reset();
        SortingLayer::Add("Board");
        SortingLayer::Add("Pieces");
        SortingLayer::Add("Glass");
        Screen::Reset();
        Screen::SetResolution(width, height);
    }
    void TearDown() override {
        SceneTest::TearDown();
        UI::SpriteSheet::ClearCache();
        SortingLayer::Reset();
        ApplicationPaths::SetContentFolder(previousContent);
        Texture::SetFolder("");
        Screen::Reset();
    }

    static void MakeCamera() {
        const auto object = GameObject::Create("Camera");
        object->SetTag("MainCamera");
        // A hair off the board's centre: edges that fall exactly between two pixels leave seams.
        object->transform()->SetPosition({columns * 0.35f + 0.003f, rows * 0.35f + 0.003f, -10});
        const auto camera = object->AddComponent<Camera>();
        camera->SetOrthographicSize(3.2f);
        camera->SetBackgroundColor(Hex(0x1d1640));
    }

    static std::shared_ptr<SlotsBody> MakeBody() {
        const auto object = GameObject::Create("SlotsBody");
        const auto body = object->AddComponent<SlotsBody>();
        const auto background = GameObject::Create("Background");
        background->transform()->SetParent(object->transform(), false);
        const auto frame = background->AddComponent<SlotRenderer>();
        // A frame a little outside the slots, in the board's rim colour.
        frame->Offset(-0.08f);
        frame->Color(Color32::From(Hex(0x8d7fe0)));
        // Welded, the faces leave no hairline seams between them.
        frame->optimizeMesh = Korvane::Shapes::MeshBuilderBase::MeshOptimization::OptimizeVertices;
        frame->sorting = {SortingLayer::NameToID("Board"), 0};
        body->slotRenderer = frame;
        const auto slot = GameObject::Create("Slot");
        slot->transform()->SetParent(object->transform(), false);
        const auto sprite = slot->AddComponent<SpriteRenderer>();
        sprite->SetSprite(Sized("ui/white", 0.7f));
        sprite->SetSortingLayerName("Board");
        sprite->SetSortingOrder(1);
        body->slotBackground = sprite;
        body->evenSlotColor = Hex(0x342c6e);
        body->oddSlotColor = Hex(0x443a8a);
        body->Initialize();
        return body;
    }

    /// A chip body: its face shows the sprite of its colour.
    static void MakeChip(int2 at, int colour, const std::shared_ptr<Transform>& parent) {
        const auto object = GameObject::Create("Chip");
        object->transform()->SetParent(parent, false);
        object->transform()->SetLocalPosition(
            {(static_cast<float>(at.X()) + 0.5f) * 0.7f, (static_cast<float>(at.Y()) + 0.5f) * 0.7f, 0});
        const auto face = object->AddComponent<SpriteRenderer>();
        face->SetSortingLayerName("Pieces");
        const auto repaint = object->AddComponent<SetSpriteRepaint>();
        const char* names[] = {"chip_red", "chip_orange", "chip_yellow", "chip_green", "chip_blue", "chip_purple"};
        for (int id = 0; id < 6; ++id)
            repaint->sprites.push_back({id, Sized(std::string("pieces/") + names[id], 0.58f)});
        SetSpriteRepaint::Repaint(object, colour);
    }

    std::filesystem::path previousContent;
};

TEST_F(BoardPictureTest, TheBoardMatchesTheStoredReferencePicture) {
    MakeCamera();
    std::vector<int2> slots, glass;
    for (int row = 0; row < rows; ++row)
        for (int x = 0; x < columns; ++x) {
            const char letter = design[row][x];
            if (letter == '.') continue;
            const int2 at{x, rows - 1 - row};
            slots.push_back(at);
            if (letter >= 'A' && letter <= 'Z') glass.push_back(at);
        }
    const auto body = MakeBody();
    body->Rebuild(slots);
    const auto pieces = GameObject::Create("Pieces");
    for (int row = 0; row < rows; ++row)
        for (int x = 0; x < columns; ++x)
            if (const int colour = ColourOf(design[row][x]); colour >= 0)
                MakeChip({x, rows - 1 - row}, colour, pieces->transform());

    const auto glassObject = GameObject::Create("Glass");
    const auto see = glassObject->AddComponent<SlotRendererLegacy>();
    see->color = Hex(0xcdeeff, 0.42f);
    see->offsetLeft = see->offsetRight = see->offsetTop = see->offsetBottom = 0.04f;
    see->sizeLeft = see->sizeRight = see->sizeTop = see->sizeBottom = 0.05f;
    see->sorting = {SortingLayer::NameToID("Glass"), 0};
    see->Rebuild(glass);
    Frame();

    // The chequer follows the slots, the chips carry their colours and the glass covers its cells.
    ASSERT_EQ(body->slots().size(), slots.size());

    const auto device = CreateHeadlessDevice(width, height);
    ASSERT_TRUE(device);
    Graphics::RenderScreen(*device);
    const auto pixels = device->ReadPixels();
    Texture::SavePNG((std::filesystem::path(KMT_BINARY_DIR) / "BoardPicture.png").string(), width, height, pixels);

    const std::string reference = std::string(KMT_SOURCE_DIR) + "/tests/game/render/fixtures/BoardPicture.png";
    if (std::getenv("KMT_WRITE_REFERENCE")) Texture::SavePNG(reference, width, height, pixels);
    const auto expected = Texture::LoadPNG(reference);
    ASSERT_TRUE(expected);
    ASSERT_EQ(expected->width(), width);
    ASSERT_EQ(expected->height(), height);
    int differing = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Color32 a = expected->GetPixel(x, y), b = pixels[static_cast<std::size_t>(y * width + x)];
            if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24) ++differing;
        }
    // Edges may fall a pixel either way between rasterisers; the picture must not.
    EXPECT_LE(differing, width * height / 100);
}

} // namespace
