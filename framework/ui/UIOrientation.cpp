#include "framework/ui/UIOrientation.h"

#include "engine/display/Screen.h"
#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"
#include "framework/ui/App.h"

namespace Korvane::UI {

UIOrientationBase::Orientation UIOrientationBase::GetCurrentOrientation() {
    const float ratio = static_cast<float>(Engine::Screen::width()) / static_cast<float>(Engine::Screen::height());
    const Orientation shape = ratio < 1 ? Orientation::Portrait : Orientation::Landscape;
    return shape | (Core::App::isTablet() ? Orientation::Tablet : Orientation::Phone);
}

void UIOrientationBase::OnInitialize() {
    Behaviour::OnInitialize();
    std::weak_ptr<Engine::Component> self = weak_from_this();
    resizeToken = Core::App::onScreenResize().Add([self] {
        if (const auto component = std::dynamic_pointer_cast<UIOrientationBase>(self.lock()))
            component->OnScreenResize();
    });
    subscribed = true;
}

void UIOrientationBase::OnKill() {
    Behaviour::OnKill();
    if (subscribed) Core::App::onScreenResize().Remove(resizeToken);
    subscribed = false;
}

void UIOrientationBase::OnEnable() {
    Behaviour::OnEnable();
    OnScreenResize();
}

void UIOrientation::OnScreenResize() {
    const auto object = gameObject();
    if (!object) return;
    object->SetActive((GetCurrentOrientation() & orientation) == orientation);
}

void UIOrientation::SetFields(const Engine::FieldValues& fields) {
    UIOrientationBase::SetFields(fields);
    orientation = static_cast<Orientation>(fields.Int("orientation", static_cast<int>(orientation)));
}

void UIOrientationRect::Rect::Apply(Engine::RectTransform& transform) const {
    transform.SetPivot(pivot);
    transform.SetAnchorMin(anchorMin);
    transform.SetAnchorMax(anchorMax);
    transform.SetOffsetMin(offsetMin);
    transform.SetOffsetMax(offsetMax);
    transform.SetRotation(rotation);
    transform.SetLocalScale(localScale);
}

void UIOrientationRect::Rect::Write(const Engine::RectTransform& transform) {
    pivot = transform.pivot();
    anchorMin = transform.anchorMin();
    anchorMax = transform.anchorMax();
    offsetMin = transform.offsetMin();
    offsetMax = transform.offsetMax();
    rotation = transform.rotation();
    localScale = transform.localScale();
}

const UIOrientationRect::Rect* UIOrientationRect::Choose(Orientation current) const {
    for (const Rect& rect : rects)
        if ((rect.orientation & current) == current) return &rect;
    for (const Rect& rect : rects)
        if ((rect.orientation & current) != Orientation::None) return &rect;
    return nullptr;
}

void UIOrientationRect::OnScreenResize() {
    if (!isActiveAndEnabled()) return;
    const auto transform = rectTransform();
    if (!transform) return;
    if (const Rect* chosen = Choose(GetCurrentOrientation())) chosen->Apply(*transform);
}

} // namespace Korvane::UI
