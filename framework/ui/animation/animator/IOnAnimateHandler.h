#pragma once

namespace Korvane {

/// A component on an animated object or below it that follows what the content animator wrote, such
/// as a procedural shape rebuilding from its animated size.
class IOnAnimateHandler {
public:
    virtual ~IOnAnimateHandler() = default;
    /// Called after each sampling of the animator above.
    virtual void OnAnimate() = 0;
};

} // namespace Korvane
