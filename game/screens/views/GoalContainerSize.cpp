/*
 * Derives a goal bar's scale and spacing from the screen's shape and the number of active
 * children. Resize gathers these inputs, lets Measure do the arithmetic and writes the result to
 * the transform and the layout group. It runs on enabling and on each screen resize while enabled,
 * so a change of active children alone does not trigger it here.
 */
#include "game/screens/views/GoalContainerSize.h"

#include "engine/display/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "framework/ui/App.h"

#include <algorithm>

GoalContainerSize::Sizing GoalContainerSize::Measure(int screenWidth, int screenHeight, int goals) {
    // Avoids dividing by zero; the default sizing is scale 1 and spacing 20.
    if (screenWidth <= 0) return {};
    // How far the screen is taller than 12:9, in ninths of its width.
    const float tallness =
        std::clamp(static_cast<float>(screenHeight) / (static_cast<float>(screenWidth) / 9.0f) - 12.0f, 0.0f, 8.0f);
    // Each goal below four forgives 3.5 ninths of tallness. A 1080x1920 screen has tallness 4:
    // four goals shrink by 4 (scale 0.88, spacing 9.6), three by 0.5 (0.985 and 18.7), and two not
    // at all, which leaves 20 to be doubled to 40.
    const float shrink = std::max(tallness - 3.5f * static_cast<float>(4 - goals), 0.0f);
    Sizing sizing;
    sizing.scale = 1.0f - 0.03f * shrink;
    sizing.spacing = 20.0f - 2.6f * shrink;
    if (goals == 2) sizing.spacing *= 2;
    return sizing;
}

void GoalContainerSize::Resize() {
    const auto object = gameObject();
    if (!object) return;
    if (!layout) layout = object->GetComponent<Engine::UI::HorizontalLayoutGroup>();
    int goals = 0;
    for (const auto& child : object->transform()->Children())
        if (child && child->activeSelf()) ++goals;
    const Sizing sizing = Measure(Engine::Screen::width(), Engine::Screen::height(), goals);
    object->transform()->SetLocalScale({sizing.scale, sizing.scale, 1});
    if (layout) layout->SetSpacing(sizing.spacing);
}

void GoalContainerSize::OnEnable() {
    Resize();
    // Guards against a second subscription, whose token would overwrite the first and leave that
    // one impossible to remove.
    if (listening) return;
    const std::weak_ptr<GoalContainerSize> self = std::static_pointer_cast<GoalContainerSize>(shared_from_this());
    resizeToken = Korvane::Core::App::onScreenResize().Add([self] {
        if (const auto bar = self.lock()) bar->Resize();
    });
    listening = true;
}

void GoalContainerSize::OnDisable() {
    if (!listening) return;
    Korvane::Core::App::onScreenResize().Remove(resizeToken);
    listening = false;
}
