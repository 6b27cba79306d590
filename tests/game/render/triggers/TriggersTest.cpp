/*
 * Checks the triggers that change a block's look: by layer count, by colour id and, for scrolling
 * blocks, by the number of arrows left. The layer and colour tests build small object trees by
 * hand, call a static Trigger or Repaint on the root and read what the children show. The scroller
 * tests instantiate a registered template, since the trigger makes its arrows from a template
 * child, and so need registered types, texture files and an animation clip. Types, templates and
 * the texture folder are global state, which the scroller fixture sets up and clears around each
 * test.
 */
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/FieldValues.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/ui/sprites/Image.h"
#include "framework/core/launch/CoreTypes.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/core/types/TypeRegistry.h"
#include "framework/serialization/packers/SerializablePacker.h"
#include "framework/ui/UITypes.h"
#include "framework/ui/meshes/MeshAsset.h"
#include "framework/ui/shapes/Mesh2D.h"
#include "game/board/colors/ItemScrollInfo.h"
#include "game/render/registration/RenderTypes.h"
#include "game/render/triggers/LayerTrigger.h"
#include "game/render/triggers/ScrollerTrigger.h"
#include "game/render/triggers/SetSpriteRepaint.h"

#include "tests/framework/ui/ShapeTesting.h"
#include "tests/framework/ui/animation/AnimationFixture.h"

#include <cmath>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace {

using namespace KMatchThree::Core;
using Engine::GameObject;
using Korvane::Utilities::Side;

// Each call makes a new sprite, so tests can tell sprites apart by pointer; the shade, 0 to 255,
// only makes the textures differ as well.
std::shared_ptr<Engine::Sprite> MakeSprite(int shade) {
    return Engine::Sprite::Create(
        std::make_shared<Engine::Texture>(2, 2, Engine::Color32{static_cast<std::uint8_t>(shade), 0, 0, 255}));
}

std::shared_ptr<GameObject> Child(const std::shared_ptr<GameObject>& parent, const std::string& name) {
    auto child = GameObject::Create(name);
    // With false the child keeps its local transform and does not try to hold its world position.
    child->transform()->SetParent(parent->transform(), false);
    return child;
}

class TriggersTest : public AnimationTesting::AnimationFixture {};

// By default a trigger shows its object when its layer is less than or equal to the count. With
// count 2, layers 1 and 2 show and layer 3 hides.
TEST_F(TriggersTest, LayerTriggersAnswerWhereTheCountStandsInactiveOnesIncluded) {
    // A block with one shown object per layer, the defaults of the set-active trigger.
    const auto block = GameObject::Create("Block");
    std::vector<std::shared_ptr<GameObject>> layers;
    for (int layer = 1; layer <= 3; ++layer) {
        layers.push_back(Child(block, "Layer" + std::to_string(layer)));
        layers.back()->AddComponent<SetActiveLayerTrigger>()->layer = layer;
    }
    struct Case {
        int count;
        // Entry i belongs to the trigger of layer i + 1.
        std::vector<bool> shown;
    };
    const Case cases[] = {
        // Trigger 1 below the count, trigger 2 at it, trigger 3 above it.
        {2, {true, true, false}},
        {1, {true, false, false}},
        // Hidden objects come back: the walk takes inactive ones too.
        {3, {true, true, true}},
        {0, {false, false, false}},
        {3, {true, true, true}},
    };
    // The cases run on the same objects, so their order matters: the rows with count 3 prove
    // something only because an earlier row has hidden objects.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        LayerTrigger::Trigger(block, c.count);
        for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(layers[i]->activeSelf(), c.shown[i]) << i;
    }
    // Other settings show the object only above its layer.
    const auto inverse = layers[0]->GetComponent<SetActiveLayerTrigger>();
    // The flags compare the trigger's layer with the count. With only greater set, layer 1 shows
    // at count 0, as 1 > 0, and hides at count 1.
    inverse->less = inverse->equal = false;
    inverse->greater = true;
    LayerTrigger::Trigger(block, 0);
    EXPECT_TRUE(layers[0]->activeSelf());
    LayerTrigger::Trigger(block, 1);
    EXPECT_FALSE(layers[0]->activeSelf());
}

