#pragma once

#include "framework/core/jobs/Job.h"

#include "framework/core/guards/DelayedAccess.h"

#include <optional>

namespace Korvane::Jobs {

/// Tells its subscribers when they come into and leave the camera's view, at most 15 times a
/// second, with hysteresis: an item becomes visible inside 1.1 times its reach and stays visible
/// until it leaves 1.2 times its reach (reach: the camera's view size plus the item's visible size).
class VisibilitySpecifiedJob : public Job<IVisibilitySpecified>,
                               public IUpdateJob,
                               public ICatchJob,
                               public Spaces::ISpaceJob,
                               public std::enable_shared_from_this<VisibilitySpecifiedJob> {
public:
    void Do() override { Job<IVisibilitySpecified>::Do(); }
    std::shared_ptr<Spaces::Space> space() const override { return owningSpace.lock(); }
    void SetSpace(std::weak_ptr<Spaces::Space> value) override { owningSpace = std::move(value); }
    /// Remembers the space and waits, through its live context, for the first game entity that is a
    /// visibility camera; that one becomes the camera (SetCamera).
    void CatchInSpace(const std::shared_ptr<Spaces::Space>& space) override;
    /// Takes the camera and gives every current subscriber its real visibility at once.
    void SetCamera(std::shared_ptr<IVisibilitySpecifiedCamera> value);
    /// True only for visible-specified items with a logical position; gives them their real
    /// visibility at once when the camera is known.
    bool IsSuitable(const std::shared_ptr<ISubscriber>& subscriber) override;
    /// The subscribers counted as visible now.
    const std::vector<std::shared_ptr<IVisibilitySpecified>>& visible() const { return visibleList; }

protected:
    void ToWork() override;
    void OnUnsubscribe(const std::shared_ptr<IVisibilitySpecified>& subscriber) override;
    /// The item's logical position, or none when it is not a space physical item.
    virtual std::optional<Engine::Vector2> ItemPosition(const std::shared_ptr<IVisibilitySpecified>& item) const;

private:
    bool IsCounted(const std::shared_ptr<IVisibilitySpecified>& item) const;
    bool RealVisibility(const std::shared_ptr<IVisibilitySpecified>& item);
    void SetVisibility(const std::shared_ptr<IVisibilitySpecified>& item, bool isVisible);

    std::weak_ptr<Spaces::Space> owningSpace;
    std::vector<std::shared_ptr<IVisibilitySpecified>> visibleList;
    std::shared_ptr<IVisibilitySpecifiedCamera> camera;
    float camSize = 0;
    Utilities::DelayedAccess access{1.0f / 15.0f, Utilities::DelayedAccess::AccessMoment::Delayed};
};

} // namespace Korvane::Jobs
