/*
 * Assembles the lobby for the leaderboard tool: a root with an overlay canvas, a coloured backdrop
 * and the ranking views. The views are built under that root, with a slot of their own for the
 * badge, and handed back as shared pointers. The caller ends the scene by destroying the root.
 */
#include "tools/ranking_board/LeaderboardScene.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/sprites/Image.h"
#include "engine/ui/sprites/SpriteSheet.h"
#include "services/ranking/RankingViews.h"

namespace KMatchThree::Tools {

LeaderboardScene LeaderboardScene::Build(int rows) {
    LeaderboardScene scene;
    scene.root = Engine::GameObject::CreateWithRectTransform("Lobby");
    auto canvas = scene.root->AddComponent<Engine::Canvas>();
    canvas->SetRenderMode(Engine::RenderMode::ScreenSpaceOverlay);
    canvas->SetReferenceResolution({1080, 1920});
    canvas->SetMatchWidthOrHeight(0.5f);
    // Has the same size as the canvas's reference resolution, so the two should change together.
    auto backdrop = Services::RankingViews::Rect("Backdrop", scene.root, {0.5f, 0.5f}, {0, 0}, {1080, 1920});
    auto image = backdrop->AddComponent<Engine::UI::Image>();
    image->SetSprite(Engine::UI::SpriteSheet::FindSprite("ui/white"));
    image->SetType(Engine::UI::Image::Type::Sliced);
    image->SetColor({0.10f, 0.07f, 0.24f, 1});
    // The badge slot is made first because the views take it as an argument; the row count is
    // passed through unchanged.
    const auto views = Services::RankingViews::Build(
        Services::RankingViews::Rect("BadgeSlot", scene.root, {0, 1}, {140, -110}, {200, 110}), scene.root, rows);
    scene.manager = views.manager;
    scene.badge = views.badge;
    scene.popup = views.popup;
    return scene;
}

} // namespace KMatchThree::Tools
