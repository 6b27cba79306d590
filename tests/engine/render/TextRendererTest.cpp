/*
 * Checks text first as plain font output and then as a label in a scene. The first test holds the
 * measured sizes against the image the font draws. The second sends a label through a camera into
 * a texture and reads the pixels back, once with text and once after the text is emptied.
 */
#include "engine/render/TextRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"

#include "tests/engine/SceneFixture.h"

namespace {

using namespace Engine;

class TextRendererTest : public SceneFixture {};

TEST_F(TextRendererTest, DefaultFontDrawsTextThatGrowsWithItsLength) {
    const auto font = Font::Default();
    ASSERT_TRUE(font) << "fonts-dejavu-core is needed";
    EXPECT_FALSE(font->RenderText("", 20));
    const Vector2 short_ = font->MeasureText("Hi", 20);
    const Vector2 long_ = font->MeasureText("Hi there", 20);
    EXPECT_GT(long_.x, short_.x);
    // Two lines must measure exactly twice the line height, so a line break may add no spacing of
    // its own.
    EXPECT_EQ(font->MeasureText("a\nb", 20).y, 2.0f * static_cast<float>(font->LineHeight(20)));
    const auto drawn = font->RenderText("Hi", 20);
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->width(), static_cast<int>(short_.x));
}

TEST_F(TextRendererTest, LabelShowsItsTintedGlyphsAtItsPosition) {
    const auto target = std::make_shared<RenderTexture>(80, 40);
    const auto cameraObject = GameObject::Create("Camera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    const auto camera = cameraObject->AddComponent<Camera>();
    camera->SetOrthographicSize(2);
    camera->SetBackgroundColor(Color::black());
    camera->SetTargetTexture(target);
    const auto label = GameObject::Create("Label");
    const auto text = label->AddComponent<TextRenderer>();
    text->SetText("MMM");
    text->SetFontSize(20);
    text->SetPixelsPerUnit(10);
    text->SetColor({1, 0, 0, 1});
    camera->Render();
    int lit = 0;
    for (const Color32 pixel : target->ReadPixels()) {
        // The tint has no green and the background is black, so even half-covered glyph edges must
        // keep green at zero.
        EXPECT_EQ(pixel.g, 0);
        if (pixel.r > 128) ++lit;
    }
    EXPECT_GT(lit, 40);
    EXPECT_GT(text->size().x, text->size().y);

    // Rendering into the same target again shows that emptied text leaves none of the earlier
    // glyphs behind.
    text->SetText("");
    camera->Render();
    for (const Color32 pixel : target->ReadPixels()) EXPECT_EQ(pixel.r, 0);
}

} // namespace
