#pragma once

#include "framework/core/types/TypeRegistry.h"

#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Korvane::Serialization {

/// Class names in text: a registered class is written by its full dotted name; a concrete generic
/// class is registered under its namespace, name, and its type arguments' names joined by a comma
/// in angle brackets ("Korvane.Serialization.Storage<KMatchThree.Core.LevelContent>").
class TypeNamePacker {
public:
    /// The name text of a class; an error for a class that is not registered.
    static std::string PackType(std::type_index type);
    /// The class a name text names, or none; a generic name whose base or arguments do not resolve,
    /// or that nests generic arguments more than 16 levels deep, is an error.
    static const TypeInfo* UnpackType(std::string_view text);
    /// The class registered under exactly this full name, or none.
    static const TypeInfo* FindType(std::string_view text);
    /// The argument names of a generic name's argument list.
    static std::vector<std::string> ParseArgumentNames(std::string_view text);

private:
    static const TypeInfo* UnpackBounded(std::string_view text);
};

} // namespace Korvane::Serialization
