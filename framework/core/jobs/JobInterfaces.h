#pragma once

#include "engine/math/Vector.h"

#include <cstdint>
#include <memory>

namespace Korvane::ContentManager {
class LiveContext;
}
namespace Korvane::Spaces {
class Space;
}

namespace Korvane::Jobs {

/// Anything that can subscribe to a job; the job's interface decides whether it serves it.
class ISubscriber {
public:
    virtual ~ISubscriber() = default;
};

/// A per-frame worker serving a list of subscribers.
class IJob {
public:
    virtual ~IJob() = default;
    /// The live context of the owner.
    virtual std::shared_ptr<ContentManager::LiveContext> context() const = 0;
    virtual void SetContext(std::weak_ptr<ContentManager::LiveContext> value) = 0;
    /// Adds a subscriber now, or after the running pass.
    virtual void Subscribe(const std::shared_ptr<ISubscriber>& subscriber) = 0;
    /// Removes a subscriber now, or after the running pass.
    virtual void Unsubscribe(const std::shared_ptr<ISubscriber>& subscriber) = 0;
    /// Higher priorities are stepped first.
    virtual std::int32_t GetPriority() const = 0;
    /// Whether the job serves the object.
    virtual bool IsSuitable(const std::shared_ptr<ISubscriber>& subscriber) = 0;
    /// Whether the job may ever hold an object of the subscriber's class: false means that neither
    /// IsSuitable, Subscribe nor Unsubscribe does anything for any object of that class. The answer
    /// depends on the class alone, so a space asks it once per class.
    virtual bool ServesKind(const ISubscriber& /*subscriber*/) const { return true; }
};

/// A job stepped once per frame.
class IUpdateJob {
public:
    virtual ~IUpdateJob() = default;
    /// The per-frame entry.
    virtual void Do() = 0;
};

/// A job that a space catches when it registers its jobs.
class ICatchJob : public virtual IJob {
public:
    /// Called once, when the owning space registers its jobs.
    virtual void CatchInSpace(const std::shared_ptr<Spaces::Space>& space) = 0;
};

/// Implemented by subscribers that may refuse a job.
class IJobFiltered : public virtual ISubscriber {
public:
    /// False keeps the subscriber out of that job.
    virtual bool IsSuitableForJob(const IJob& job) = 0;
};

/// What the self-update job hands to each subscriber.
struct Updater {
    /// Set by a subscriber to have the whole pass run again in the same frame.
    bool repeate = false;
    /// The pass's number.
    std::int32_t frameID = 0;
};

/// The stamp and readiness the self-update job reads on a subscriber. Entities and behaviours carry
/// them as a virtual base, so a subclass that declares ISelfUpdate only writes UpdateFrame.
class IUpdateStamp : public virtual ISubscriber {
public:
    /// The pass in which it was last updated.
    virtual std::int32_t updateID() const = 0;
    virtual void SetUpdateID(std::int32_t value) = 0;
    /// Only ready subscribers are updated.
    virtual bool readyForUpdate() const = 0;
    virtual void SetReadyForUpdate(bool value) = 0;
    /// Forgets the last update.
    virtual void MakeUnupdated() = 0;
};

/// A subscriber of the self-update job.
class ISelfUpdate : public virtual IUpdateStamp {
public:
    /// One update.
    virtual void UpdateFrame(Updater& updater) = 0;
};

/// A subscriber called around each manual 2D physics step.
class IPhysic2DSimulated : public virtual ISubscriber {
public:
    /// Before the step, with its length.
    virtual void BeforeSimulatePhysic2D(float deltaTime) = 0;
    /// After the step.
    virtual void AfterSimulatePhysic2D() = 0;
};

/// A subscriber called around each manual 3D physics step.
class IPhysic3DSimulated : public virtual ISubscriber {
public:
    /// Before the step, with its length.
    virtual void BeforeSimulatePhysic3D(float deltaTime) = 0;
    /// After the step.
    virtual void AfterSimulatePhysic3D() = 0;
};

/// A subscriber told when it comes into and leaves the camera's view.
class IVisibilitySpecified : public virtual ISubscriber {
public:
    /// Whether the item is shown now.
    virtual bool isVisible() const = 0;
    /// The item came into view.
    virtual void OnVisible() = 0;
    /// The item left the view.
    virtual void OnInvisible() = 0;
    /// The item's visible half-extent in space units.
    virtual float GetVisibleSize() const = 0;
};

/// The camera that the visibility job measures against.
class IVisibilitySpecifiedCamera {
public:
    virtual ~IVisibilitySpecifiedCamera() = default;
    /// The camera's logical position.
    virtual Engine::Vector2 position() const = 0;
    /// The camera's view size in space units.
    virtual float viewSize() const = 0;
};

} // namespace Korvane::Jobs

namespace Korvane::Spaces {

/// A job owned by a space.
class ISpaceJob {
public:
    virtual ~ISpaceJob() = default;
    /// The space that owns the job.
    virtual std::shared_ptr<Space> space() const = 0;
    virtual void SetSpace(std::weak_ptr<Space> value) = 0;
};

} // namespace Korvane::Spaces
