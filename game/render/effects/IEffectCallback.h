#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Korvane::Effects {

/// A record that spawning code hands to an effect; each behaviour reads the record types it knows.
class IEffectCallback {
public:
    virtual ~IEffectCallback() = default;
};

/// The records of one effect, in the order the spawning code gave them.
using EffectCallbacks = std::vector<std::shared_ptr<IEffectCallback>>;

/// The completion action of a flight or a line.
class CompleteCallback final : public IEffectCallback {
public:
    CompleteCallback() = default;
    /// A record of the action.
    explicit CompleteCallback(std::function<void()> action) : onComplete(std::move(action)) {}
    /// Called when the behaviour has finished its work; may be empty.
    std::function<void()> onComplete;
};

/// Lookups in a record list; a missing list counts as empty.
class EffectCallbacksExtensions {
public:
    /// The first record that is a T, or none.
    template <class T> static std::shared_ptr<T> First(const std::shared_ptr<const EffectCallbacks>& callbacks) {
        if (!callbacks) return nullptr;
        for (const auto& callback : *callbacks)
            if (auto typed = std::dynamic_pointer_cast<T>(callback)) return typed;
        return nullptr;
    }
    /// Every record that is a T, in order.
    template <class T>
    static std::vector<std::shared_ptr<T>> All(const std::shared_ptr<const EffectCallbacks>& callbacks) {
        std::vector<std::shared_ptr<T>> found;
        if (!callbacks) return found;
        for (const auto& callback : *callbacks)
            if (auto typed = std::dynamic_pointer_cast<T>(callback)) found.push_back(std::move(typed));
        return found;
    }
    /// True for a missing or empty list.
    static bool IsEmpty(const std::shared_ptr<const EffectCallbacks>& callbacks) {
        return !callbacks || callbacks->empty();
    }
};

} // namespace Korvane::Effects
