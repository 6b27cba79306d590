/*
 * Ties a location's picture to the buttons standing on it. The edges are read from the body and
 * fall back to zero while there is none; entering a space wakes the picture's components, and a
 * kill takes the buttons along.
 */
#include "game/meta/map/LevelMapLocation.h"

#include "engine/scene/GameObject.h"
#include "game/meta/map/LevelButton.h"

namespace KMatchThree::Seasons {

std::shared_ptr<LevelMapLocationBody> LevelMapLocation::locationBody() const {
    return std::dynamic_pointer_cast<LevelMapLocationBody>(body);
}

float LevelMapLocation::TopEdge() const {
    const auto picture = locationBody();
    return picture ? picture->top : 0;
}

float LevelMapLocation::BottomEdge() const {
    const auto picture = locationBody();
    return picture ? picture->bottom : 0;
}

// VisibleEdges packs the lower edge in x and the upper one in y.
float LevelMapLocation::TopVisible() const {
    const auto picture = locationBody();
    return yPosition() + (picture ? picture->VisibleEdges().y : 0);
}

float LevelMapLocation::BottomVisible() const {
    const auto picture = locationBody();
    return yPosition() + (picture ? picture->VisibleEdges().x : 0);
}

void LevelMapLocation::OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) {
    SpacePhysicalItem::OnAddToSpace(target);
    const auto picture = locationBody();
    if (!picture) return;
    if (const auto object = picture->gameObject()) InitializeLocationComponents(*object, context());
}

// The list is moved out first, so the loop does not depend on the member while buttons die. They
// go before the base class finishes the location's own kill.
void LevelMapLocation::OnKill() {
    const auto made = std::move(buttons);
    buttons.clear();
    for (const auto& button : made)
        if (button) button->Kill();
    SpacePhysicalItem::OnKill();
}

} // namespace KMatchThree::Seasons
