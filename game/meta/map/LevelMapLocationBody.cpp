/*
 * Holds the measures of a location picture and the points where its level buttons go. Both are
 * read from text fields by SetFields; the map then takes the edges to stack and show pictures, and
 * the provider's points, in the order they were written, to place levels.
 */
#include "game/meta/map/LevelMapLocationBody.h"

#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <string_view>

namespace KMatchThree::Seasons {

// The interface is found by a cast on each component below the object, so a new kind of part only
// has to implement it to be woken here.
void InitializeLocationComponents(const Engine::GameObject& object,
                                  const std::shared_ptr<Korvane::ContentManager::LiveContext>& context) {
    for (const auto& component : object.GetComponentsInChildren<Engine::Component>(true))
        if (const auto part = std::dynamic_pointer_cast<ILevelMapLocationComponent>(component))
            part->Initialize(context);
}

std::shared_ptr<Core::LevelMapPointsProvider> LevelMapLocationBody::pointsProvider() const {
    // The cached pointer is weak, so the body does not keep the component alive; once it has
    // expired, the search runs again. A failed search is repeated at the next call.
    if (auto found = provider.lock()) return found;
    const auto object = gameObject();
    if (!object) return nullptr;
    auto found = object->GetComponentInChildren<Core::LevelMapPointsProvider>(true);
    provider = found;
    return found;
}

Engine::Vector2 LevelMapLocationBody::VisibleEdges() const {
    // Negative offsets count as zero: a top of 5 with an offset of -2 stays 5. BuildLocations
    // follows the same rule.
    return {bottom - std::max(visibilityOffsetBottom, 0.0f), top + std::max(visibilityOffsetTop, 0.0f)};
}

void LevelMapLocationBody::SetFields(const Engine::FieldValues& fields) {
    SpaceObject::SetFields(fields);
    top = fields.Float("top", top);
    bottom = fields.Float("bottom", bottom);
    visibilityOffsetTop = fields.Float("visibilityOffsetTop", visibilityOffsetTop);
    visibilityOffsetBottom = fields.Float("visibilityOffsetBottom", visibilityOffsetBottom);
}

} // namespace KMatchThree::Seasons

namespace KMatchThree::Core {

// An index past the end gives the zero vector, which can't be told from a real point at the
// origin.
Engine::Vector2 LevelMapPointsProvider::GetPoint(std::size_t index) const {
    return index < points.size() ? TransformPoint(points[index]) : Engine::Vector2{};
}

std::vector<Engine::Vector2> LevelMapPointsProvider::GetPoints() const {
    std::vector<Engine::Vector2> world;
    world.reserve(points.size());
    for (const Engine::Vector2 point : points) world.push_back(TransformPoint(point));
    return world;
}

// Without a transform, local and world coordinates are taken to be the same, here and in the
// inverse.
Engine::Vector2 LevelMapPointsProvider::TransformPoint(Engine::Vector2 local) const {
    const auto own = transform();
    if (!own) return local;
    const Engine::Vector3 world = own->TransformPoint({local.x, local.y, 0});
    return {world.x, world.y};
}

Engine::Vector2 LevelMapPointsProvider::InverseTransformPoint(Engine::Vector2 world) const {
    const auto own = transform();
    if (!own) return world;
    const Engine::Vector3 local = own->InverseTransformPoint({world.x, world.y, 0});
    return {local.x, local.y};
}

void LevelMapPointsProvider::SetFields(const Engine::FieldValues& fields) {
    BaseBehaviour::SetFields(fields);
    const std::string* text = fields.Find("points");
    // An absent entry keeps the present points, while an empty one clears them.
    if (!text) return;
    points.clear();
    std::string_view rest = *text;
    // Reads pairs such as "1:2,3.5:4" into (1, 2) and (3.5, 4). Each pass cuts one pair off the
    // front, and the last one leaves rest empty.
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        const std::string_view pair = rest.substr(0, comma);
        rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
        const std::size_t colon = pair.find(':');
        // A pair without a colon or with an unreadable number is dropped, so later points move up
        // by one index: "1:2,7,3:4" gives two points.
        if (colon == std::string_view::npos) continue;
        const auto x = Engine::FieldValues::ParseFloat(pair.substr(0, colon));
        const auto y = Engine::FieldValues::ParseFloat(pair.substr(colon + 1));
        if (x && y) points.push_back({*x, *y});
    }
}

} // namespace KMatchThree::Core