TEST_F(TriggersTest, SpriteAndShapeTriggersShowTheirLookOnlyAtTheirLayer) {
    const auto block = GameObject::Create("Block");
    const auto crackedObject = Child(block, "Cracked");
    const auto cracked = crackedObject->AddComponent<Engine::SpriteRenderer>();
    const auto crack = crackedObject->AddComponent<SpriteLayerTrigger>();
    crack->layer = 1;
    crack->sprite = MakeSprite(1);
    const auto shapeObject = Child(block, "Shape");
    const auto shape = shapeObject->AddComponent<Korvane::Shapes::Mesh2D>();
    const auto reshape = shapeObject->AddComponent<ReshapeLayerTrigger>();
    reshape->layer = 2;
    reshape->meshAsset = ShapeTesting::SquareAsset();
    // Count 2 matches the shape's layer only. The sprite trigger stands at layer 1, below the
    // count, and still does nothing: these two act on an exact match, unlike the default
    // set-active trigger.
    LayerTrigger::Trigger(block, 2);
    EXPECT_FALSE(cracked->sprite());
    EXPECT_EQ(shape->meshAsset(), reshape->meshAsset);
    LayerTrigger::Trigger(block, 1);
    EXPECT_EQ(cracked->sprite(), crack->sprite);
}

TEST_F(TriggersTest, AColourSpriteAlsoShapesTheSpriteMaskOnlyWhenAskedTo) {
    const auto red = MakeSprite(10), blue = MakeSprite(20);
    for (const bool setMask : {true, false}) {
        const auto chip = GameObject::Create("Chip");
        const auto renderer = chip->AddComponent<Engine::SpriteRenderer>();
        const auto mask = chip->AddComponent<Engine::SpriteMask>();
        // The mask starts with a sprite of its own, so an untouched mask can be told from one that
        // was repainted or cleared.
        mask->SetSprite(red);
        const auto repaint = chip->AddComponent<SetSpriteRepaint>();
        // Set through text fields, the way a template would pass it.
        repaint->SetFields(Engine::FieldValues{{"setSpriteMask", setMask ? "1" : "0"}});
        repaint->sprites = {{3, blue}};
        SetSpriteRepaint::Repaint(chip, 3);
        EXPECT_EQ(renderer->sprite(), blue);
        EXPECT_EQ(mask->sprite(), setMask ? blue : red) << setMask;
        // Id 4 is not in the list, so the repaint clears. The mask follows to null when it was
        // asked to, and otherwise still holds its red sprite.
        SetSpriteRepaint::Repaint(chip, 4);
        EXPECT_EQ(mask->sprite(), setMask ? nullptr : red) << setMask;
    }
}

