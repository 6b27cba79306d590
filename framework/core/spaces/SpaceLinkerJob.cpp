#include "framework/core/spaces/SpaceLinkerJob.h"

#include "framework/core/spaces/Space.h"
#include "framework/debug/panel/DebugPanel.h"

#include <algorithm>

namespace Korvane::Spaces {
namespace {

template <class Item> bool Bodiless(const std::shared_ptr<Item>& item) { return !item->body || !item->body->IsAlive(); }

float Step(const std::weak_ptr<Space>& owner) {
    const auto target = owner.lock();
    return target && target->time ? target->time->Delta : 0.0f;
}

} // namespace

template <class Self, class Item>
bool SpaceLinker<Self, Item>::IsSuitable(const std::shared_ptr<Jobs::ISubscriber>& subscriber) {
    const auto* item = KindCast<Item>(subscriber.get());
    return item && item->body && item->body->IsAlive();
}

template <class Self, class Item> void SpaceLinker<Self, Item>::ToWork() {
    // Bodiless items leave the list, and a board in the fast simulation makes no bodies: most frames of
    // such a run have nothing listed, and the space's step is not looked up for them.
    if (this->list.empty()) {
        if (DebugTools::DebugPanel::IsActive())
            DebugTools::DebugPanel::Log(Self::panelKey, "Session", this->list.size());
        return;
    }
    const float delta = Step(owningSpace);
    bool removal = false;
    for (const auto& item : this->list) {
        if (Bodiless(item)) {
            removal = true;
            continue;
        }
        this->Isolated([&] {
            const auto velocity = item->velocity();
            if (velocity != decltype(velocity)::zero()) item->position(item->position() + velocity * delta);
            // A position handler may have killed the item, and with it the body.
            if (Bodiless(item)) return;
            Self::CopyOntoBody(*item);
        });
    }
    // The count is for a person looking at the panel; formatting it every frame costs a headless run
    // more than the move itself.
    if (DebugTools::DebugPanel::IsActive()) DebugTools::DebugPanel::Log(Self::panelKey, "Session", this->list.size());
    if (removal) std::erase_if(this->list, [](const auto& item) { return Bodiless(item); });
}

template class SpaceLinker<SpaceLinkerJob, SpacePhysicalItem>;
template class SpaceLinker<SpaceLinker3DJob, SpacePhysicalItem3D>;

void SpaceLinkerJob::CopyOntoBody(SpacePhysicalItem& item) {
    const auto transform = item.body->transform();
    const Engine::Vector2 at = item.position();
    transform->SetLocalPosition({at.x, at.y, 0});
    const float direction = item.direction();
    if (transform->localEulerAngles().z != direction) {
        transform->SetLocalEulerAngles({0, 0, direction});
        // The engine's normalised angle: 370 reads back as 10.
        item.direction(transform->localEulerAngles().z);
    }
}

void SpaceLinker3DJob::CopyOntoBody(SpacePhysicalItem3D& item) {
    const auto transform = item.body->transform();
    transform->SetLocalPosition(item.position());
    transform->SetLocalRotation(item.rotation());
}

} // namespace Korvane::Spaces
