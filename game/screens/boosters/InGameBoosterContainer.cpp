/*
 * Keeps a row of reusable booster icons and passes bar-wide commands on to them. SetFields loads
 * the offered IDs and the template name, SetList fills icons obtained from FreeIcon, and
 * ClearBooseter hides them so that a later SetList can take them again. An icon's own active flag
 * marks it as taken, so there is no separate free list to keep in step.
 */
#include "game/screens/boosters/InGameBoosterContainer.h"

#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "game/board/content/LevelContent.h"
#include "game/gameplay/boosters/FieldBooster.h"
#include "game/screens/boosters/InGameBoosterIcon.h"

namespace KMatchThree {

std::vector<std::shared_ptr<InGameBoosterContainer>> InGameBoosterContainer::All() {
    return Korvane::Behaviour::GetAllByID<InGameBoosterContainer>(Core::BoosterScreens::boosterContainerID);
}

std::shared_ptr<InGameBoosterIcon> InGameBoosterContainer::FreeIcon() {
    // An icon faded out by SetUseBooster or SetHighlight is still active, so it does not count as
    // free here.
    for (const auto& icon : items)
        if (icon && icon->gameObject() && !icon->gameObject()->activeSelf()) return icon;
    const auto object = gameObject();
    const auto made = object ? Engine::Templates::Instantiate(templateName, object->transform()) : nullptr;
    auto icon = made ? made->GetComponent<InGameBoosterIcon>() : nullptr;
    if (!icon) return nullptr;
    Korvane::Behaviour::Register(icon);
    items.push_back(icon);
    return icon;
}

// Adds to the icons already active, so ClearBooseter has to come first when a list is to be
// replaced. With A, B, C on an empty bar, the first icon made shows C and the last shows A.
// SetInfo activates its icon, which makes the next FreeIcon call move on to another.
void InGameBoosterContainer::SetList(const std::vector<std::shared_ptr<Core::FieldBooster>>& boosters) {
    for (auto booster = boosters.rbegin(); booster != boosters.rend(); ++booster)
        if (const auto icon = FreeIcon()) icon->SetInfo(*booster);
}

void InGameBoosterContainer::ClearBooseter() {
    for (const auto& icon : items)
        if (icon && icon->gameObject()) icon->gameObject()->SetActive(false);
}

void InGameBoosterContainer::SetUseBooster(const std::string& boosterID) {
    for (const auto& icon : items) icon->SetUseBooster(boosterID);
}

void InGameBoosterContainer::SetHighlight(const std::string& boosterID) {
    for (const auto& icon : items) icon->SetHighlight(boosterID);
}

bool InGameBoosterContainer::IsFieldBooster(const std::string& boosterID) const {
    // Searches the whole catalogue, not this bar's boosterIDs; the cast keeps an item of another
    // type with the same ID from matching.
    for (const auto& item : Core::LevelContent::storage().items())
        if (std::dynamic_pointer_cast<Core::FieldBooster>(item) && item->ID() == boosterID) return true;
    return false;
}

std::shared_ptr<Engine::Transform> InGameBoosterContainer::GetBoosterTransform(const std::string& boosterID) const {
    for (const auto& icon : items)
        if (auto found = icon->GetTransform(boosterID)) return found;
    return nullptr;
}

void InGameBoosterContainer::ClearToastMsg() {
    for (const auto& icon : items) icon->ClearToastMsg();
}

void InGameBoosterContainer::LightOn(bool on) {
    for (const auto& icon : items) icon->LightOn(on);
}

void InGameBoosterContainer::Refresh() {
    for (const auto& icon : items) icon->UpdateCount();
}

void InGameBoosterContainer::SetFields(const Engine::FieldValues& fields) {
    Behaviour::SetFields(fields);
    if (const auto* ids = fields.Find("boosterIDs")) {
        boosterIDs.clear();
        std::string current;
        // The added comma flushes the last ID. Spaces are dropped, so "a, b" gives "a" and "b";
        // doubled commas add nothing, and an empty value leaves the list empty.
        for (const char letter : *ids + ",") {
            if (letter != ',') {
                if (letter != ' ') current += letter;
                continue;
            }
            if (!current.empty()) boosterIDs.push_back(current);
            current.clear();
        }
    }
    if (const auto* name = fields.Find("template")) templateName = *name;
}

} // namespace KMatchThree
