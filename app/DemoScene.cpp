/*
 * Builds a still scene from game objects: a camera, a mesh coloured at its four corners, five
 * sprites whose textures are computed here, and a line of text. BuildDemoScene adds the two
 * sorting layers first, because the helpers then refer to them by name. The helpers share no
 * state, so apart from that their order is free.
 */
#include "app/DemoScene.h"

#include "engine/display/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/GameObject.h"

#include <cmath>

namespace KMatchThree {
namespace {

using namespace Engine;

/// A round chip with a soft rim, drawn into a texture pixel by pixel.
std::shared_ptr<Texture> ChipTexture(Color32 color) {
    constexpr int size = 64;
    auto texture = std::make_shared<Texture>(size, size, Color32{0, 0, 0, 0});
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Half a pixel is added to sample pixel centres, which keeps the disc symmetric: x = 0
            // gives about -0.984 and x = 63 gives 0.984.
            const float dx = (static_cast<float>(x) + 0.5f) / size * 2 - 1;
            const float dy = (static_cast<float>(y) + 0.5f) / size * 2 - 1;
            const float distance = std::sqrt(dx * dx + dy * dy);
            // Pixels outside the unit circle keep the transparent fill.
            if (distance > 1) continue;
            const float hx = dx + 0.35f, hy = dy + 0.35f;
            // The highlight is centred at (-0.35, -0.35) and fades to nothing 0.6 away from it.
            const float highlight = std::fmax(0.0f, 1.0f - std::sqrt(hx * hx + hy * hy) / 0.6f);
            const float shade = 1.0f - 0.35f * distance + 0.45f * highlight;
            auto channel = [&](std::uint8_t value) {
                // The shade reaches about 1.28 at the highlight's centre, where a channel of 230
                // would become 293. The clamp comes before the cast, since converting a float too
                // large for the byte is undefined.
                return static_cast<std::uint8_t>(std::fmin(255.0f, static_cast<float>(value) * shade));
            };
            texture->SetPixel(x, y, {channel(color.r), channel(color.g), channel(color.b), 255});
        }
    return texture;
}

void AddBackground() {
    const auto object = GameObject::Create("Background");
    const auto renderer = object->AddComponent<MeshRenderer>();
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{-6, -10, 0}, {6, -10, 0}, {6, 10, 0}, {-6, 10, 0}});
    mesh->SetColors(
        std::vector<Color32>{{40, 20, 90, 255}, {20, 60, 120, 255}, {90, 160, 220, 255}, {160, 90, 200, 255}});
    // Two triangles share the diagonal from corner 0 to corner 2.
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    renderer->SetMesh(std::move(mesh));
    renderer->SetSortingLayerName("Background");
}

void AddChips() {
    const Color32 colors[] = {
        {230, 60, 60, 255}, {250, 200, 40, 255}, {60, 190, 90, 255}, {60, 120, 230, 255}, {180, 80, 220, 255}};
    int index = 0;
    for (const Color32 color : colors) {
        const auto chip = GameObject::Create("Chip");
        // The five chips sit at x = -3.6, -1.8, 0, 1.8 and 3.6, so the row is centred; odd ones
        // are raised from -1.5 to -0.9.
        chip->transform()->SetPosition(
            {-3.6f + 1.8f * static_cast<float>(index), -1.5f + 0.6f * static_cast<float>(index % 2), 0});
        const auto renderer = chip->AddComponent<SpriteRenderer>();
        renderer->SetSprite(Sprite::Create(ChipTexture(color), {0.5f, 0.5f}, 36));
        renderer->SetSortingLayerName("Pieces");
        renderer->SetSortingOrder(index);
        ++index;
    }
}

void AddLabel() {
    const auto label = GameObject::Create("Title");
    label->transform()->SetPosition({0, 3.5f, 0});
    const auto text = label->AddComponent<TextRenderer>();
    text->SetText("KMatchThree");
    text->SetFontSize(96);
    // The same number as the font size makes the text about one world unit high.
    text->SetPixelsPerUnit(96);
    text->SetColor({1, 1, 1, 1});
    text->SetSortingLayerName("Pieces");
}

} // namespace

void BuildDemoScene() {
    SortingLayer::Add("Background");
    SortingLayer::Add("Pieces");
    const auto cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    const auto camera = cameraObject->AddComponent<Camera>();
    camera->SetOrthographicSize(8);
    camera->SetBackgroundColor({0.05f, 0.05f, 0.1f, 1});
    AddBackground();
    AddChips();
    AddLabel();
}

} // namespace KMatchThree
