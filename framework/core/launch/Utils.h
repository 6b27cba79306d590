#pragma once

#include "framework/core/types/TypeRegistry.h"

#include <memory>
#include <typeindex>
#include <vector>

namespace Korvane::Utilities {

/// The main-thread record and the type scans, which walk the type registry in registration order.
class Utils {
public:
    /// Records the calling thread as the main thread.
    static void SetMainThread();
    /// True on the recorded main thread; false before one is recorded.
    static bool IsMainThread();
    /// Every registered class, in discovery order.
    static std::vector<const TypeInfo*> GetAllTypes();
    /// The registered classes assignable to T, in discovery order; exclude leaves T itself out.
    template <class T> static std::vector<const TypeInfo*> FindInheritorTypes(bool exclude = true) {
        return TypeRegistry::Instance().FindInheritors<T>(exclude);
    }
    /// True for a concrete class: known, not abstract, not an interface.
    static bool IsInstanceReadyType(const TypeInfo* type) { return type && type->IsInstanceReady(); }
    /// A new instance of the class when it is a T, otherwise none.
    template <class T> static std::shared_ptr<T> Emit(const TypeInfo* type) {
        return type ? TypeRegistry::Instance().Create<T>(*type) : nullptr;
    }
};

} // namespace Korvane::Utilities
