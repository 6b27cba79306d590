#include "framework/core/input/Clickables.h"
#include "framework/core/extensions/SameOwner.h"
#include "framework/core/types/KindCast.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace Korvane::Controls {
namespace {

Engine::Matrix4x4 MatrixToWorld(const Engine::Transform& system) { return system.localToWorldMatrix(); }

// Whether the entry holds the live item: they share its owner. A weak entry keeps its owner's record, so a dead
// entry never meets a new object in it; and no lock is taken, since a board registers and removes every slot.
bool Same(const Clickables::Entry& entry, const std::shared_ptr<ICastable>& item) {
    return Extensions::SameOwner(entry.item, item);
}

} // namespace

void Clickables::Set(const std::shared_ptr<ICastable>& item) {
    if (!item) return;
    if (std::any_of(all.begin(), all.end(), [&](const Entry& entry) { return Same(entry, item); })) return;
    all.push_back({item, item.get()});
}

void Clickables::Remove(const std::shared_ptr<ICastable>& item) {
    if (!item) return;
    const auto found = std::find_if(all.begin(), all.end(), [&](const Entry& entry) { return Same(entry, item); });
    if (found != all.end()) all.erase(found);
}

void Clickables::RemoveEach(std::vector<std::shared_ptr<ICastable>> items) {
    // A leaving board takes all its slots away at once: removed one by one from the front, each would move every
    // entry after it.
    std::erase(items, nullptr);
    if (items.empty()) return;
    const std::owner_less<> order;
    std::sort(items.begin(), items.end(), order);
    std::erase_if(all, [&](const Entry& entry) {
        const auto found = std::lower_bound(items.begin(), items.end(), entry.item, order);
        return found != items.end() && Extensions::SameOwner(entry.item, *found);
    });
}

void Clickables::Vacuum() {
    std::erase_if(all, [](const Entry& entry) { return entry.item.expired(); });
}

Engine::Vector2 Clickables::GetPoint(Engine::Vector2 world) const {
    const auto system = transform.lock();
    if (!system) return world;
    const Engine::Vector3 local = placing.Of(*system, MatrixToWorld).toLocal.MultiplyPoint({world.x, world.y, 0});
    return {local.x, local.y};
}

Engine::Vector2 Clickables::GetWorldPoint(Engine::Vector2 point) const {
    const auto system = transform.lock();
    if (!system) return point;
    const Engine::Vector3 world = placing.Of(*system, MatrixToWorld).toWorld.MultiplyPoint({point.x, point.y, 0});
    return {world.x, world.y};
}

void Clickables::Click(Engine::Vector2 world) const {
    const Engine::Vector2 point = GetPoint(world);
    std::shared_ptr<IClickable> best;
    std::optional<float> bestDistance;
    // A tap reads every entry: they are read in place, and only a clickable is held (its tests are foreign
    // code) and asked its radius. The walk goes by index and reads the size again, since such a test may
    // change the registry.
    for (std::size_t index = 0; index < all.size(); ++index) {
        const Entry& entry = all[index];
        if (entry.item.expired()) continue;
        IClickable* const kind = KindCast<IClickable>(entry.at);
        if (!kind) continue;
        auto clickable = std::shared_ptr<IClickable>(entry.item.lock(), kind);
        if (!Reaches(*clickable, point, clickable->clickableRadius())) continue;
        const float distance = Engine::Vector2::Distance(clickable->position(), point);
        // Strictly nearer only, so the earlier registered one wins a tie.
        if (!bestDistance || distance < *bestDistance) {
            best = std::move(clickable);
            bestDistance = distance;
        }
    }
    if (best) best->OnClick(controlMode);
}

bool Clickables::Reaches(const ICastable& item, Engine::Vector2 point, float distance) const {
    if (!item.IsAvaliableForClick(controlMode)) return false;
    return Within(item.position() - point, distance);
}

} // namespace Korvane::Controls
