/*
 * Builds the ranking contest's interface in code, without a stored layout. Small helpers each
 * create one object or add one component, and the larger ones put these together into a badge, a
 * row or a popup. Each larger helper hands the parts its view component works with to that
 * component's fields, and then attaches the component, so the fields are filled before anything
 * runs on attachment. Taps go from a button through a weak link to a method of the view. Build
 * runs the helpers in order and ends by giving the badge and the leaderboard popup to the manager.
 */
#include "services/ranking/RankingViews.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/sprites/Image.h"
#include "engine/ui/sprites/SpriteSheet.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/widgets/InputField.h"
#include "framework/ui/buttons/Button.h"
#include "framework/ui/labels/LabelFormat.h"
#include "services/ranking/BadgeLeaderboard.h"
#include "services/ranking/ContentTimer.h"
#include "services/ranking/LeaderboardItem.h"
#include "services/ranking/LeaderboardPopup.h"
#include "services/ranking/NicknamePopup.h"
#include "services/ranking/RankingMgr.h"

#include <functional>
#include <string>

namespace KMatchThree::Services {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;
using Engine::UI::TextAnchor;

// Gold, silver and bronze tint the crowns of the first three ranks; gold also colours stars and
// countdowns.
const Color gold{1.0f, 0.80f, 0.25f, 1}, silver{0.82f, 0.86f, 0.92f, 1}, bronze{0.85f, 0.55f, 0.32f, 1};
// ink is for text and white for pictures. They hold the same value now, but each can be changed
// without touching the other.
const Color ink{1, 1, 1, 1}, soft{0.78f, 0.74f, 1.0f, 1}, white{1, 1, 1, 1};

// Lets the helpers here call Rect by its short name; the work is done by the public static method.
std::shared_ptr<GameObject> Rect(const std::string& name, const std::shared_ptr<GameObject>& parent, Vector2 anchor,
                                 Vector2 position, Vector2 size) {
    return RankingViews::Rect(name, parent, anchor, position, size);
}

// A sliced picture fills the whole rectangle, as frames and panels must at any size. A simple one
// keeps the sprite's proportions, so an icon is not distorted by its rectangle.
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
    // A label never takes the finger meant for the button under it.
    label->SetRaycastTarget(false);
    return label;
}

// The button is added to the object itself, so the callers give the object its picture first and
// the whole picture becomes the place to tap.
void OnTap(const std::shared_ptr<GameObject>& object, std::function<void()> action) {
    object->AddComponent<Korvane::Button>()->onClick.Add(std::move(action));
}

// The handler holds the view weakly because the view can own the button: LeaderboardPopup keeps
// okButton, whose handler leads back to the popup, and a shared pointer here would close that ring
// and keep both alive for good. While the method runs, the locked pointer keeps the view alive;
// once the view is gone, a tap does nothing.
template <class View> std::function<void()> Calling(const std::shared_ptr<View>& view, void (View::*method)()) {
    return [weak = std::weak_ptr<View>(view), method] {
        if (const auto live = weak.lock()) (live.get()->*method)();
    };
}

// Puts a label, a format and a timer on one object. The timer is linked to the format, not to the
// label, and the pattern "{value}" adds no words around the time. The label starts empty until a
// value arrives.
std::shared_ptr<ContentTimer> Countdown(const std::shared_ptr<GameObject>& object, int size) {
    Text(object, "", size, gold, TextAnchor::MiddleCenter);
    auto format = std::make_shared<Korvane::UI::LabelFormat>();
    format->format = "{value}";
    object->AddComponent(format);
    auto timer = std::make_shared<ContentTimer>();
    timer->labelTimer = format;
    object->AddComponent(timer);
    return timer;
}

