/*
 * Moves subscribed items by velocity times the owning space's delta, then copies the result onto
 * the transform of each body, once for 2D and once for 3D. Position flows from item to body; only
 * the 2D angle also flows back, after the engine has normalised it. Items whose body is missing or
 * dead are noted during the pass and erased after it, since erasing inside the range loop would
 * break the iteration.
 */
#include "framework/core/SpaceLinkerJob.h"

#include "framework/core/Space.h"
#include "framework/debug/DebugPanel.h"

#include <algorithm>

namespace Korvane::Spaces {
namespace {

template <class Item> bool Bodiless(const std::shared_ptr<Item>& item) { return !item->body || !item->body->IsAlive(); }

// With the space gone or without a time source the step is 0, so items keep their positions while
// their bodies are still synchronised.
float Step(const std::weak_ptr<Space>& owner) {
    const auto target = owner.lock();
    return target && target->time ? target->time->Delta : 0.0f;
}

} // namespace

void SpaceLinkerJob::ToWork() {
    const float delta = Step(owningSpace);
    bool removal = false;
    for (const auto& item : list) {
        if (Bodiless(item)) {
            removal = true;
            continue;
        }
        Isolated([&] {
            const Engine::Vector2 velocity = item->velocity();
            if (velocity != Engine::Vector2::zero()) item->position(item->position() + velocity * delta);
            // A position handler may have killed the item, and with it the body.
            if (Bodiless(item)) return;
            const auto transform = item->body->transform();
            const Engine::Vector2 at = item->position();
            transform->SetLocalPosition({at.x, at.y, 0});
            const float direction = item->direction();
            // An unchanged angle skips both the transform write and the write back to the item.
            if (transform->localEulerAngles().z != direction) {
                transform->SetLocalEulerAngles({0, 0, direction});
                // The engine's normalised angle: 370 reads back as 10.
                item->direction(transform->localEulerAngles().z);
            }
        });
    }
    // Bodiless items still count here, because the erase comes afterwards.
    DebugTools::DebugPanel::Log("SLJ Subscrivers", "Session", list.size());
    if (removal) std::erase_if(list, [](const auto& item) { return Bodiless(item); });
}

void SpaceLinker3DJob::ToWork() {
    const float delta = Step(owningSpace);
    bool removal = false;
    for (const auto& item : list) {
        if (Bodiless(item)) {
            removal = true;
            continue;
        }
        Isolated([&] {
            const Engine::Vector3 velocity = item->velocity();
            if (velocity != Engine::Vector3::zero()) item->position(item->position() + velocity * delta);
            // A body lost during this step leaves removal unset, so the item stays listed until
            // the next pass finds it.
            if (Bodiless(item)) return;
            const auto transform = item->body->transform();
            transform->SetLocalPosition(item->position());
            transform->SetLocalRotation(item->rotation());
        });
    }
    DebugTools::DebugPanel::Log("SL3DJ Subscrivers", "Session", list.size());
    if (removal) std::erase_if(list, [](const auto& item) { return Bodiless(item); });
}

} // namespace Korvane::Spaces
