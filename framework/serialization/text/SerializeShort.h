#pragma once

#include "framework/core/types/TypeRegistry.h"

#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

namespace Korvane::Serialization {

/// Marks a class as also found, when reading, by its own name alone (no namespace, no enclosing
/// class). One mark per class; marking again replaces the earlier mark. The writer always writes
/// the full name.
class SerializeShort {
public:
    /// Marks T.
    template <class T> static void Mark() { Add(std::type_index(typeid(T)), std::nullopt); }
    /// The alias the class is also found by, or none when it bears no mark.
    static std::optional<std::string> AliasOf(const TypeInfo& type);
    /// The class's own name: its full name without namespace, enclosing classes and type arguments.
    static std::string OwnName(std::string_view fullName);
    /// Forgets every mark (a fresh process, for tests).
    static void Clear();

protected:
    static void Add(std::type_index type, std::optional<std::string> key);
};

/// Marks a class as also found, when reading, by the given alias instead of its own name.
class SerializeAs : public SerializeShort {
public:
    /// Marks T with the alias; an empty alias is an error "key".
    template <class T> static void Mark(std::string key) {
        Add(std::type_index(typeid(T)), CheckedKey(std::move(key)));
    }

private:
    static std::string CheckedKey(std::string key);
};

} // namespace Korvane::Serialization
