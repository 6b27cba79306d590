#pragma once

#include "framework/core/types/TypeRegistry.h"

#include <memory>
#include <string>

namespace Korvane {

/// A class chosen by name on an authored object, resolved through the type registry once and cached.
class TypeSelector {
public:
    TypeSelector() = default;
    /// A selector of that class (and optional assembly label).
    explicit TypeSelector(std::string className, std::string assemblyName = {});

    /// The class name, followed by ", " and the assembly label when there is one.
    std::string GetTypeName() const;
    /// The selected class, or none; a name that does not resolve is marked "<null>" and not tried again.
    const TypeInfo* GetSelectedType();
    /// A new instance of the selected class when it is a T, otherwise none.
    template <class T> std::shared_ptr<T> Emit() {
        const TypeInfo* type = GetSelectedType();
        return type ? TypeRegistry::Instance().Create<T>(*type) : nullptr;
    }
    /// The stored class name ("<null>" once resolution failed).
    const std::string& className() const { return storedClassName; }
    /// The stored assembly label.
    const std::string& assemblyName() const { return storedAssemblyName; }
    /// The text form: GetTypeName.
    std::string ToString() const { return GetTypeName(); }

private:
    std::string storedClassName;
    std::string storedAssemblyName;
    const TypeInfo* resolved = nullptr;
};

} // namespace Korvane
