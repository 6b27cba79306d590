#include "tools/ranking_board/LeaderboardScene.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/sprites/Image.h"
#include "engine/ui/sprites/SpriteSheet.h"
#include "services/ranking/RankingViews.h"

namespace KMatchThree::Tools {
namespace {

std::shared_ptr<Engine::GameObject> Rect(const char* name, const std::shared_ptr<Engine::GameObject>& parent,
                                         Engine::Vector2 anchor, Engine::Vector2 position, Engine::Vector2 size) {
    auto object = Engine::GameObject::CreateWithRectTransform(name);
    object->transform()->SetParent(parent->transform(), false);
    auto rect = std::dynamic_pointer_cast<Engine::RectTransform>(object->transform());
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return object;
}

} // namespace

LeaderboardScene LeaderboardScene::Build(int rows) {
    LeaderboardScene scene;
    scene.root = Engine::GameObject::CreateWithRectTransform("Lobby");
    auto canvas = scene.root->AddComponent<Engine::Canvas>();
    canvas->SetRenderMode(Engine::RenderMode::ScreenSpaceOverlay);
    canvas->SetReferenceResolution({1080, 1920});
    canvas->SetMatchWidthOrHeight(0.5f);
    auto backdrop = Rect("Backdrop", scene.root, {0.5f, 0.5f}, {0, 0}, {1080, 1920});
    auto image = backdrop->AddComponent<Engine::UI::Image>();
    image->SetSprite(Engine::UI::SpriteSheet::FindSprite("ui/white"));
    image->SetType(Engine::UI::Image::Type::Sliced);
    image->SetColor({0.10f, 0.07f, 0.24f, 1});
    const auto views =
        Services::RankingViews::Build(Rect("BadgeSlot", scene.root, {0, 1}, {140, -110}, {200, 110}), scene.root, rows);
    scene.manager = views.manager;
    scene.badge = views.badge;
    scene.popup = views.popup;
    return scene;
}

} // namespace KMatchThree::Tools
