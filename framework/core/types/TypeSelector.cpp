#include "framework/core/types/TypeSelector.h"

namespace Korvane {
namespace {

constexpr const char* unresolved = "<null>";

} // namespace

TypeSelector::TypeSelector(std::string className, std::string assemblyName)
    : storedClassName(std::move(className)), storedAssemblyName(std::move(assemblyName)) {}

std::string TypeSelector::GetTypeName() const {
    return storedAssemblyName.empty() ? storedClassName : storedClassName + ", " + storedAssemblyName;
}

const TypeInfo* TypeSelector::GetSelectedType() {
    if (!resolved && storedClassName != unresolved) {
        // The registry has no assemblies: the class's full dotted name alone identifies it.
        resolved = TypeRegistry::Instance().Find(storedClassName);
        if (!resolved) storedClassName = unresolved;
    }
    return resolved;
}

} // namespace Korvane