TEST_F(TriggersTest, ColourSpritesFollowTheColourIdAndAnUnlistedIdClearsTheSprite) {
    const auto red = MakeSprite(10), blue = MakeSprite(20), redLayer = MakeSprite(30);
    const auto chip = GameObject::Create("Chip");
    const auto face = Child(chip, "Face");
    const auto faceRenderer = face->AddComponent<Engine::SpriteRenderer>();
    const auto repaint = face->AddComponent<SetSpriteRepaint>();
    // Id 3 is listed twice on purpose: the first entry, blue, must win.
    repaint->sprites = {{0, red}, {3, blue}, {3, red}};
    // A part switched off, not woken yet, is repainted all the same.
    const auto icon = Child(chip, "Icon");
    // Switched off before its components are added, since they would wake on an active object.
    icon->SetActive(false);
    const auto iconImage = icon->AddComponent<Engine::UI::Image>();
    icon->AddComponent<SetSpriteRepaint>()->sprites = {{3, blue}};
    // Nothing to show a sprite on: the repaint does nothing.
    Child(chip, "Plain")->AddComponent<SetSpriteRepaint>()->sprites = {{3, blue}};

    SetSpriteRepaint::Repaint(chip, 3);
    EXPECT_EQ(faceRenderer->sprite(), blue);
    EXPECT_EQ(iconImage->sprite(), blue);
    // Only the face lists id 0. The icon has no entry for it, so the same call that turns the face
    // red clears the icon.
    SetSpriteRepaint::Repaint(chip, 0);
    EXPECT_EQ(faceRenderer->sprite(), red);
    EXPECT_FALSE(iconImage->sprite());
    SetSpriteRepaint::Repaint(chip, 5);
    EXPECT_FALSE(faceRenderer->sprite());

    // A coloured layer trigger takes its sprite from a repaint list and shows it at its layer.
    const auto layerObject = Child(chip, "Layer");
    const auto layerRenderer = layerObject->AddComponent<Engine::SpriteRenderer>();
    const auto colored = layerObject->AddComponent<SpriteColoredLayerTrigger>();
    // The list sits on an object outside the chip, so repainting the chip does not reach it; the
    // layer trigger finds it only through its reference.
    const auto list = GameObject::Create("List")->AddComponent<SetSpriteRepaint>();
    list->sprites = {{4, redLayer}};
    colored->spriteRepaint = list;
    // This repaint only stores the colour id. The renderer stays empty until the count meets the
    // trigger's layer, which is left at its default here and is met by count 1.
    SpriteColoredLayerTrigger::Repaint(chip, 4);
    EXPECT_EQ(colored->ColorID, 4);
    EXPECT_FALSE(layerRenderer->sprite());
    LayerTrigger::Trigger(chip, 1);
    EXPECT_EQ(layerRenderer->sprite(), redLayer);
    // Id 9 is not in the list, so the next trigger at the layer clears the sprite that colour 4
    // had put there.
    SpriteColoredLayerTrigger::Repaint(chip, 9);
    LayerTrigger::Trigger(chip, 1);
    EXPECT_FALSE(layerRenderer->sprite());
}

/// A scrolling block made from a template, so the trigger copies its arrow from the template.
class ScrollerTriggerTest : public TriggersTest {
protected:
    std::array<std::shared_ptr<Engine::Sprite>, 4> arrows;
    std::filesystem::path folder;

    /// A cleared registry frees its type records: the reader's cache of names must go with them.
    static void ClearTypes() {
        Korvane::TypeRegistry::Instance().Clear();
        Korvane::Serialization::SerializablePacker::ResetNameTable();
    }

