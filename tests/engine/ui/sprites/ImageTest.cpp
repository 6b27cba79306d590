/*
 * Checks the mesh an image builds for its simple, sliced, tiled and filled types, how fields and
 * sprite sheets are read, and one drawn pixel. The mesh tests set a sprite and a type and then
 * compare the distinct x positions of the vertices, which lie around the centre of the rectangle.
 * After a change they call geometry() again to get the rebuilt mesh.
 */
#include "engine/ui/sprites/Image.h"
#include "engine/scene/FieldValues.h"
#include "engine/ui/sprites/SpriteSheet.h"

#include "tests/engine/ui/UIFixture.h"

#include <algorithm>

namespace {

using namespace Engine;
using Engine::UI::Image;
using Engine::UI::SpriteSheet;

class ImageTest : public UIFixture {
protected:
    std::shared_ptr<Image> MakeImage(Vector2 size) {
        const auto object = Element("Image", size);
        return object->AddComponent<Image>();
    }
    /// A 32 x 32 sprite with an 8-pixel border at 100 pixels per unit (one pixel per canvas unit).
    static std::shared_ptr<Sprite> Framed() {
        auto sprite = Sprite::Create(std::make_shared<Texture>(32, 32), {0, 0, 32, 32}, {0.5f, 0.5f}, 100);
        sprite->SetBorder({8, 8, 8, 8});
        return sprite;
    }
    // Gives the vertical edges of the mesh from left to right, so a test need not know the vertex
    // order or how often an edge is shared. Sorting has to come first, because std::unique drops
    // only equal neighbours.
    static std::vector<float> Xs(const Engine::UI::VertexHelper& helper) {
        std::vector<float> xs;
        for (const auto& vertex : helper.vertices()) xs.push_back(vertex.position.x);
        std::sort(xs.begin(), xs.end());
        xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
        return xs;
    }
};

TEST_F(ImageTest, SlicedKeepsBordersAndStretchesTheCentre) {
    const auto image = MakeImage({100, 40});
    image->SetSprite(Framed());
    image->SetType(Image::Type::Sliced);
    const auto& geometry = image->geometry();
    EXPECT_EQ(geometry.currentVertCount(), 9 * 4);
    // A width of 100 runs from -50 to 50, and borders of 8 put the inner edges at -42 and 42.
    EXPECT_EQ(Xs(geometry), (std::vector<float>{-50, -42, 42, 50}));
    image->SetFillCenter(false);
    EXPECT_EQ(image->geometry().currentVertCount(), 8 * 4);
    // Borders wider than the rectangle shrink in proportion: 8 + 8 into 8 units.
    Rect(image->gameObject())->SetSizeDelta({8, 40});
    // Both borders shrink to 4 units and meet at 0, so the two inner edges fall together and only
    // three positions are left.
    EXPECT_EQ(Xs(image->geometry()), (std::vector<float>{-4, 0, 4}));
    // The minimum width is the left and right border, 8 + 8, and does not follow the present width
    // of 8.
    EXPECT_FLOAT_EQ(image->minWidth(), 16);
}

TEST_F(ImageTest, TemplatesGiveTheTypeAsImageType) {
    // In a template the component's "type" names its class, so the image's own type needs another key.
    const auto image = MakeImage({100, 40});
    FieldValues fields;
    fields.Set("imageType", "1");
    image->SetFields(fields);
    EXPECT_EQ(image->type(), Image::Type::Sliced);
    fields.Set("imageType", "9");
    image->SetFields(fields);
    EXPECT_EQ(image->type(), Image::Type::Filled) << "clamped to the known types";
}

TEST_F(ImageTest, FillModesAndAspect) {
    const auto image = MakeImage({100, 40});
    image->SetSprite(Sprite::Create(std::make_shared<Texture>(20, 10)));
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(Image::FillMethod::Horizontal);
    image->SetFillAmount(0.25f);
    // A quarter of 100 units is 25, counted from the left edge here and from the right edge once
    // the origin is 1.
    EXPECT_EQ(Xs(image->geometry()), (std::vector<float>{-50, -25}));
    image->SetFillOrigin(1);
    EXPECT_EQ(Xs(image->geometry()), (std::vector<float>{25, 50}));
    image->SetFillAmount(0);
    EXPECT_EQ(image->geometry().currentVertCount(), 0);

    image->SetFillMethod(Image::FillMethod::Radial360);
    image->SetFillOrigin(2);
    image->SetFillAmount(0.5f);
    // Half a clockwise sweep from the top: the right half, through the two right corners.
    float lowest = 1e9f;
    for (const auto& vertex : image->geometry().vertices()) lowest = std::min(lowest, vertex.position.x);
    EXPECT_NEAR(lowest, 0, 1e-4f);
    // The centre and four points on the rim: the middle of the top edge, the two right corners and
    // the middle of the bottom edge.
    EXPECT_EQ(image->geometry().currentVertCount(), 1 + 4);

    image->SetType(Image::Type::Simple);
    image->SetPreserveAspect(true);
    // The fill amount is still 0.5 here, but the simple type ignores it and draws the full width.
    EXPECT_EQ(Xs(image->geometry()), (std::vector<float>{-40, 40})) << "2:1 inside 100 x 40 is 80 x 40";
}

TEST_F(ImageTest, TiledRepeatsTheSpriteAndCutsTheLastTile) {
    const auto image = MakeImage({50, 10});
    image->SetSprite(Sprite::Create(std::make_shared<Texture>(20, 10)));
    image->SetType(Image::Type::Tiled);
    const auto& geometry = image->geometry();
    EXPECT_EQ(geometry.currentVertCount(), 3 * 4);
    // Tiles of 20 in a width of 50 give two whole ones and a last one of 10.
    EXPECT_EQ(Xs(geometry), (std::vector<float>{-25, -5, 15, 25}));
    float widestU = 0;
    for (const auto& vertex : geometry.vertices()) widestU = std::max(widestU, vertex.uv0.x);
    // Each tile is a quad of its own that stays within the sprite, so no texture coordinate passes
    // 1 to make the pattern repeat.
    EXPECT_FLOAT_EQ(widestU, 1);
}

TEST_F(ImageTest, SpriteSheetGivesRectanglesBordersAndPivots) {
    const auto texture = std::make_shared<Texture>(64, 32);
    // The third sprite reaches x = 40 + 32 = 72 in a texture 64 wide, and the fourth has no name,
    // so two sprites remain. The sheet's 50 pixels per unit holds for the button, while the icon
    // brings its own 200.
    const auto sheet = SpriteSheet::Parse(R"({
        "texture":"atlas",
        "pixelsPerUnit":"50",
        "sprites":{
            {"name":"button","rect":"0x0x32x32","border":"4x5x6x7","pivot":"0x1"},
            {"name":"icon","rect":"32x0x32x16","pixelsPerUnit":"200"},
            {"name":"outside","rect":"40x0x32x16"},
            {"rect":"0x0x4x4"}
        }
    })",
                                          texture);
    ASSERT_TRUE(sheet);
    ASSERT_EQ(sheet->sprites().size(), 2u) << "entries outside the texture or without a name are skipped";
    const auto button = sheet->Get("button");
    EXPECT_EQ(button->border(), (Vector4{4, 5, 6, 7}));
    EXPECT_EQ(button->pivot(), (Vector2{0, 1}));
    EXPECT_FLOAT_EQ(button->pixelsPerUnit(), 50);
    EXPECT_EQ(sheet->Get("icon")->rect(), (Engine::Rect{32, 0, 32, 16}));
    EXPECT_FLOAT_EQ(sheet->Get("icon")->pixelsPerUnit(), 200);
    EXPECT_FALSE(SpriteSheet::Parse("{ \"sprites\": { {", texture)) << "a broken text is no sheet";
}

TEST_F(ImageTest, DrawsTheSpriteRegionOnScreen) {
    const auto texture = std::make_shared<Texture>(2, 1, Color32{255, 0, 0, 255});
    texture->SetPixel(1, 0, {0, 255, 0, 255});
    // The sprite is the green pixel alone. Smooth filtering could blend in the red pixel beside
    // it, and the exact colour below would no longer match.
    texture->SetFilterMode(FilterMode::Point);
    const auto image = MakeImage({40, 20});
    image->SetSprite(Sprite::Create(texture, {1, 0, 1, 1}));
    EXPECT_EQ(At(Draw(), 100, 50), (Color32{0, 255, 0, 255}));
}

} // namespace
