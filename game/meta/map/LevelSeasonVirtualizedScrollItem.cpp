/*
 * Fills one row of a season list from a level map: the world's name goes into the title label, and
 * the map's colours go into a scheme the item owns, which then repaints the item's tree. The
 * list's entries come from the map catalogue, wrapped in std::any as shared pointers. The label
 * and the picture are resolved from their paths at each request instead of being cached.
 */
#include "game/meta/map/LevelSeasonVirtualizedScrollItem.h"

#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/sprites/Image.h"
#include "engine/ui/text/Label.h"
#include "framework/ui/colors/UIColorScheme.h"
#include "framework/ui/colors/UIColorSchemeExtensions.h"
#include "game/meta/map/LevelMap.h"

namespace KMatchThree::Meta {

namespace {
// Gives null when the item has no object, the path leads nowhere or the object found lacks the
// part, so callers need a single check.
template <class Part> std::shared_ptr<Part> PartAt(const Engine::GameObject* from, const Engine::ObjectReference& at) {
    const auto object = from ? at.Resolve(*from) : nullptr;
    return object ? object->GetComponent<Part>() : nullptr;
}
} // namespace

LevelSeasonVirtualizedScrollItem::LevelSeasonVirtualizedScrollItem()
    : scheme(std::make_shared<Korvane::Colors::UIColorScheme>()) {}

// A null map leaves the row as it was. The same scheme object is refilled for each map, and it
// must be filled before the repaint that reads it.
void LevelSeasonVirtualizedScrollItem::UpdateInfo(const std::shared_ptr<Seasons::LevelMap>& map) {
    if (!map) return;
    if (const auto label = titleLabel()) label->SetText(map->worldName);
    map->FillColorScheme(*scheme);
    Korvane::Colors::UIColorSchemeExtensions::Repaint(gameObject(), scheme);
}

std::vector<std::any> LevelSeasonVirtualizedScrollItem::SourceProvider() {
    std::vector<std::any> maps;
    for (const auto& map : Seasons::LevelMap::storage().items()) maps.emplace_back(map);
    return maps;
}

std::shared_ptr<Engine::UI::Label> LevelSeasonVirtualizedScrollItem::titleLabel() const {
    return PartAt<Engine::UI::Label>(gameObject().get(), title);
}

std::shared_ptr<Engine::UI::Image> LevelSeasonVirtualizedScrollItem::previewImage() const {
    return PartAt<Engine::UI::Image>(gameObject().get(), preview);
}

void LevelSeasonVirtualizedScrollItem::SetFields(const Engine::FieldValues& fields) {
    VirtualizedScrollItemOf::SetFields(fields);
    if (const std::string* path = fields.Find("title")) title.SetPath(*path);
    if (const std::string* path = fields.Find("preview")) preview.SetPath(*path);
}

} // namespace KMatchThree::Meta
