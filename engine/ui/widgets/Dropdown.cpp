/*
 * Keeps a chosen index into a list of texts, mirrors it in a caption label and builds a pop-up
 * list on demand. A click toggles between Show and Hide; Show creates a full-canvas cover and a
 * panel of rows under the root canvas, and their click actions lead back to SetValue and Hide. The
 * dropdown holds both objects weakly, and it counts as open while the list object is alive. The
 * index is kept within the options, or at 0 when there are none.
 */
#include "engine/ui/widgets/Dropdown.h"

#include "engine/scene/FieldValues.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/sprites/Image.h"
#include "engine/ui/sprites/SpriteSheet.h"
#include "engine/ui/text/Label.h"

#include <algorithm>

namespace Engine::UI {
namespace {

std::shared_ptr<RectTransform> RectOf(const std::shared_ptr<GameObject>& object) {
    return std::dynamic_pointer_cast<RectTransform>(object->transform());
}

std::shared_ptr<GameObject> Child(const std::string& name, const std::shared_ptr<Transform>& parent) {
    auto object = GameObject::CreateWithRectTransform(name);
    object->transform()->SetParent(parent, false);
    return object;
}

} // namespace

// The list and its cover hang under the root canvas, not under the dropdown, so they have to be
// destroyed explicitly.
Dropdown::~Dropdown() {
    if (const auto open = list.lock(); Engine::IsAlive(open)) GameObject::Destroy(open);
    if (const auto cover = blocker.lock(); Engine::IsAlive(cover)) GameObject::Destroy(cover);
}

void Dropdown::SetOptions(std::vector<std::string> value) {
    optionList = std::move(value);
    // With 3 options, a chosen index of 4 becomes 2. The change signal isn't raised for this
    // shift.
    chosen = std::clamp(chosen, 0, std::max(0, static_cast<int>(optionList.size()) - 1));
    RefreshCaption();
}

void Dropdown::SetValue(int value) { Set(value, true); }
void Dropdown::SetValueWithoutNotify(int value) { Set(value, false); }

void Dropdown::Set(int value, bool notify) {
    const int clamped = std::clamp(value, 0, std::max(0, static_cast<int>(optionList.size()) - 1));
    if (clamped == chosen) return;
    chosen = clamped;
    // Index and caption are both updated before the signal, so a handler sees the new state.
    RefreshCaption();
    if (notify) changed.Raise(chosen);
}

std::shared_ptr<Label> Dropdown::captionText() const { return ReferencedComponent<Label>(caption); }

void Dropdown::SetCaptionText(const std::shared_ptr<Label>& value) {
    caption.Set(value ? value->gameObject() : nullptr);
    RefreshCaption();
}

void Dropdown::RefreshCaption() const {
    const auto label = captionText();
    if (!label) return;
    label->SetText(optionList.empty() ? std::string() : optionList[static_cast<std::size_t>(chosen)]);
}

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    RefreshCaption();
}

void Dropdown::OnDisable() {
    Hide();
    Selectable::OnDisable();
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    if (IsExpanded())
        Hide();
    else
        Show();
}