    // Registration starts from an empty registry, so types left by an earlier test do not mix with
    // these. The template made in Block names its components as text, so their types must be
    // registered before it is instantiated.
    void SetUp() override {
        TriggersTest::SetUp();
        ClearTypes();
        Korvane::RegisterCoreTypes();
        Korvane::RegisterUITypes();
        KMatchThree::RegisterRenderTypes();
        // A folder of each test's own: the tests run side by side in separate processes.
        folder = std::filesystem::path(KMT_BINARY_DIR) / "ScrollerTriggerTest" /
                 (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                  std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        // Writes arrow0.png to arrow3.png, one pixel each. The file names are what counts: the
        // template asks for these textures by name, and SpriteOf returns the name for comparison.
        for (int i = 0; i < 4; ++i)
            Engine::Texture::SavePNG((folder / ("arrow" + std::to_string(i) + ".png")).string(), 1, 1,
                                     {Engine::Color32{static_cast<std::uint8_t>(i), 0, 0, 255}});
        Engine::Texture::SetFolder(folder.string());
    }
    void TearDown() override {
        Engine::Texture::SetFolder("");
        // The overload with an error code does not throw, so a folder that cannot be removed does
        // not stop the rest of the clean-up.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        Engine::Templates::Clear();
        ClearTypes();
        TriggersTest::TearDown();
    }

    // Registers a scroller template and returns the trigger of a new instance. The trigger's icon
    // field names the child Arrow, and the arrow's goArrow names its own child Go. Children are
    // added by copy, so each object has to be complete before it goes into its parent.
    std::shared_ptr<ScrollerTrigger> Block(bool animated) {
        Engine::TemplateObject arrow;
        arrow.name = "Arrow";
        arrow.components.push_back({"Engine.SpriteRenderer", {}});
        // The tests below show which sprite goes where: 0 on the first arrow, 1 on those between,
        // 2 on the end, and 3 on an arrow that is both first and end.
        arrow.components.push_back({"ScrollerIcon",
                                    {{"sprites.0", "arrow0"},
                                     {"sprites.1", "arrow1"},
                                     {"sprites.2", "arrow2"},
                                     {"sprites.3", "arrow3"},
                                     {"goArrow", "Go"}}});
        // Only an arrow with this animator has a Destroying clip to play before it goes; the hit
        // test runs with and without it.
        if (animated)
            arrow.components.push_back(
                {"Korvane.ContentAnimator", {{"clips", R"({ { "name":"Destroying", "clip":"Fade" } })"}}});
        Engine::TemplateObject go;
        go.name = "Go";
        arrow.children.push_back(go);
        Engine::TemplateObject block;
        block.name = "Scroller";
        block.components.push_back({"ScrollerTrigger", {{"icon", "Arrow"}}});
        block.children.push_back(arrow);
        Engine::Templates::Register("Scroller", block);
        Engine::AnimationClips::Register("Fade", Slide(0.25f));
        return Engine::Templates::Instantiate("Scroller")->GetComponent<ScrollerTrigger>();
    }
    // The trigger keeps switched-off arrows in its list for reuse, so the list's size does not
    // tell how many can be seen. The active ones come back in list order.
    std::vector<std::shared_ptr<ScrollerIcon>> Shown(const std::shared_ptr<ScrollerTrigger>& trigger) {
        std::vector<std::shared_ptr<ScrollerIcon>> shown;
        for (const auto& icon : trigger->icons)
            if (icon->active()) shown.push_back(icon);
        return shown;
    }
    // Gives an empty name when the arrow has no sprite, so a comparison fails cleanly and does not
    // read through null.
    static std::string SpriteOf(const std::shared_ptr<ScrollerIcon>& icon) {
        return icon->icon->sprite() ? icon->icon->sprite()->texture()->name() : "";
    }
};

TEST_F(ScrollerTriggerTest, ArrowsLineUpInTheScrollDirectionOneSlotApart) {
    const auto trigger = Block(true);
    ScrollerTrigger::TriggerInit(trigger->gameObject(), ItemScrollInfo(Side::Left, 3));
    const auto shown = Shown(trigger);
    ASSERT_EQ(shown.size(), 3u);
    const char* sprites[] = {"arrow0", "arrow1", "arrow2"};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto transform = shown[i]->transform();
        // The arrows stand 0.7 apart to the left of the block's origin: 0, -0.7 and -1.4.
        EXPECT_NEAR(transform->localPosition().x, -0.7f * static_cast<float>(i), 1e-6f);
        EXPECT_NEAR(transform->localPosition().y, 0, 1e-6f);
        EXPECT_NEAR(transform->localEulerAngles().z, 90, 1e-3f);
        EXPECT_EQ(SpriteOf(shown[i]), sprites[i]);
        EXPECT_FALSE(shown[i]->goArrow->activeSelf());
        EXPECT_EQ(transform->parent(), trigger->transform());
    }
    // The same block set up again as one arrow reuses the arrows it made: the end that is also the first.
    ScrollerTrigger::TriggerInit(trigger->gameObject(), ItemScrollInfo(Side::Top, 1));
    // Going from three arrows to one switches two off and removes none from the list.
    EXPECT_EQ(trigger->icons.size(), 3u);
    ASSERT_EQ(Shown(trigger).size(), 1u);
    EXPECT_EQ(SpriteOf(Shown(trigger)[0]), "arrow3");
    // A count of zero is valid and leaves no arrow showing.
    ScrollerTrigger::TriggerInit(trigger->gameObject(), ItemScrollInfo(Side::Bottom, 0));
    EXPECT_TRUE(Shown(trigger).empty());
    // Other directions: rotation and step.
    const std::pair<Side, std::pair<float, Engine::Vector2>> turns[] = {
        {Side::Right, {270, {0.7f, 0}}}, {Side::Top, {0, {0, 0.7f}}}, {Side::Bottom, {180, {0, -0.7f}}}};
    // The second arrow stands exactly one step from the origin, so its position gives both the
    // direction and the spacing.
    for (const auto& [side, expected] : turns) {
        ScrollerTrigger::TriggerInit(trigger->gameObject(), ItemScrollInfo(side, 2));
        const auto second = Shown(trigger)[1]->transform();
        // Brings a negative angle into the range of the table: -90 becomes 270.
        EXPECT_NEAR(std::fmod(second->localEulerAngles().z + 360, 360), expected.first, 1e-3f);
        ShapeTesting::ExpectNear({second->localPosition().x, second->localPosition().y}, expected.second);
    }
}

