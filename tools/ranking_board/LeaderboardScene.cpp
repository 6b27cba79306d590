#include "tools/ranking_board/LeaderboardScene.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/sprites/Image.h"
#include "engine/ui/sprites/SpriteSheet.h"
#include "engine/ui/text/Label.h"
#include "framework/serialization/localization/Localization.h"
#include "framework/ui/labels/LabelFormat.h"
#include "services/ranking/BadgeLeaderboard.h"
#include "services/ranking/ContentTimer.h"
#include "services/ranking/LeaderboardItem.h"
#include "services/ranking/LeaderboardPopup.h"
#include "services/ranking/RankingMgr.h"

#include <string>

namespace KMatchThree::Tools {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;
using Engine::UI::TextAnchor;
using Services::LeaderboardItem;

const Color gold{1.0f, 0.80f, 0.25f, 1}, silver{0.82f, 0.86f, 0.92f, 1}, bronze{0.85f, 0.55f, 0.32f, 1};
const Color ink{1, 1, 1, 1}, soft{0.78f, 0.74f, 1.0f, 1};

/// A rectangle placed by its centre's offset from the anchor point (0..1 of the parent) and its size.
std::shared_ptr<GameObject> Rect(const std::string& name, const std::shared_ptr<GameObject>& parent, Vector2 anchor,
                                 Vector2 position, Vector2 size) {
    auto object = GameObject::CreateWithRectTransform(name);
    if (parent) object->transform()->SetParent(parent->transform(), false);
    auto rect = std::dynamic_pointer_cast<Engine::RectTransform>(object->transform());
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return object;
}

std::shared_ptr<Engine::UI::Image> Picture(const std::shared_ptr<GameObject>& object, const std::string& sprite,
                                           Color color, bool sliced) {
    auto image = object->AddComponent<Engine::UI::Image>();
    image->SetSprite(Engine::UI::SpriteSheet::FindSprite("ui/" + sprite));
    image->SetType(sliced ? Engine::UI::Image::Type::Sliced : Engine::UI::Image::Type::Simple);
    image->SetPreserveAspect(!sliced);
    image->SetColor(color);
    return image;
}

std::shared_ptr<Engine::UI::Label> Text(const std::shared_ptr<GameObject>& object, const std::string& text, int size,
                                        Color color, TextAnchor alignment) {
    auto label = object->AddComponent<Engine::UI::Label>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(alignment);
    return label;
}

std::shared_ptr<Services::ContentTimer> Countdown(const std::shared_ptr<GameObject>& object, int size) {
    Text(object, "", size, gold, TextAnchor::MiddleCenter);
    auto format = std::make_shared<Korvane::UI::LabelFormat>();
    format->format = "{value}";
    object->AddComponent(format);
    auto timer = std::make_shared<Services::ContentTimer>();
    timer->labelTimer = format;
    object->AddComponent(timer);
    return timer;
}

Services::RankRewardSlot Slot(const std::shared_ptr<GameObject>& parent, Vector2 position) {
    Services::RankRewardSlot slot;
    slot.view = Rect("Slot", parent, {0.5f, 0.5f}, position, {64, 64});
    // Each booster has its own colour of gem.
    const std::pair<const char*, Color> boosters[] = {
        {"Ingame_HammerBooster", {0.95f, 0.45f, 0.35f, 1}}, {"Ingame_PlusBooster", {0.45f, 0.85f, 0.45f, 1}},
        {"Ingame_SuffleBooster", {0.45f, 0.7f, 1.0f, 1}},   {"Pre_RocketBooster", {1.0f, 0.65f, 0.2f, 1}},
        {"Pre_BombBooster", {0.65f, 0.45f, 0.95f, 1}},      {"Pre_RainbowBooster", {1.0f, 0.5f, 0.85f, 1}}};
    for (const auto& [id, color] : boosters) {
        auto icon = Rect(id, slot.view, {0.5f, 0.5f}, {0, 6}, {52, 52});
        Picture(icon, "knob", color, false);
        slot.icons.emplace_back(id, icon);
    }
    auto count = Rect("Count", slot.view, {0.5f, 0.5f}, {14, -22}, {60, 30});
    slot.count = Text(count, "", 24, ink, TextAnchor::MiddleCenter);
    return slot;
}

std::shared_ptr<LeaderboardItem> Row(const std::string& name, const std::shared_ptr<GameObject>& parent,
                                     Vector2 position, bool mine) {
    auto object = Rect(name, parent, {0.5f, 1.0f}, position, {880, 128});
    Picture(object, "frame", mine ? Color{0.55f, 1.0f, 0.65f, 1} : Color{1, 1, 1, 1}, true);
    auto row = std::make_shared<LeaderboardItem>();
    row->rankLabel = Text(Rect("Rank", object, {0, 0.5f}, {70, 0}, {110, 80}), "", 44, ink, TextAnchor::MiddleCenter);
    for (const Color color : {gold, silver, bronze}) {
        auto crown = Rect("Crown", object, {0, 0.5f}, {70, 0}, {84, 84});
        Picture(crown, "crown", color, false);
        row->goTopRanker.push_back(crown);
    }
    row->nickNameLabel =
        Text(Rect("Nick", object, {0, 0.5f}, {290, 18}, {300, 56}), "", 38, ink, TextAnchor::MiddleLeft);
    auto starIcon = Rect("StarIcon", object, {0, 0.5f}, {160, -28}, {36, 36});
    Picture(starIcon, "star", gold, false);
    row->starLabel =
        Text(Rect("Stars", object, {0, 0.5f}, {230, -28}, {100, 40}), "", 28, gold, TextAnchor::MiddleLeft);
    row->scoreLabel =
        Text(Rect("Score", object, {0, 0.5f}, {400, -28}, {200, 40}), "", 28, soft, TextAnchor::MiddleLeft);
    row->oneRewardView = Rect("OneReward", object, {1, 0.5f}, {-90, 0}, {120, 110});
    row->oneRewardItem = Slot(row->oneRewardView, {0, 0});
    row->multiRewardView = Rect("MultiReward", object, {1, 0.5f}, {-150, 0}, {260, 110});
    for (const float scale : {0.7f, 0.85f, 1.0f}) {
        auto box = Rect("Box", row->multiRewardView, {0.5f, 0.5f}, {-80, 0}, {80 * scale, 80 * scale});
        Picture(box, "gift", Color{1, 1, 1, 1}, false);
        row->goBoxes.push_back(box);
    }
    for (int i = 0; i < 3; ++i)
        row->boxRewaardItems.push_back(Slot(row->multiRewardView, {10.0f + 68.0f * static_cast<float>(i), 0}));
    row->rewardBubble = Rect("Bubble", object, {1, 0.5f}, {-150, 110}, {300, 90});
    Picture(row->rewardBubble, "panel", Color{1, 1, 1, 1}, true);
    row->rewardBubble->SetActive(false);
    object->AddComponent(row);
    return row;
}

std::string Localized(const char* key) { return Korvane::Localizations::Localization::localized(key); }

} // namespace

