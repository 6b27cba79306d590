#pragma once

#include "framework/core/jobs/Job.h"

#include <cstdint>
#include <limits>

namespace Korvane::Jobs {

/// Updates every ready subscriber once per pass, and runs the pass again in the same frame while a
/// subscriber asks for it through the updater's repeate flag.
class SelfUpdateJob : public Job<ISelfUpdate>, public IUpdateJob, public Spaces::ISpaceJob {
public:
    std::int32_t GetPriority() const override { return -1; }
    void Do() override;
    std::shared_ptr<Spaces::Space> space() const override { return owningSpace.lock(); }
    void SetSpace(std::weak_ptr<Spaces::Space> value) override { owningSpace = std::move(value); }
    /// The number of the last pass (the lowest 32-bit value before the first).
    std::int32_t frameID() const { return passNumber; }

protected:
    void ToWork() override;

private:
    Updater updater;
    std::weak_ptr<Spaces::Space> owningSpace;
    std::int32_t passNumber = std::numeric_limits<std::int32_t>::min();
};

} // namespace Korvane::Jobs
