/*
 * Sorts subscribers into seen and unseen by their distance from the camera and calls OnVisible or
 * OnInvisible on them. CatchInSpace finds the camera and hands it to SetCamera, IsSuitable admits
 * items that have a position, and ToWork rechecks them at a limited rate. visibleList is the
 * shared memory: it decides which hysteresis factor applies and whether a result is a change.
 * Until a camera is set, nobody is told anything.
 */
#include "framework/core/jobs/VisibilitySpecifiedJob.h"

#include "framework/core/contexts/LiveContext.h"
#include "framework/core/entities/GameEntity.h"
#include "framework/core/spaces/Space.h"
#include "framework/core/spaces/SpacePhysicalItem.h"
#include "framework/core/spaces/SpacePhysicalItem3D.h"
#include "framework/core/types/KindCast.h"

#include <algorithm>
#include <cmath>

namespace Korvane::Jobs {

std::optional<Engine::Vector2>
VisibilitySpecifiedJob::ItemPosition(const std::shared_ptr<IVisibilitySpecified>& item) const {
    // Flat and solid items are tried separately; a solid one is judged by x and y, and its depth
    // is ignored.
    if (const auto flat = KindPointerCast<Spaces::SpacePhysicalItem>(item)) return flat->position();
    if (const auto solid = KindPointerCast<Spaces::SpacePhysicalItem3D>(item)) {
        const Engine::Vector3 at = solid->position();
        return Engine::Vector2{at.x, at.y};
    }
    return std::nullopt;
}

bool VisibilitySpecifiedJob::IsCounted(const std::shared_ptr<IVisibilitySpecified>& item) const {
    return std::find(visibleList.begin(), visibleList.end(), item) != visibleList.end();
}

bool VisibilitySpecifiedJob::RealVisibility(const std::shared_ptr<IVisibilitySpecified>& item) {
    const auto at = ItemPosition(item);
    if (!at || !camera) return false;
    // With a view size of 10 and an item size of 2, an unseen item enters below 13.2 and a seen
    // one stays until 14.4.
    const float distance = (camSize + item->GetVisibleSize()) * (IsCounted(item) ? 1.2f : 1.1f);
    const Engine::Vector2 centre = camera->position();
    // Each axis is tested alone, so the area is a square around the camera, its border excluded.
    return std::fabs(at->x - centre.x) < distance && std::fabs(at->y - centre.y) < distance;
}

void VisibilitySpecifiedJob::SetVisibility(const std::shared_ptr<IVisibilitySpecified>& item, bool isVisible) {
    if (isVisible) {
        visibleList.push_back(item);
        item->OnVisible();
    } else {
        std::erase(visibleList, item);
        item->OnInvisible();
    }
}

void VisibilitySpecifiedJob::SetCamera(std::shared_ptr<IVisibilitySpecifiedCamera> value) {
    camera = std::move(value);
    if (!camera) return;
    // Iterates a copy, since OnVisible or OnInvisible may change the subscriptions.
    const auto current = list;
    for (const auto& item : current) Isolated([&] { SetVisibility(item, RealVisibility(item)); });
}

void VisibilitySpecifiedJob::CatchInSpace(const std::shared_ptr<Spaces::Space>& space) {
    owningSpace = space;
    const auto context = space ? space->GetContext() : nullptr;
    if (!context) return;
    // A weak reference, so the waiting catch does not keep the job alive.
    const std::weak_ptr<VisibilitySpecifiedJob> self = weak_from_this();
    context->Catch<IVisibilitySpecifiedCamera>([self](const std::shared_ptr<IVisibilitySpecifiedCamera>& found) {
        if (!std::dynamic_pointer_cast<GameEntity>(found)) return false;
        if (const auto job = self.lock()) job->SetCamera(found);
        return true;
    });
}

bool VisibilitySpecifiedJob::IsSuitable(const std::shared_ptr<ISubscriber>& subscriber) {
    const auto item = KindPointerCast<IVisibilitySpecified>(subscriber);
    if (!item || !ItemPosition(item)) return false;
    if (camera) SetVisibility(item, RealVisibility(item));
    return true;
}

void VisibilitySpecifiedJob::ToWork() {
    // The rate limiter is asked last, so passes without a camera or subscribers do not touch it.
    if (!camera || list.empty() || !access.GetAccess()) return;
    camSize = camera->viewSize();
    const auto current = list;
    for (const auto& item : current)
        Isolated([&] {
            const bool real = RealVisibility(item);
            // Only a change is passed on; otherwise visible items would be added and notified
            // again at every check.
            if (real != IsCounted(item)) SetVisibility(item, real);
        });
}

void VisibilitySpecifiedJob::OnUnsubscribe(const std::shared_ptr<IVisibilitySpecified>& subscriber) {
    // A leaving subscriber is forgotten without an OnInvisible call.
    std::erase(visibleList, subscriber);
}

} // namespace Korvane::Jobs
