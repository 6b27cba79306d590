/*
 * Turns the application's safe-area offsets into anchors, once on enabling and again at each
 * screen resize until disabling drops the subscription.
 */
#include "framework/ui/UISafeArea.h"

#include "engine/display/Screen.h"
#include "engine/scene/RectTransform.h"
#include "framework/ui/App.h"

#include <memory>

namespace Korvane::UI {

void UISafeArea::ApplySafeArea() {
    const auto rect = std::dynamic_pointer_cast<Engine::RectTransform>(transform());
    if (!rect) return;
    const Utilities::RectOffsetFloat offset = Core::App::safeOffset();
    const auto width = static_cast<float>(Engine::Screen::width());
    const auto height = static_cast<float>(Engine::Screen::height());
    // Offsets become fractions of the parent: 50 from the left on a width of 1000 gives 0.05, and
    // 100 from the top on a height of 2000 gives 0.95.
    rect->SetAnchorMin({offset.Left() / width, offset.Bottom() / height});
    rect->SetAnchorMax({1 - offset.Right() / width, 1 - offset.Top() / height});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
}

void UISafeArea::OnEnable() {
    // Held weakly, so the subscription does not keep the component alive.
    std::weak_ptr<Engine::Component> self = weak_from_this();
    resizeToken = Core::App::onScreenResize().Add([self] {
        if (const auto area = std::dynamic_pointer_cast<UISafeArea>(self.lock())) area->ApplySafeArea();
    });
    subscribed = true;
    ApplySafeArea();
}

void UISafeArea::OnDisable() {
    if (subscribed) Core::App::onScreenResize().Remove(resizeToken);
    subscribed = false;
}

} // namespace Korvane::UI