TEST_F(ScrollerTriggerTest, AHitOfSeveralStepsTakesArrowsAwayFromTheFarEnd) {
    // Both ways of taking an arrow away, with a clip and without, must end in the same state.
    for (const bool animated : {true, false}) {
        SCOPED_TRACE(animated);
        const auto trigger = Block(animated);
        ScrollerTrigger::TriggerInit(trigger->gameObject(), ItemScrollInfo(Side::Right, 3));
        // The count drops from 3 to 1 in one call, so two arrows have to go at once and not just
        // the last.
        ScrollerTrigger::Trigger(trigger->gameObject(), 1);
        // Arrow 2 and then arrow 1 go; arrow 0 is the end that is also the first.
        for (int frame = 0; frame < 4; ++frame) Frame();
        const auto shown = Shown(trigger);
        ASSERT_EQ(shown.size(), 1u);
        // The first arrow is the one that stays. It is now also the end, so its sprite changes
        // from arrow0 to arrow3 and the end index moves from 2 to 0.
        EXPECT_EQ(shown[0]->index, 0);
        EXPECT_EQ(SpriteOf(shown[0]), "arrow3");
        EXPECT_EQ(trigger->endIndex, 0);
        // The first arrow never goes this way.
        ScrollerTrigger::Trigger(trigger->gameObject(), 0);
        for (int frame = 0; frame < 4; ++frame) Frame();
        // A count of 0 given as a hit leaves the last arrow showing, unlike TriggerInit with 0,
        // which hides them all.
        EXPECT_EQ(Shown(trigger).size(), 1u);
    }
}

TEST_F(ScrollerTriggerTest, AnAnimatedArrowPlaysItsClipBeforeItGoes) {
    const auto trigger = Block(true);
    ScrollerTrigger::TriggerInit(trigger->gameObject(), ItemScrollInfo(Side::Right, 3));
    // From 3 to 2 only the arrow at index 2 goes. It must stay active while its clip plays, as an
    // inactive object could not show it.
    ScrollerTrigger::Trigger(trigger->gameObject(), 2);
    EXPECT_TRUE(trigger->icons[2]->active());
    EXPECT_TRUE(trigger->icons[2]->animator->IsPlaying("Destroying"));
    // The end has moved in at once.
    EXPECT_EQ(SpriteOf(trigger->icons[1]), "arrow2");
    // Four of the fixture's frames are enough for the clip to finish, and only then is the arrow
    // switched off.
    for (int frame = 0; frame < 4; ++frame) Frame();
    EXPECT_FALSE(trigger->icons[2]->active());
    EXPECT_EQ(Shown(trigger).size(), 2u);
}

} // namespace