void Dropdown::Show() {
    const auto own = std::dynamic_pointer_cast<RectTransform>(transform());
    const auto object = gameObject();
    const auto canvas = object ? object->GetComponentInParent<Canvas>() : nullptr;
    // Needs a rect, a canvas and at least one option. An open list must stop this too: a second
    // one would replace the remembered pointers, and Hide could no longer reach the first.
    if (!own || !canvas || IsExpanded() || optionList.empty()) return;
    const auto root = canvas->rootCanvas();
    const auto canvasRect = std::dynamic_pointer_cast<RectTransform>(root->transform());
    if (!canvasRect) return;
    // The click actions are stored in canvas objects, so they hold the dropdown weakly; a strong
    // pointer would keep it alive through its own list.
    const auto weakSelf = std::weak_ptr<Dropdown>(std::static_pointer_cast<Dropdown>(shared_from_this()));

    // A transparent cover over the whole canvas closes the list on a click beside it.
    const auto cover = Child("Blocker", canvasRect);
    const auto coverRect = RectOf(cover);
    coverRect->SetAnchorMin({0, 0});
    coverRect->SetAnchorMax({1, 1});
    coverRect->SetSizeDelta({0, 0});
    cover->AddComponent<Graphic>()->SetColor({0, 0, 0, 0});
    cover->AddComponent<ClickAction>()->action = [weakSelf] {
        if (const auto self = weakSelf.lock()) self->Hide();
    };
    blocker = cover;

    const Rect bounds = own->rect();
    const auto corners = own->GetWorldCorners();
    const Vector3 bottomLeft = canvasRect->InverseTransformPoint(corners[0]);
    const Vector3 topLeft = canvasRect->InverseTransformPoint(corners[1]);
    // The extra 8 is a margin of 4 above the first row and 4 below the last: three rows of 60 give
    // 188, with row tops at -4, -64 and -124.
    const float height = rowHeight * static_cast<float>(optionList.size()) + 8;
    // Opens downwards unless that leaves the canvas; then upwards.
    const bool upwards = bottomLeft.y - height < canvasRect->rect().yMin();
    const auto panel = Child("Dropdown List", canvasRect);
    const auto panelRect = RectOf(panel);
    // The pivot is the edge that touches the dropdown: the panel's bottom meets its top edge when
    // opening upwards, otherwise the panel's top meets its bottom edge.
    panelRect->SetPivot({0, upwards ? 0.0f : 1.0f});
    panelRect->SetSizeDelta({bounds.width, height});
    panelRect->SetAnchoredPosition(upwards ? Vector2{topLeft.x, topLeft.y} : Vector2{bottomLeft.x, bottomLeft.y});
    const auto background = panel->AddComponent<Image>();
    background->SetSprite(listBackground);
    background->SetType(Image::Type::Sliced);
    if (!listBackground) background->SetColor({0.12f, 0.1f, 0.2f, 0.96f});
    list = panel;

    const auto captionLabel = captionText();
    for (std::size_t index = 0; index < optionList.size(); ++index) {
        const auto item = Child("Item " + std::to_string(index), panelRect);
        const auto itemRect = RectOf(item);
        itemRect->SetAnchorMin({0, 1});
        itemRect->SetAnchorMax({1, 1});
        itemRect->SetPivot({0.5f, 1});
        itemRect->SetSizeDelta({-8, rowHeight});
        itemRect->SetAnchoredPosition({0, -4 - rowHeight * static_cast<float>(index)});
        const auto highlight = item->AddComponent<Graphic>();
        highlight->SetColor(static_cast<int>(index) == chosen ? Color{1, 1, 1, 0.18f} : Color{1, 1, 1, 0});
        const int choice = static_cast<int>(index);
        item->AddComponent<ClickAction>()->action = [weakSelf, choice] {
            // Locking once keeps the dropdown alive through both calls, even if a handler of the
            // change signal lets go of it.
            if (const auto self = weakSelf.lock()) {
                self->SetValue(choice);
                self->Hide();
            }
        };
        const auto text = Child("Text", itemRect);
        const auto textRect = RectOf(text);
        textRect->SetAnchorMin({0, 0});
        textRect->SetAnchorMax({1, 1});
        textRect->SetSizeDelta({-24, 0});
        const auto label = text->AddComponent<Label>();
        // The label is no raycast target, so a click on the text goes to the row that carries the
        // action.
        label->SetRaycastTarget(false);
        label->SetText(optionList[index]);
        label->SetAlignment(TextAnchor::MiddleLeft);
        label->SetFontSize(captionLabel ? captionLabel->fontSize() : 28);
        label->SetColor(captionLabel ? captionLabel->color() : Color::white());
        if (captionLabel) label->SetFont(captionLabel->font());
    }
}

void Dropdown::Hide() {
    if (const auto open = list.lock(); Engine::IsAlive(open)) GameObject::Destroy(open);
    if (const auto cover = blocker.lock(); Engine::IsAlive(cover)) GameObject::Destroy(cover);
    // Cleared at once, so IsExpanded is false from here on and Show can build a new list.
    list.reset();
    blocker.reset();
}

void Dropdown::SetFields(const FieldValues& fields) {
    Selectable::SetFields(fields);
    // Options come first because the value is clamped against them; an empty list keeps the
    // present options. The caption isn't refreshed and no signal is raised here; OnEnable brings
    // the caption up to date.
    if (const auto items = fields.List("options"); !items.empty()) optionList = items;
    chosen = std::clamp(fields.Int("value", chosen), 0, std::max(0, static_cast<int>(optionList.size()) - 1));
    if (const std::string* path = fields.Find("captionText")) caption.SetPath(*path);
    if (const std::string* name = fields.Find("listSprite")) listBackground = SpriteSheet::FindSprite(*name);
    SetItemHeight(fields.Float("itemHeight", rowHeight));
}

} // namespace Engine::UI
