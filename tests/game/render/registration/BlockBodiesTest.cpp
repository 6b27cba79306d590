/*
 * Puts blocks with the shipped bodies on the fixture's field and compares the sprites and child
 * objects they show before and after hits and a finished goal. SetUp loads the templates and
 * points the engine's global texture, sheet, sorting layer and asset state at the build's content,
 * and TearDown resets the parts that could reach another test. Enter gives a block its body and
 * place and adds it to the field; the static helpers then look up children of that body by path.
 */
#include "game/board/bigblocks/Scroller.h"
#include "game/board/blocks/PermanentBlock.h"
#include "game/board/blocks/SimpleBlock.h"
#include "game/board/slots/HitContext.h"

#include "tests/game/render/EffectFixture.h"

#include "engine/display/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/sprites/SpriteSheet.h"
#include "framework/core/spaces/SpaceObject.h"
#include "framework/serialization/text/TemplateReader.h"
#include "game/board/records/ContentVariables.h"
#include "game/render/triggers/ScrollerTrigger.h"

namespace {

using namespace RenderTest;
using namespace KMatchThree::Core;
using Korvane::Utilities::Side;

// The shipped block bodies, from the build's content folder: the registered hooks carry the blocks'
// layers, colours, goal state and counts to the triggers of their bodies.
class BlockBodiesTest : public EffectFixture {
protected:
    void SetUp() override {
        EffectFixture::SetUp();
        const auto content = std::filesystem::path(KMT_BINARY_DIR) / "content";
        Engine::ApplicationPaths::SetContentFolder(content);
        Engine::Texture::SetFolder("");
        // The sheet cache and the sorting layers are global, so what an earlier test left there is
        // dropped before this content is used.
        Engine::UI::SpriteSheet::ClearCache();
        Engine::SortingLayer::Reset();
        Engine::SortingLayer::Add("Pieces");
        std::vector<Korvane::ContentManager::AssetManager::Item> assets;
        for (const char* name : {"Box", "PaintBox", "GoldTile", "Scroller", "BigBox", "Treasure", "Stone"}) {
            const std::string path = std::string("Templates/Blocks/") + name + ".ks";
            // Each template is registered under its bare name, the one Enter receives as body
            // name. A file that fails to load ends SetUp here, and GoogleTest then skips the test
            // body but still runs TearDown.
            ASSERT_TRUE(Korvane::Serialization::TemplateReader::LoadFile(content / path, name)) << name;
            assets.push_back({name, path});
        }
        Korvane::ContentManager::AssetManager::Reset(
            std::make_shared<Korvane::ContentManager::AssetManager>(std::move(assets)));
    }
    void TearDown() override {
        // The optional picture changes the screen's resolution, which would otherwise stay for the
        // next test.
        Engine::Screen::Reset();
        Engine::UI::SpriteSheet::ClearCache();
        Engine::SortingLayer::Reset();
        EffectFixture::TearDown();
    }

    // Name, delay and position are set before AddContent, because the body exists by the time that
    // call returns. For the same reason callers set layers, colour and scroll data before they
    // call Enter.
    template <class T> std::shared_ptr<T> Enter(std::shared_ptr<T> block, const std::string& body, float x, float y) {
        block->bodyName(body);
        block->destroyingDelay = 0;
        block->position({x, y});
        field->AddContent(block);
        return block;
    }

