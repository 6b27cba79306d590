#pragma once

#include "framework/core/jobs/JobInterfaces.h"
#include "framework/core/spaces/SpacePhysicalItem.h"

#include <cstdint>
#include <memory>

namespace Korvane::Spaces {

/// A 2D item that follows another item's position and velocity, updated after it in each pass.
class SpacePhysicalItemLinked : public SpacePhysicalItem, public Jobs::ISelfUpdate {
public:
    /// The item it follows, or none.
    std::shared_ptr<SpacePhysicalItem> link() const { return linked.lock(); }
    /// Sets the item it follows.
    void Link(const std::shared_ptr<SpacePhysicalItem>& item) { linked = item; }

    /// Copies the linked item's position and velocity, after making sure it was updated this pass.
    void UpdateFrame(Jobs::Updater& updater) override;

private:
    std::weak_ptr<SpacePhysicalItem> linked;
};

} // namespace Korvane::Spaces
