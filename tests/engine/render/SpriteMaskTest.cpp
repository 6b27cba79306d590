#include "engine/render/SpriteMask.h"

#include "engine/display/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"

#include "tests/engine/SceneFixture.h"

#include <string>
#include <vector>

namespace {

using namespace Engine;

constexpr Color32 red{255, 0, 0, 255};
constexpr Color32 black{0, 0, 0, 255};

/// A 40 x 40 picture of a 10-unit view (4 pixels a unit): a red square of 6 units under a mask whose
/// sprite is 4 units wide with a transparent margin of a quarter on each side, so its area is the
/// middle 2 units (pixels 16 to 23).
class SpriteMaskTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Screen::Reset();
        Screen::SetResolution(40, 40);
        const auto cameraObject = GameObject::Create("Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->transform()->SetPosition({0, 0, -10});
        camera = cameraObject->AddComponent<Camera>();
        camera->SetOrthographicSize(5);
        camera->SetBackgroundColor(Color::black());
        camera->SetTargetTexture(target);

        auto shape = std::make_shared<Texture>(8, 8, Color32{255, 255, 255, 0});
        for (int y = 2; y < 6; ++y)
            for (int x = 2; x < 6; ++x) shape->SetPixel(x, y, {255, 255, 255, 255});
        maskObject = GameObject::Create("Mask");
        mask = maskObject->AddComponent<SpriteMask>();
        mask->SetSprite(Sprite::Create(shape, {0.5f, 0.5f}, 2));

        const auto fill = std::make_shared<Texture>(4, 4, red);
        fill->SetFilterMode(FilterMode::Point);
        const auto squareObject = GameObject::Create("Square");
        squareObject->transform()->SetParent(maskObject->transform());
        square = squareObject->AddComponent<SpriteRenderer>();
        square->SetSprite(Sprite::Create(fill, {0.5f, 0.5f}, 4.0f / 6));
    }
    void TearDown() override {
        Screen::Reset();
        SceneFixture::TearDown();
    }
    /// Which of the probed pixels are red, as "1" and "0": centre, just inside the area's corner, just
    /// outside its edge, the square's rim and the background.
    std::string Probe() {
        camera->Render();
        std::string seen;
        for (const auto& [x, y] : std::vector<std::pair<int, int>>{{20, 20}, {16, 16}, {14, 20}, {9, 9}, {2, 2}}) {
            const Color32 pixel = target->GetPixel(x, y);
            EXPECT_TRUE(pixel == red || pixel == black) << x << "," << y;
            seen += pixel == red ? "1" : "0";
        }
        return seen;
    }

    std::shared_ptr<RenderTexture> target = std::make_shared<RenderTexture>(40, 40);
    std::shared_ptr<Camera> camera;
    std::shared_ptr<GameObject> maskObject;
    std::shared_ptr<SpriteMask> mask;
    std::shared_ptr<SpriteRenderer> square;
};

TEST_F(SpriteMaskTest, ASpriteShowsInsideOrOutsideTheOpaquePartOfTheMaskAbove) {
    struct Case {
        const char* name;
        SpriteMaskInteraction interaction;
        const char* seen;
    };
    const std::vector<Case> cases = {
        {"no interaction ignores the mask", SpriteMaskInteraction::None, "11110"},
        {"inside shows only the opaque middle", SpriteMaskInteraction::VisibleInsideMask, "11000"},
        {"outside shows all but the opaque middle", SpriteMaskInteraction::VisibleOutsideMask, "00110"},
    };
    for (const Case& test : cases) {
        square->SetMaskInteraction(test.interaction);
        EXPECT_EQ(Probe(), test.seen) << test.name;
    }

    // A switched-off mask, or none at all: inside shows nothing, outside everything.
    mask->SetEnabled(false);
    square->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
    EXPECT_EQ(Probe(), "00000");
    square->SetMaskInteraction(SpriteMaskInteraction::VisibleOutsideMask);
    EXPECT_EQ(Probe(), "11110");
}

TEST_F(SpriteMaskTest, TheAreaTurnsWithTheMasksTransformAndFollowsItsSprite) {
    square->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
    // Turned by 45 degrees the 2-unit area reaches 1.41 units from the centre along the axes, but
    // its former corner is now outside.
    maskObject->transform()->SetRotation(Quaternion::Euler(0, 0, 45));
    camera->Render();
    EXPECT_EQ(target->GetPixel(20, 15), red);
    EXPECT_EQ(target->GetPixel(16, 16), black);
    maskObject->transform()->SetRotation(Quaternion::identity());

    // A sprite without an opaque pixel leaves no area; a fully opaque one masks its whole quad.
    mask->SetSprite(Sprite::Create(std::make_shared<Texture>(8, 8, Color32{255, 255, 255, 0}), {0.5f, 0.5f}, 2));
    EXPECT_EQ(Probe(), "00000");
    mask->SetSprite(Sprite::Create(std::make_shared<Texture>(8, 8), {0.5f, 0.5f}, 2));
    EXPECT_EQ(Probe(), "11100");
    mask->SetSprite(nullptr);
    EXPECT_EQ(Probe(), "00000");
}

TEST_F(SpriteMaskTest, TheHeadlessScreenShowsTheCutAndTemplatesSetTheInteraction) {
    square->SetFields(FieldValues{{"maskInteraction", "1"}});
    EXPECT_EQ(square->maskInteraction(), SpriteMaskInteraction::VisibleInsideMask);
    square->SetFields(FieldValues{{"maskInteraction", "7"}});
    EXPECT_EQ(square->maskInteraction(), SpriteMaskInteraction::VisibleInsideMask)
        << "an unknown value changes nothing";
    mask->SetFields(FieldValues{{"alphaCutoff", "0.5"}});
    EXPECT_FLOAT_EQ(mask->alphaCutoff(), 0.5f);

    camera->SetTargetTexture(nullptr);
    const auto device = CreateHeadlessDevice(Screen::width(), Screen::height());
    ASSERT_TRUE(device);
    Graphics::RenderScreen(*device);
    const auto pixels = device->ReadPixels();
    ASSERT_EQ(pixels.size(), 40u * 40u);
    EXPECT_EQ(pixels[20 * 40 + 20], red);
    EXPECT_EQ(pixels[20 * 40 + 14], black);
}

} // namespace
