#pragma once

namespace Korvane {

/// A poolable component: the reserve pool parks it when it is killed, and takes it back for reuse.
class IReserved {
public:
    virtual ~IReserved() = default;
    /// Resets the component for reuse; called when it enters the pool.
    virtual void Rollout() = 0;
};

} // namespace Korvane
