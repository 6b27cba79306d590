#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/KeptPlacement.h"
#include "engine/scene/Transform.h"
#include "framework/core/input/ICastable.h"
#include "framework/core/types/KindCast.h"

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace Korvane::Controls {

/// The registry of one space's clickable objects: finds the nearest one that accepts a click at a
/// point, or the nearest of a class within a distance. Entries are held weakly.
class Clickables {
public:
    /// One registered object: held weakly, with its address for reading it in place while it lives.
    struct Entry {
        std::weak_ptr<ICastable> item;
        ICastable* at = nullptr;
    };
    /// Registered objects in order of registration.
    std::vector<Entry> all;
    /// The registry's coordinate system; none means world coordinates.
    std::weak_ptr<Engine::Transform> transform;
    /// Passed to every availability test and click.
    int controlMode = 0;

    /// Appends the item unless it is already registered.
    void Set(const std::shared_ptr<ICastable>& item);
    /// Removes the item; nothing when it is absent.
    void Remove(const std::shared_ptr<ICastable>& item);
    /// Removes the entry of each of the items, in one pass that keeps the order of the rest.
    void RemoveEach(std::vector<std::shared_ptr<ICastable>> items);
    /// Drops every entry whose object no longer exists.
    void Vacuum();
    /// Sets the coordinate system.
    void SetCoordinateSystem(const std::shared_ptr<Engine::Transform>& value) { transform = value; }
    /// A world point in the registry's coordinates.
    Engine::Vector2 GetPoint(Engine::Vector2 world) const;
    /// A point of the registry's coordinates in the world.
    Engine::Vector2 GetWorldPoint(Engine::Vector2 point) const;
    /// Clicks the nearest available clickable whose radius reaches the point; nothing without one.
    void Click(Engine::Vector2 world) const;
    /// The nearest available C within the threshold of the point, or none.
    template <class C> std::shared_ptr<C> Cast(Engine::Vector2 world, float threshold) const {
        const Engine::Vector2 point = GetPoint(world);
        std::shared_ptr<C> best;
        std::optional<float> bestDistance;
        // The finger asks every frame it moves: the entries are read in place without taking a share of
        // each (a live entry's address is its object), and only the few near the point are asked their
        // class and whether they take clicks.
        for (const Entry& entry : all) {
            if (entry.item.expired()) continue;
            const ICastable& item = *entry.at;
            if (!Within(item.position() - point, threshold)) continue;
            C* typed = KindCast<C>(entry.at);
            if (!typed || !Reaches(item, point, threshold)) continue;
            const float distance = Engine::Vector2::Distance(item.position(), point);
            if (!bestDistance || distance < *bestDistance) {
                best = std::shared_ptr<C>(entry.item.lock(), typed);
                bestDistance = distance;
            }
        }
        return best;
    }

private:
    /// The finger converts its point every frame it moves, while the board that holds the registry rarely
    /// moves.
    mutable Engine::KeptPlacement placing;

    bool Reaches(const ICastable& item, Engine::Vector2 point, float distance) const;
    static bool Within(Engine::Vector2 offset, float distance) {
        return std::abs(offset.x) <= distance && std::abs(offset.y) <= distance &&
               offset.sqrMagnitude() <= distance * distance;
    }
};

} // namespace Korvane::Controls
