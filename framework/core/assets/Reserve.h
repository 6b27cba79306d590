#pragma once

#include "framework/core/assets/IReserved.h"
#include "framework/core/behaviours/ContextedBehaviour.h"
#include "framework/core/contexts/LiveContext.h"
#include "framework/core/routines/Enumerator.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Transform;
} // namespace Engine

namespace Korvane {

/// The pool of reusable template instances: killed poolable components are reset, deactivated and
/// parked under the "Reserved" root, and the next emit of the same template takes them back.
class Reserve {
public:
    using Condition = std::function<bool(const std::shared_ptr<ContentManager::ContextedBehaviour>&)>;

    /// The pool root, made when missing; a new root drops the entries of the old one.
    static std::shared_ptr<Engine::Transform> Root();
    /// Parks an instance: resets it, deactivates it and moves it under the root. Only contexted
    /// behaviours can be parked; one already parked is left alone.
    static void Put(const std::shared_ptr<IReserved>& instance);
    /// Takes back the first parked L that meets the condition: active, unparented and, when a
    /// context is given, added to it with initialisation. None when there is no such instance.
    template <class L>
    static std::shared_ptr<L> Take(const Condition& condition,
                                   const std::shared_ptr<ContentManager::LiveContext>& context = {}) {
        return std::dynamic_pointer_cast<L>(TakeFirst(
            [&condition](const std::shared_ptr<ContentManager::ContextedBehaviour>& parked) {
                return std::dynamic_pointer_cast<L>(parked) && (!condition || condition(parked));
            },
            context));
    }
    /// Take of an instance whose object carries the name.
    template <class L>
    static std::shared_ptr<L> Take(const std::string& name,
                                   const std::shared_ptr<ContentManager::LiveContext>& context = {}) {
        return Take<L>(
            [&name](const std::shared_ptr<ContentManager::ContextedBehaviour>& parked) {
                return ObjectName(parked) == name;
            },
            context);
    }
    /// Take of an instance made from the same template as the reference.
    template <class L>
    static std::shared_ptr<L> Take(const std::shared_ptr<ContentManager::ContextedBehaviour>& reference,
                                   const std::shared_ptr<ContentManager::LiveContext>& context = {}) {
        return Take<L>(
            [&reference](const std::shared_ptr<ContentManager::ContextedBehaviour>& parked) {
                return reference && parked->original() == reference->original();
            },
            context);
    }
    /// Asks for at least count parked instances of a poolable template, made a little per frame.
    static void Prepare(const std::shared_ptr<ContentManager::ContextedBehaviour>& prototype, int count);
    /// The parked instances made from the template, in pool order.
    static std::vector<std::shared_ptr<ContentManager::ContextedBehaviour>>
    AllByReference(const std::shared_ptr<ContentManager::ContextedBehaviour>& prototype);
    /// Destroys the object of every parked instance and empties the pool.
    static void RemoveAll();
    /// Number of parked instances.
    static std::size_t Count();
    /// True while the fill routine runs.
    static bool IsPreparing();

private:
    static std::shared_ptr<ContentManager::ContextedBehaviour>
    TakeFirst(const Condition& condition, const std::shared_ptr<ContentManager::LiveContext>& context);
    static std::string ObjectName(const std::shared_ptr<ContentManager::ContextedBehaviour>& instance);
    static Enumerator PrepareLogic();
};

} // namespace Korvane
