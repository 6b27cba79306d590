#pragma once

#include "framework/core/Job.h"
#include "framework/core/JobInterfaces.h"
#include "framework/core/SpacePhysicalItem.h"
#include "framework/core/SpacePhysicalItem3D.h"

#include <cstdint>
#include <memory>

namespace Korvane::Spaces {

/// Each enabled frame, after the other update jobs: moves every 2D item by its velocity times the
/// space's step and copies its position and direction onto its body. Items without a body are dropped.
class SpaceLinkerJob : public Jobs::Job<SpacePhysicalItem>, public Jobs::IUpdateJob, public ISpaceJob {
public:
    /// After the other update jobs of the space.
    std::int32_t GetPriority() const override { return -1000; }
    /// One pass over the subscribers.
    void Do() override { Jobs::Job<SpacePhysicalItem>::Do(); }
    /// The owning space.
    std::shared_ptr<Space> space() const override { return owningSpace.lock(); }
    /// Binds the job to its space.
    void SetSpace(std::weak_ptr<Space> value) override { owningSpace = std::move(value); }

protected:
    void ToWork() override;

private:
    std::weak_ptr<Space> owningSpace;
};

/// The same for 3D items: position by velocity, then position and rotation onto the body.
class SpaceLinker3DJob : public Jobs::Job<SpacePhysicalItem3D>, public Jobs::IUpdateJob, public ISpaceJob {
public:
    /// After the other update jobs of the space.
    std::int32_t GetPriority() const override { return -1000; }
    /// One pass over the subscribers.
    void Do() override { Jobs::Job<SpacePhysicalItem3D>::Do(); }
    /// The owning space.
    std::shared_ptr<Space> space() const override { return owningSpace.lock(); }
    /// Binds the job to its space.
    void SetSpace(std::weak_ptr<Space> value) override { owningSpace = std::move(value); }

protected:
    void ToWork() override;

private:
    std::weak_ptr<Space> owningSpace;
};

} // namespace Korvane::Spaces