LeaderboardScene LeaderboardScene::Build(int rows) {
    LeaderboardScene scene;
    scene.root = GameObject::CreateWithRectTransform("Lobby");
    auto canvas = scene.root->AddComponent<Engine::Canvas>();
    canvas->SetRenderMode(Engine::RenderMode::ScreenSpaceOverlay);
    canvas->SetReferenceResolution({1080, 1920});
    canvas->SetMatchWidthOrHeight(0.5f);
    auto backdrop = Rect("Backdrop", scene.root, {0.5f, 0.5f}, {0, 0}, {1080, 1920});
    Picture(backdrop, "white", Color{0.10f, 0.07f, 0.24f, 1}, true);

    auto badgeObject = Rect("Badge", scene.root, {0, 1}, {170, -110}, {280, 130});
    Picture(badgeObject, "panel", Color{1, 1, 1, 1}, true);
    Picture(Rect("Trophy", badgeObject, {0, 0.5f}, {60, 0}, {76, 76}), "star", gold, false);
    scene.badge = std::make_shared<Services::BadgeLeaderboard>();
    scene.badge->timer = Countdown(Rect("Timer", badgeObject, {0.5f, 0.5f}, {36, 0}, {190, 60}), 30);
    scene.badge->redDot = Rect("RedDot", badgeObject, {1, 1}, {-14, -14}, {40, 40});
    Picture(scene.badge->redDot, "knob", Color{0.95f, 0.2f, 0.25f, 1}, false);
    badgeObject->AddComponent(scene.badge);

    auto popupObject = Rect("Leaderboard", scene.root, {0.5f, 0.5f}, {0, -40}, {960, 1560});
    auto dim = Rect("Dim", popupObject, {0.5f, 0.5f}, {0, 40}, {1080, 1920});
    Picture(dim, "white", Color{0.02f, 0.01f, 0.08f, 0.55f}, true);
    Picture(Rect("Shadow", popupObject, {0.5f, 0.5f}, {0, -12}, {1000, 1600}), "shadow", Color{0, 0, 0, 0.8f}, true);
    Picture(Rect("Window", popupObject, {0.5f, 0.5f}, {0, 0}, {960, 1560}), "panel", Color{1, 1, 1, 1}, true);
    Text(Rect("Title", popupObject, {0.5f, 1}, {0, -80}, {800, 90}), Localized("txt_weekly_ranking"), 64, ink,
         TextAnchor::MiddleCenter);
    auto popup = std::make_shared<Services::LeaderboardPopup>();
    popup->popupPageID = "LeaderboardPopup";
    popup->timer = Countdown(Rect("Timer", popupObject, {0.5f, 1}, {0, -160}, {600, 56}), 36);
    popup->listView = Rect("List", popupObject, {0.5f, 1}, {0, -760}, {900, 1120});
    for (int i = 0; i < rows; ++i)
        popup->leaderboardItems.push_back(
            Row("Row" + std::to_string(i), popup->listView, {0, -70.0f - 138.0f * static_cast<float>(i)}, false));
    popup->myRank = Row("Mine", popupObject, {0, -1390}, true);
    popup->okButton = Rect("OK", popupObject, {0.5f, 0}, {0, 90}, {320, 100});
    Picture(popup->okButton, "fill", Color{1, 1, 1, 1}, true);
    Text(Rect("Label", popup->okButton, {0.5f, 0.5f}, {0, 0}, {300, 80}), "OK", 44, ink, TextAnchor::MiddleCenter);
    popup->noConnectionView = Rect("NoConnection", popupObject, {0.5f, 0.5f}, {0, 0}, {800, 200});
    Text(popup->noConnectionView, Localized("txt_no_internet"), 40, soft, TextAnchor::MiddleCenter);
    popup->loadingView = Rect("Loading", popupObject, {0.5f, 0.5f}, {0, 0}, {800, 200});
    Text(popup->loadingView, Localized("txt_loading_ranking"), 40, soft, TextAnchor::MiddleCenter);
    popup->endedView = Rect("Ended", popupObject, {0.5f, 0.5f}, {0, 0}, {800, 200});
    Text(popup->endedView, Localized("txt_ranking_ended"), 40, soft, TextAnchor::MiddleCenter);
    popup->touchBlocker = Rect("Blocker", popupObject, {0.5f, 0.5f}, {0, 0}, {960, 1560});
    popupObject->AddComponent(popup);
    popupObject->SetActive(false);
    scene.popup = popup;

    auto managerObject = Rect("RankingMgr", scene.root, {0.5f, 0.5f}, {0, 0}, {0, 0});
    scene.manager = std::make_shared<Services::RankingMgr>();
    scene.manager->badgeLeaderboard = scene.badge;
    scene.manager->leaderboardPopup = popup;
    managerObject->AddComponent(scene.manager);
    return scene;
}

} // namespace KMatchThree::Tools