// Makes one reward place that can show any of the six boosters. The icons all lie on the same spot
// and are all left active here, so whoever fills the slot has to pick one by its id and hide the
// others.
RankRewardSlot Slot(const std::shared_ptr<GameObject>& parent, Vector2 position) {
    RankRewardSlot slot;
    slot.view = Rect("Slot", parent, {0.5f, 0.5f}, position, {64, 64});
    // Each booster has its own colour of gem.
    const std::pair<const char*, Color> boosters[] = {
        {"Ingame_HammerBooster", {0.95f, 0.45f, 0.35f, 1}}, {"Ingame_PlusBooster", {0.45f, 0.85f, 0.45f, 1}},
        {"Ingame_SuffleBooster", {0.45f, 0.7f, 1.0f, 1}},   {"Pre_RocketBooster", {1.0f, 0.65f, 0.2f, 1}},
        {"Pre_BombBooster", {0.65f, 0.45f, 0.95f, 1}},      {"Pre_RainbowBooster", {1.0f, 0.5f, 0.85f, 1}}};
    for (const auto& [id, color] : boosters) {
        auto icon = Rect(id, slot.view, {0.5f, 0.5f}, {0, 6}, {52, 52});
        Picture(icon, "knob", color, false);
        // The id is stored beside the icon as the key for finding it, so it must match the booster
        // id used by the code that fills the slot, including the spelling "Suffle".
        slot.icons.emplace_back(id, icon);
    }
    auto count = Rect("Count", slot.view, {0.5f, 0.5f}, {8, -22}, {52, 30});
    slot.count = Text(count, "", 24, ink, TextAnchor::MiddleCenter);
    return slot;
}

// Builds one leaderboard row, 880 by 128, hung from the top centre of its parent. The player's own
// row differs in its green tint alone; the parts and fields are the same, so one component serves
// both.
std::shared_ptr<LeaderboardItem> Row(const std::string& name, const std::shared_ptr<GameObject>& parent,
                                     Vector2 position, bool mine) {
    auto object = Rect(name, parent, {0.5f, 1.0f}, position, {880, 128});
    Picture(object, "frame", mine ? Color{0.55f, 1.0f, 0.65f, 1} : white, true);
    auto row = std::make_shared<LeaderboardItem>();
    row->rankLabel = Text(Rect("Rank", object, {0, 0.5f}, {70, 0}, {110, 80}), "", 44, ink, TextAnchor::MiddleCenter);
    // The crowns share the place of the rank label and are stored in rank order: index 0 is gold,
    // 1 silver and 2 bronze. Reordering the colours would give the wrong crown to a rank.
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
    // The row carries two reward layouts, one slot or a box with three slots, and they overlap at
    // the right end, so they are meant to be shown one at a time.
    row->oneRewardView = Rect("OneReward", object, {1, 0.5f}, {-90, 0}, {120, 110});
    row->oneRewardItem = Slot(row->oneRewardView, {0, 0});
    // The box and three slots side by side, all inside the row's frame.
    row->multiRewardView = Rect("MultiReward", object, {1, 0.5f}, {-170, 0}, {300, 110});
    // The boxes are stored from small to large, with sides of 56, 68 and 80, all centred on the
    // same point.
    for (const float scale : {0.7f, 0.85f, 1.0f}) {
        auto box = Rect("Box", row->multiRewardView, {0.5f, 0.5f}, {-110, 0}, {80 * scale, 80 * scale});
        Picture(box, "gift", white, false);
        row->goBoxes.push_back(box);
    }
    // The slots are centred at -28, 40 and 108. Each is 64 wide, so the first begins at -60, clear
    // of the largest box, which ends at -70, and the last ends at 140, inside the view's edge at
    // 150.
    for (int i = 0; i < 3; ++i)
        row->boxRewaardItems.push_back(Slot(row->multiRewardView, {-28.0f + 68.0f * static_cast<float>(i), 0}));
    // The bubble's lower edge is 110 - 45 = 65 above the row's centre, just over the frame's top
    // edge at 64. It starts hidden.
    row->rewardBubble = Rect("Bubble", object, {1, 0.5f}, {-150, 110}, {300, 90});
    Picture(row->rewardBubble, "panel", white, true);
    row->rewardBubble->SetActive(false);
    object->AddComponent(row);
    return row;
}

/// A label that reads its words from the language file at every UI refresh, so a language switch reaches it at once.
std::shared_ptr<Engine::UI::Label> LocalizedText(const std::shared_ptr<GameObject>& object, const char* key, int size,
                                                 Color color, TextAnchor alignment) {
    // The label is created empty because the format beside it supplies the words for the key.
    auto label = Text(object, "", size, color, alignment);
    auto format = std::make_shared<Korvane::UI::LabelFormat>();
    format->localized = true;
    format->localizationKey = key;
    object->AddComponent(format);
    return label;
}

