/*
 * Shifts elements vertically according to one shared flag. Setting the flag raises an event, and
 * each enabled element answers by working out its position again. Elements listen from OnEnable to
 * OnDisable, and OnEnable also applies the position at once to catch up with changes missed while
 * disabled.
 */
#include "game/screens/parts/UINoAds.h"

#include "engine/scene/FieldValues.h"
#include "engine/scene/RectTransform.h"

#include <memory>

namespace KMatchThree {
namespace {

struct State {
    bool isNoAds = false;
    Korvane::Event<> removed;
};

State& Shared() {
    static State state;
    return state;
}

} // namespace

bool UINoAds::IsNoAds() { return Shared().isNoAds; }

void UINoAds::SetNoAds(bool value) {
    Shared().isNoAds = value;
    // Raised after the flag is stored because listeners read it back, and raised even when the
    // value is unchanged.
    Shared().removed.Invoke();
}

Korvane::Event<>& UINoAds::onUIRemoveAds() { return Shared().removed; }

void UINoAds::Reset() { Shared().isNoAds = false; }

void UINoAds::ApplyPosition() {
    const auto rect = std::dynamic_pointer_cast<Engine::RectTransform>(transform());
    if (!rect) return;
    // With position_y 150 and offset_y -100, y is 150 while the flag is off and 50 while it is on.
    const float y = position_y + (IsNoAds() ? offset_y : 0.0f);
    if (IsStetch) {
        const auto edge = rect->offsetMin();
        rect->SetOffsetMin({edge.x, y});
        return;
    }
    const auto position = rect->anchoredPosition();
    rect->SetAnchoredPosition({position.x, y});
}

void UINoAds::SetFields(const Engine::FieldValues& fields) {
    Behaviour::SetFields(fields);
    position_y = fields.Float("position_y", position_y);
    offset_y = fields.Float("offset_y", offset_y);
    IsStetch = fields.Bool("IsStetch", IsStetch);
}

void UINoAds::OnEnable() {
    const std::weak_ptr<Engine::Component> self = weak_from_this();
    token = onUIRemoveAds().Add([self] {
        if (const auto element = std::dynamic_pointer_cast<UINoAds>(self.lock())) element->ApplyPosition();
    });
    subscribed = true;
    ApplyPosition();
}

void UINoAds::OnDisable() {
    if (subscribed) onUIRemoveAds().Remove(token);
    subscribed = false;
}

} // namespace KMatchThree
