#pragma once

#include <memory>

namespace Korvane::Utilities {

/// The base of a plain object with one instance, made through its parameterless constructor on first use.
template <class T> class SingletonObject {
public:
    virtual ~SingletonObject() = default;

    /// The instance, initialised whenever it is not yet.
    static const std::shared_ptr<T>& Instance() {
        static const std::shared_ptr<T> instance = std::make_shared<T>();
        SingletonObject& base = *instance;
        if (!base.isInitialized) base.Initialize();
        return instance;
    }

protected:
    /// Marks the instance initialised; subclasses call the base first.
    virtual void Initialize() { isInitialized = true; }

    bool isInitialized = false;
};

} // namespace Korvane::Utilities