/// A popup's dimmed backdrop, which also keeps the finger off the screen below, and its window.
std::shared_ptr<GameObject> Window(const std::string& name, const std::shared_ptr<GameObject>& overlay, Vector2 size) {
    auto popup = Rect(name, overlay, {0.5f, 0.5f}, {0, 0}, size);
    // Past the screen's edges on tall and wide screens alike.
    Picture(Rect("Dim", popup, {0.5f, 0.5f}, {0, 0}, {2000, 4000}), "white", Color{0.02f, 0.01f, 0.08f, 0.55f}, true);
    // The shadow is 20 larger on each side and moved down by 12, so it shows 8 above the window
    // and 32 below it. The dim, the shadow and the panel are added from back to front.
    Picture(Rect("Shadow", popup, {0.5f, 0.5f}, {0, -12}, {size.x + 40, size.y + 40}), "shadow", Color{0, 0, 0, 0.8f},
            true);
    Picture(Rect("Window", popup, {0.5f, 0.5f}, {0, 0}, size), "panel", white, true);
    return popup;
}

// Placed from the bottom centre of its parent, so a position of {0, 90} puts the button's centre
// 90 above the lower edge. It gets its look and its words here; the caller adds the tap handler.
std::shared_ptr<GameObject> TextButton(const std::string& name, const std::shared_ptr<GameObject>& parent,
                                       Vector2 position, const char* key) {
    auto button = Rect(name, parent, {0.5f, 0}, position, {320, 110});
    Picture(button, "button_green", white, true);
    LocalizedText(Rect("Label", button, {0.5f, 0.5f}, {0, 4}, {300, 90}), key, 48, ink, TextAnchor::MiddleCenter);
    return button;
}

// The badge sits in the centre of its slot, and the whole panel is the tap area. The red dot is
// handed over still active, so the badge component decides whether it shows.
std::shared_ptr<BadgeLeaderboard> Badge(const std::shared_ptr<GameObject>& slot) {
    auto object = Rect("Leaderboard", slot, {0.5f, 0.5f}, {0, 0}, {200, 110});
    Picture(object, "panel", white, true);
    Picture(Rect("Trophy", object, {0, 0.5f}, {44, 0}, {60, 60}), "star", gold, false);
    auto badge = std::make_shared<BadgeLeaderboard>();
    badge->timer = Countdown(Rect("Timer", object, {0.5f, 0.5f}, {30, 0}, {130, 50}), 26);
    badge->redDot = Rect("RedDot", object, {1, 1}, {-12, -12}, {36, 36});
    Picture(badge->redDot, "knob", Color{0.95f, 0.2f, 0.25f, 1}, false);
    object->AddComponent(badge);
    OnTap(object, Calling(badge, &BadgeLeaderboard::OnClickBadge));
    return badge;
}

std::shared_ptr<LeaderboardPopup> Leaderboard(const std::shared_ptr<GameObject>& overlay, int rows) {
    // Tall enough for the list, the own row under it and the OK button under that.
    const Vector2 size{960, 1680};
    auto object = Window("LeaderboardPopup", overlay, size);
    LocalizedText(Rect("Title", object, {0.5f, 1}, {0, -80}, {760, 90}), "txt_weekly_ranking", 64, ink,
                  TextAnchor::MiddleCenter);
    auto popup = std::make_shared<LeaderboardPopup>();
    popup->popupPageID = "LeaderboardPopup";
    popup->timer = Countdown(Rect("Timer", object, {0.5f, 1}, {0, -160}, {600, 56}), 36);
    // The list is 1120 high with its centre 760 below the window's top, so it covers 200 to 1320.
    // The own row spans 1326 to 1454 and the OK button 1535 to 1645; a change to one height has to
    // move the others.
    popup->listView = Rect("List", object, {0.5f, 1}, {0, -760}, {900, 1120});
    // Rows are 138 apart: 128 for the row and 10 for the gap. With 8 rows the last centre is at
    // -70 - 138 * 7 = -1036 and its lower edge at 1100, within the list's 1120. A ninth would
    // reach 1238 and run over the own row, so a larger count needs a taller list.
    for (int i = 0; i < rows; ++i)
        popup->leaderboardItems.push_back(
            Row("Row" + std::to_string(i), popup->listView, {0, -70.0f - 138.0f * static_cast<float>(i)}, false));
    popup->myRank = Row("Mine", object, {0, -1390}, true);
    popup->okButton = TextButton("OK", object, {0, 90}, "Screens/Common/ok");
    // The three messages, no connection, loading and ended, take the same place in the middle of
    // the window and are all left active here, so the popup has to switch them to show one at a
    // time.
    popup->noConnectionView = Rect("NoConnection", object, {0.5f, 0.5f}, {0, 0}, {800, 200});
    LocalizedText(popup->noConnectionView, "txt_no_internet", 40, soft, TextAnchor::MiddleCenter);
    popup->loadingView = Rect("Loading", object, {0.5f, 0.5f}, {0, 0}, {800, 200});
    LocalizedText(popup->loadingView, "txt_loading_ranking", 40, soft, TextAnchor::MiddleCenter);
    popup->endedView = Rect("Ended", object, {0.5f, 0.5f}, {0, 0}, {800, 200});
    LocalizedText(popup->endedView, "txt_ranking_ended", 40, soft, TextAnchor::MiddleCenter);
    popup->touchBlocker = Rect("Blocker", object, {0.5f, 0.5f}, {0, 0}, size);
    auto close = Rect("Close", object, {1, 1}, {-70, -70}, {100, 100});
    Picture(close, "close", white, false);
    object->AddComponent(popup);
    OnTap(close, Calling(popup, &LeaderboardPopup::OnClickClose));
    OnTap(popup->okButton, Calling(popup, &LeaderboardPopup::OnClickOK));
    // Popups start closed, once they have woken and registered.
    object->SetActive(false);
    return popup;
}

