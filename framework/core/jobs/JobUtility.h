#pragma once

#include "framework/core/jobs/JobInterfaces.h"
#include "framework/core/types/TypeRegistry.h"

#include <memory>
#include <typeindex>
#include <vector>

namespace Korvane::Jobs {

/// Finds the registered job classes and makes instances of them (how a space builds its jobs).
class JobUtility {
public:
    /// Every registered class that is a job (the job interface itself left out), in registration order.
    static std::vector<const TypeInfo*> AllJobs();
    /// Those of the types that are a T.
    template <class T> static std::vector<const TypeInfo*> Inheritors(const std::vector<const TypeInfo*>& types) {
        std::vector<const TypeInfo*> found;
        for (const TypeInfo* type : types)
            if (TypeRegistry::Instance().IsAssignable(*type, std::type_index(typeid(T)))) found.push_back(type);
        return found;
    }
    /// One new instance of each type that can be made, through its parameterless constructor.
    template <class T> static std::vector<std::shared_ptr<T>> Emit(const std::vector<const TypeInfo*>& types) {
        std::vector<std::shared_ptr<T>> made;
        for (const TypeInfo* type : types)
            if (auto instance = TypeRegistry::Instance().Create<T>(*type)) made.push_back(std::move(instance));
        return made;
    }
    /// Registers the framework's job classes and interfaces with the type registry.
    static void RegisterJobTypes();
};

} // namespace Korvane::Jobs
