#pragma once

#include <memory>

namespace Korvane::ContentManager {

class LiveContext;

/// An object that lives in a live context: entities, behaviours and pooled template instances.
class ILiveContexted {
public:
    virtual ~ILiveContexted() = default;

    /// The context the item was registered in, or none once that context is gone.
    virtual std::shared_ptr<LiveContext> context() const = 0;
    /// Sets the back reference to the context (held weakly, so an item never keeps its context alive).
    virtual void context(const std::shared_ptr<LiveContext>& value) = 0;
    /// Runs when the context adds the item with initialisation.
    virtual void Initialize() = 0;
    /// Ends the item's life; repeating it has no effect.
    virtual void Kill() = 0;
    /// True when the other item stands for the same content (a query's prototype filter).
    virtual bool EqualContent(const std::shared_ptr<ILiveContexted>& other) const = 0;
};

/// An owner of a live context (a space, or a game object that owns one).
class ILiveContextHolder {
public:
    virtual ~ILiveContextHolder() = default;

    /// The owned context.
    virtual std::shared_ptr<LiveContext> GetContext() = 0;
};

} // namespace Korvane::ContentManager