std::shared_ptr<NicknamePopup> Nickname(const std::shared_ptr<GameObject>& overlay) {
    auto object = Window("NicknamePopup", overlay, {900, 620});
    LocalizedText(Rect("Title", object, {0.5f, 1}, {0, -90}, {800, 90}), "txt_nickname_title", 52, ink,
                  TextAnchor::MiddleCenter);
    auto field = Rect("Input", object, {0.5f, 0.5f}, {0, 10}, {700, 120});
    Picture(field, "field", white, true);
    auto input = field->AddComponent<Engine::UI::InputField>();
    // The typed text gets its own child, 20 narrower than the field on each side, so that it stays
    // clear of the border.
    input->SetTextComponent(
        Text(Rect("Text", field, {0.5f, 0.5f}, {0, 0}, {660, 100}), "", 48, ink, TextAnchor::MiddleCenter));
    input->SetCharacterLimit(12);
    auto popup = std::make_shared<NicknamePopup>();
    popup->input = input;
    auto done = TextButton("Done", object, {0, 110}, "Screens/Common/ok");
    // The mask greys the button out and takes its taps while the name is too short.
    popup->doneMask = Rect("DoneMask", done, {0.5f, 0.5f}, {0, 0}, {320, 110});
    Picture(popup->doneMask, "white", Color{0.2f, 0.2f, 0.25f, 0.6f}, true);
    object->AddComponent(popup);
    OnTap(done, Calling(popup, &NicknamePopup::OnClickDone));
    object->SetActive(false);
    return popup;
}

} // namespace

// Without a parent the object is left at the root. Giving the same point as both anchors makes the
// size an absolute one; with two different anchors it would be added to the stretch of the parent.
// For example, anchor {0.5, 1} and position {0, -80} put the centre 80 below the middle of the
// parent's top edge.
std::shared_ptr<GameObject> RankingViews::Rect(const std::string& name, const std::shared_ptr<GameObject>& parent,
                                               Vector2 anchor, Vector2 position, Vector2 size) {
    auto object = GameObject::CreateWithRectTransform(name);
    if (parent) object->transform()->SetParent(parent->transform(), false);
    // The cast relies on CreateWithRectTransform having given the object a RectTransform, and its
    // result is used without a test.
    auto rect = std::dynamic_pointer_cast<Engine::RectTransform>(object->transform());
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return object;
}

// The manager comes last because it needs the finished badge and leaderboard popup, and both are
// set before it is attached to its object. That object has no size or picture; it just carries the
// component. The nickname popup is not linked to the manager here and reaches the caller through
// the returned views.
RankingViews RankingViews::Build(const std::shared_ptr<GameObject>& badgeSlot,
                                 const std::shared_ptr<GameObject>& overlay, int rows) {
    RankingViews views;
    views.badge = Badge(badgeSlot);
    views.popup = Leaderboard(overlay, rows);
    views.nickname = Nickname(overlay);
    auto managerObject = Rect("RankingMgr", overlay, {0.5f, 0.5f}, {0, 0}, {0, 0});
    views.manager = std::make_shared<RankingMgr>();
    views.manager->badgeLeaderboard = views.badge;
    views.manager->leaderboardPopup = views.popup;
    managerObject->AddComponent(views.manager);
    return views;
}

} // namespace KMatchThree::Services
