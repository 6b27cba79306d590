#pragma once

#include "engine/platform/Debug.h"
#include "engine/platform/MainThread.h"

#include <memory>
#include <string>

namespace Korvane::Utilities {

/// The base of a data asset with one instance, loaded on first use from the resource named after the
/// class's full name. T supplies `fullName` and `LoadResource()` (none when there is no resource).
template <class T> class SingletonScriptableObject {
public:
    virtual ~SingletonScriptableObject() = default;

    /// The instance: loaded on first use, or an empty one (with an error line) when the resource is
    /// missing; initialised when not yet initialised and the caller runs on the main thread.
    static std::shared_ptr<T> Instance() {
        std::shared_ptr<T>& instance = Slot();
        if (!instance) instance = T::LoadResource();
        if (!instance) {
            instance = std::make_shared<T>();
            Engine::Debug::LogError(std::string(T::fullName) +
                                    " resource is not found. The new empty temporary instance was created!");
        }
        SingletonScriptableObject& base = *instance;
        if (!base.initialized && Engine::MainThread::IsCurrent()) base.Initialize();
        return instance;
    }
    /// Replaces the instance (none: the resource is loaded again on next use), for a fresh process in tests.
    static void Reset(std::shared_ptr<T> instance = {}) { Slot() = std::move(instance); }

    /// Whether Initialize has run.
    bool isInitialized() const { return initialized; }

protected:
    /// Marks the instance initialised; subclasses call the base first.
    virtual void Initialize() { initialized = true; }

private:
    static std::shared_ptr<T>& Slot() {
        static std::shared_ptr<T> instance;
        return instance;
    }

    bool initialized = false;
};

} // namespace Korvane::Utilities
