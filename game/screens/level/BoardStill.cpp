#include "game/screens/level/BoardStill.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace KMatchThree {
namespace {

// Half the screen's pixels are enough for a picture that sits dimmed under a card, and keep the
// extra draw of every frame of the end-of-level bonus cheap.
constexpr int shrink = 2;
// Where the board's pieces were drawn: over the level's background, under the interface.
constexpr const char* layer = "Pieces";
constexpr int order = -1000;

} // namespace

BoardStill::BoardStill() = default;

BoardStill::~BoardStill() { Clear(); }

void BoardStill::Take(Engine::Camera& camera) {
    const int width = std::max(1, camera.pixelWidth() / shrink);
    const int height = std::max(1, camera.pixelHeight() / shrink);
    if (!target || target->width() != width || target->height() != height)
        target = std::make_shared<Engine::RenderTexture>(width, height);
    const auto screen = camera.targetTexture();
    camera.SetTargetTexture(target);
    camera.Render();
    camera.SetTargetTexture(screen);
    taken = true;
}

void BoardStill::Show(const Engine::Camera& camera) {
    if (!taken || !target || picture) return;
    auto texture = std::make_shared<Engine::Texture>(target->width(), target->height());
    texture->SetPixels(target->ReadPixels());
    const float unitsHigh = camera.orthographicSize() * 2;
    const auto sprite = Engine::Sprite::Create(texture, {0.5f, 0.5f}, static_cast<float>(target->height()) / unitsHigh);
    picture = Engine::GameObject::Create("Board Still");
    const Engine::Vector3 at = camera.transform()->position();
    picture->transform()->SetPosition({at.x, at.y, 0});
    const auto renderer = picture->AddComponent<Engine::SpriteRenderer>();
    renderer->SetSprite(sprite);
    renderer->SetSortingLayerName(layer);
    renderer->SetSortingOrder(order);
}

void BoardStill::Clear() {
    if (Engine::IsAlive(picture)) Engine::GameObject::Destroy(picture);
    picture.reset();
    taken = false;
}

bool BoardStill::Shown() const { return Engine::IsAlive(picture); }

} // namespace KMatchThree
