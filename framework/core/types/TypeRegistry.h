#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Korvane {

/// What the registry knows of one class: its full dotted name ("KMatchThree.Core.Chip"), its direct
/// bases (base class first, then interfaces), and a parameterless factory when it is concrete.
struct TypeInfo {
    /// A direct base together with the pointer conversion to it.
    struct Base {
        std::type_index type;
        std::function<std::shared_ptr<void>(const std::shared_ptr<void>&)> upcast;
    };

    std::string fullName;
    std::type_index type;
    std::vector<Base> bases;
    std::function<std::shared_ptr<void>()> factory;
    std::size_t order = 0;

    /// The last part of the dotted name ("Chip").
    std::string_view Name() const;
    /// The part before the last dot ("KMatchThree.Core"); empty for the global namespace.
    std::string_view Namespace() const;
    /// True when the class has a factory (not abstract, not an interface).
    bool IsInstanceReady() const { return static_cast<bool>(factory); }
};

/// The registry of classes that are created from text or found by scanning. Registration is
/// explicit and its order is the discovery order, the same on every run.
class TypeRegistry {
public:
    /// The process-wide registry.
    static TypeRegistry& Instance();

    /// Registers T under a full dotted name with its direct C++ bases. T gets a factory when it is
    /// concrete and default-constructible. Registering a name again replaces the earlier entry's
    /// name binding (the later registration wins) but keeps the discovery order of the first.
    template <class T, class... Bases> const TypeInfo& Register(std::string fullName) {
        std::vector<TypeInfo::Base> bases;
        (bases.push_back(TypeInfo::Base{std::type_index(typeid(Bases)),
                                        [](const std::shared_ptr<void>& object) -> std::shared_ptr<void> {
                                            return std::static_pointer_cast<Bases>(std::static_pointer_cast<T>(object));
                                        }}),
         ...);
        std::function<std::shared_ptr<void>()> factory;
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
            factory = [] { return std::shared_ptr<void>(std::make_shared<T>()); };
        return Add(TypeInfo{std::move(fullName), std::type_index(typeid(T)), std::move(bases), std::move(factory)});
    }

    /// The class registered under a full dotted name, or none.
    const TypeInfo* Find(std::string_view fullName) const;
    /// The class registered for a C++ type, or none.
    const TypeInfo* Find(std::type_index type) const;
    /// The class registered for T, or none.
    template <class T> const TypeInfo* Find() const { return Find(std::type_index(typeid(T))); }
    /// Every class, in registration order.
    std::vector<const TypeInfo*> All() const;
    /// True when the class is the type or derives from it through registered bases.
    bool IsAssignable(const TypeInfo& type, std::type_index target) const;
    /// Every class assignable to the target, in registration order; excludeSelf leaves the target out.
    std::vector<const TypeInfo*> FindInheritors(std::type_index target, bool excludeSelf = true) const;
    template <class T> std::vector<const TypeInfo*> FindInheritors(bool excludeSelf = true) const {
        return FindInheritors(std::type_index(typeid(T)), excludeSelf);
    }

    /// Creates the named class as a T; none when the name is unknown, the class is not a T, or it
    /// has no factory. The class is checked before anything is constructed.
    template <class T> std::shared_ptr<T> Create(std::string_view fullName) const {
        const TypeInfo* info = Find(fullName);
        return info ? Create<T>(*info) : nullptr;
    }
    /// Creates the class as a T; none when it is not a T or has no factory.
    template <class T> std::shared_ptr<T> Create(const TypeInfo& info) const {
        if (!info.factory || !IsAssignable(info, std::type_index(typeid(T)))) return nullptr;
        return std::static_pointer_cast<T>(Upcast(info, info.factory(), std::type_index(typeid(T))));
    }

    /// Converts an object of a class to the target class along registered bases; none when the class
    /// is not the target and not registered as deriving from it.
    std::shared_ptr<void> Cast(std::type_index from, std::shared_ptr<void> object, std::type_index target) const;

    /// Forgets every registration (a fresh process, for tests).
    void Clear();
    /// Rises with every Clear: whoever keeps type records by pointer drops them when it changes.
    std::uint64_t generation() const { return clears; }
    /// How many types are registered now; with the generation, tells a cache of the registry whether
    /// anything was added since it was made.
    std::size_t size() const { return types.size(); }

private:
    const TypeInfo& Add(TypeInfo info);
    std::shared_ptr<void> Upcast(const TypeInfo& info, std::shared_ptr<void> object, std::type_index target) const;

    std::vector<std::unique_ptr<TypeInfo>> types;
    std::unordered_map<std::string, TypeInfo*> byName;
    std::unordered_map<std::type_index, TypeInfo*> byType;
    std::uint64_t clears = 0;
};

} // namespace Korvane
