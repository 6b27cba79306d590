/*
 * Shows a booster in a list and turns taps into its OnClick. SetFields supplies child paths, Part
 * resolves them on each call, and the setters skip whatever the layout lacks. Initialize connects
 * the click; the booster itself is assigned separately, by Booster::SetupBody.
 */
#include "game/gameplay/boosters/BoosterButton.h"

#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/sprites/Image.h"
#include "engine/ui/sprites/SpriteSheet.h"
#include "engine/ui/text/Label.h"
#include "framework/ui/buttons/Button.h"
#include "game/gameplay/boosters/Booster.h"

namespace KMatchThree::Core {
namespace {

std::shared_ptr<Engine::UI::Label> LabelOf(const std::shared_ptr<Engine::GameObject>& part) {
    return part ? part->GetComponent<Engine::UI::Label>() : nullptr;
}

} // namespace

// An empty path means the layout has no such part, and it gives null just like a path that is not
// found.
std::shared_ptr<Engine::GameObject> BoosterButton::Part(const std::string& path) const {
    const auto object = gameObject();
    const auto root = object ? object->transform() : nullptr;
    const auto child = root && !path.empty() ? root->Find(path) : nullptr;
    return child ? child->gameObject() : nullptr;
}

void BoosterButton::SetIcon(const std::string& spriteName) const {
    const auto part = Part(iconPath);
    const auto image = part ? part->GetComponent<Engine::UI::Image>() : nullptr;
    if (!image) return;
    auto sprite = spriteName.empty() ? nullptr : Engine::UI::SpriteSheet::FindSprite(spriteName);
    // Full transparency hides the image when there is no sprite to draw. The colour is chosen
    // before the move below empties the pointer.
    image->SetColor(sprite ? Engine::Color{1, 1, 1, 1} : Engine::Color{1, 1, 1, 0});
    image->SetSprite(std::move(sprite));
}

// At 0 or less the empty marker shows and the label hides; at 3 the marker hides and the label
// reads 3.
void BoosterButton::SetCount(std::int32_t count) const {
    if (const auto empty = Part(emptyPath)) empty->SetActive(count < 1);
    if (const auto label = LabelOf(Part(countPath))) {
        label->gameObject()->SetActive(count > 0);
        label->SetText(std::to_string(count));
    }
}

void BoosterButton::SetSelected(bool chosen) const {
    if (const auto part = Part(selectedPath)) part->SetActive(chosen);
}

void BoosterButton::SetTexts(const std::string& title, const std::string& description) const {
    if (const auto label = LabelOf(Part(titlePath))) label->SetText(title);
    if (const auto label = LabelOf(Part(descriptionPath))) label->SetText(description);
}

void BoosterButton::Initialize() {
    const auto object = gameObject();
    const auto button = object ? object->GetComponentInChildren<Korvane::Button>(true) : nullptr;
    if (!button) return;
    // Dropping the previous handler first keeps a repeated Initialize from making one tap count
    // twice.
    button->onClick.Remove(clickToken);
    // A weak reference, since a strong one would let the button's event keep its own body alive.
    const std::weak_ptr<BoosterButton> self = std::static_pointer_cast<BoosterButton>(shared_from_this());
    clickToken = button->onClick.Add([self] {
        const auto body = self.lock();
        // The booster is looked up at the time of the tap, so a body reused for another list item
        // acts for the current one.
        if (body && body->booster) body->booster->OnClick();
    });
}

void BoosterButton::SetFields(const Engine::FieldValues& fields) {
    VirtualizedScrollItemBody::SetFields(fields);
    // A field that is absent keeps the path already set.
    if (const auto* path = fields.Find("icon")) iconPath = *path;
    if (const auto* path = fields.Find("count")) countPath = *path;
    if (const auto* path = fields.Find("empty")) emptyPath = *path;
    if (const auto* path = fields.Find("selected")) selectedPath = *path;
    if (const auto* path = fields.Find("title")) titlePath = *path;
    if (const auto* path = fields.Find("description")) descriptionPath = *path;
}

} // namespace KMatchThree::Core