    static std::shared_ptr<Engine::GameObject> Object(const std::shared_ptr<SlotContent>& piece) {
        return piece->body ? piece->body->gameObject() : nullptr;
    }
    // The child is a path below the body, such as "Icon/Face". A missing body, child or renderer
    // gives null and does not crash.
    static std::shared_ptr<Engine::Sprite> Shown(const std::shared_ptr<SlotContent>& piece, const std::string& child) {
        const auto object = Object(piece);
        const auto part = object ? object->transform()->Find(child) : nullptr;
        const auto renderer = part ? part->gameObject()->GetComponent<Engine::SpriteRenderer>() : nullptr;
        return renderer ? renderer->sprite() : nullptr;
    }
    // Reads the child's own switch, whatever the state of its parents; a child that is not found
    // counts as inactive.
    static bool Active(const std::shared_ptr<SlotContent>& piece, const std::string& child) {
        const auto object = Object(piece);
        const auto part = object ? object->transform()->Find(child) : nullptr;
        return part && part->gameObject()->activeSelf();
    }
    // Comparisons with Shown are by pointer, so they rely on the sheet handing out the same sprite
    // object for the same name.
    static std::shared_ptr<Engine::Sprite> Sheet(const std::string& name) {
        return Engine::UI::SpriteSheet::FindSprite("pieces/" + name);
    }
};

TEST_F(BlockBodiesTest, BodiesShowWhatTheBlocksHaveLeft) {
    const auto crate = std::make_shared<SimpleBlock>();
    // The number in the sprite's name is the count of layers left: 3 gives box_3, and one hit
    // leaves 2 and box_2.
    crate->layer = crate->layersCount = 3;
    Enter(crate, "Box", 0.35f, 0.35f);
    ASSERT_NE(Object(crate), nullptr);
    EXPECT_EQ(Shown(crate, "Icon/Face"), Sheet("box_3"));
    crate->Hit(nullptr);
    EXPECT_EQ(Shown(crate, "Icon/Face"), Sheet("box_2"));

    const auto paint = std::make_shared<ColoredSimpleBlock>();
    paint->layer = paint->layersCount = 2;
    // Colour 4 selects the blue picture. The hit takes the layers from 2 to 1, which must change
    // the bands but not the colour.
    paint->SetColorInfo(ItemColorInfo::ByID(4));
    Enter(paint, "PaintBox", 1.05f, 0.35f);
    EXPECT_EQ(Shown(paint, "Icon"), Sheet("paintbox_blue"));
    EXPECT_TRUE(Active(paint, "Bands"));
    paint->Hit(nullptr);
    EXPECT_EQ(Shown(paint, "Icon"), Sheet("paintbox_blue"));
    EXPECT_FALSE(Active(paint, "Bands")) << "the iron bands go with the second layer";

    const auto gold = Enter(std::make_shared<PermanentBlock>(), "GoldTile", 1.75f, 0.35f);
    gold->ID("GoldTile");
    EXPECT_TRUE(Active(gold, "On"));
    EXPECT_FALSE(Active(gold, "Off"));
    // The event carries the ID given to the tile above, and the tile answers by swapping its two
    // children.
    field->events->onEndGoal.Invoke("GoldTile");
    EXPECT_FALSE(Active(gold, "On"));
    EXPECT_TRUE(Active(gold, "Off"));

    const auto scroller = std::make_shared<Scroller>();
    ScrolledVariable row;
    row.info = ItemScrollInfo(Side::Right, 3);
    scroller->SetupVariable(row);
    Enter(scroller, "Scroller", 0.35f, 1.05f);
    // Passing true extends the search to inactive children.
    const auto trigger = Object(scroller)->GetComponentInChildren<ScrollerTrigger>(true);
    ASSERT_NE(trigger, nullptr);
    EXPECT_EQ(trigger->currentCount, 3);
    EXPECT_EQ(trigger->icons.size(), 3u);
    scroller->Hit(nullptr);
    // The hit lowers the count straight away, with no frame in between.
    EXPECT_EQ(trigger->currentCount, 2);

    const auto big = std::make_shared<BigLayeredBlock>();
    big->layer = big->layersCount = 2;
    Enter(big, "BigBox", 0.35f, 1.75f);
    EXPECT_EQ(Shown(big, "Icon/Face"), Sheet("bigbox_2"));
    // These two have no look to compare; they are here so that their bodies are also built and run
    // through the frames below.
    Enter(std::make_shared<ExtendAroundBlocker>(), "Treasure", 1.75f, 1.75f);
    Enter(std::make_shared<DistroyableBlock>(), "Stone", 2.45f, 0.35f);
    // Forty frames are about 0.67 s, time for what the hits started to run and report errors. The
    // message reads the first error only when there is one, as front() on an empty list is
    // undefined.
    for (int frame = 0; frame < 40; ++frame) Frame(1.0f / 60);
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());

    // A picture to look at: KMT_BLOCK_SHOT names the file.
    if (const char* shot = std::getenv("KMT_BLOCK_SHOT")) {
        Engine::Screen::SetResolution(320, 320);
        const auto eye = Engine::GameObject::Create("Camera");
        // In x, 1.4 is the middle of the blocks, which stand from 0.35 to 2.45.
        eye->transform()->SetPosition({1.4f, 1.4f, -10});
        const auto camera = eye->AddComponent<Engine::Camera>();
        camera->SetOrthographicSize(3.2f);
        camera->SetBackgroundColor(Engine::Color(0.12f, 0.1f, 0.25f, 1));
        // Device, screen and PNG share the size of 320 by 320, so the pixels read back fill the
        // picture exactly.
        const auto device = Engine::CreateHeadlessDevice(320, 320);
        Engine::Graphics::RenderScreen(*device);
        Engine::Texture::SavePNG(shot, 320, 320, device->ReadPixels());
    }
}

} // namespace
