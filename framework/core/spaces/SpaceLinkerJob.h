#pragma once

#include "framework/core/jobs/Job.h"
#include "framework/core/jobs/JobInterfaces.h"
#include "framework/core/spaces/SpacePhysicalItem.h"
#include "framework/core/spaces/SpacePhysicalItem3D.h"

#include <cstdint>
#include <memory>

namespace Korvane::Spaces {

/// What the 2D and 3D linker jobs share: each enabled frame, after the other update jobs, move every
/// item by its velocity times the space's step, then let Self copy it onto its body (`CopyOntoBody`).
/// Items without a body are not listed, and items whose body died are dropped.
template <class Self, class Item>
class SpaceLinker : public Jobs::Job<Item>, public Jobs::IUpdateJob, public ISpaceJob {
public:
    /// After the other update jobs of the space.
    std::int32_t GetPriority() const override { return -1000; }
    /// One pass over the subscribers.
    void Do() override { Jobs::Job<Item>::Do(); }
    /// Only an item with a live body: a body is emitted only as the item joins its space, so one without would
    /// be dropped by the next pass unmoved. The board in the fast simulation makes no bodies at all.
    bool IsSuitable(const std::shared_ptr<Jobs::ISubscriber>& subscriber) override;
    /// The owning space.
    std::shared_ptr<Space> space() const override { return owningSpace.lock(); }
    /// Binds the job to its space.
    void SetSpace(std::weak_ptr<Space> value) override { owningSpace = std::move(value); }

protected:
    void ToWork() override;

private:
    std::weak_ptr<Space> owningSpace;
};

/// Each enabled frame, after the other update jobs: moves every 2D item by its velocity times the
/// space's step and copies its position and direction onto its body. Items without a body are left out.
class SpaceLinkerJob : public SpaceLinker<SpaceLinkerJob, SpacePhysicalItem> {
public:
    /// The debug panel's key for the subscriber count.
    static constexpr const char* panelKey = "SLJ Subscrivers";
    /// Copies the item's position and direction onto its live body.
    static void CopyOntoBody(SpacePhysicalItem& item);
};

/// The same for 3D items: position by velocity, then position and rotation onto the body.
class SpaceLinker3DJob : public SpaceLinker<SpaceLinker3DJob, SpacePhysicalItem3D> {
public:
    /// The debug panel's key for the subscriber count.
    static constexpr const char* panelKey = "SL3DJ Subscrivers";
    /// Copies the item's position and rotation onto its live body.
    static void CopyOntoBody(SpacePhysicalItem3D& item);
};

extern template class SpaceLinker<SpaceLinkerJob, SpacePhysicalItem>;
extern template class SpaceLinker<SpaceLinker3DJob, SpacePhysicalItem3D>;

} // namespace Korvane::Spaces
