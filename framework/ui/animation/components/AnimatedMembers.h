#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace Engine {
class Component;
}

namespace Korvane {

/// Named, typed members of component classes and of the value types inside them, so that text can
/// name a path of members ("color", "a") that code then reads and writes. A class's members are
/// found on it and, through the type registry, on its registered bases.
class AnimatedMembers {
public:
    /// One member: its name, its type, and how to read and write it on an owner.
    struct Member {
        std::string name;
        std::type_index type;
        /// The value on the owner (a component, or a value of the owning type).
        std::function<std::any(void* owner)> get;
        /// Writes a value of the member's type onto the owner.
        std::function<void(void* owner, const std::any& value)> set;
        /// The address of a value of the member's type held in an any, for walking further in.
        std::function<void*(std::any& value)> address;
    };

    /// Registers a member of O (a component class or a value type) of type T.
    template <class O, class T>
    static void Register(std::string name, std::function<T(const O&)> getter, std::function<void(O&, T)> setter) {
        Add(std::type_index(typeid(O)), Member{std::move(name), std::type_index(typeid(T)),
                                               [getter](void* owner) { return std::any(getter(Owner<O>(owner))); },
                                               [setter](void* owner, const std::any& value) {
                                                   if (const T* typed = std::any_cast<T>(&value))
                                                       setter(Owner<O>(owner), *typed);
                                               },
                                               [](std::any& value) -> void* { return std::any_cast<T>(&value); }});
    }
    /// The member of that name of the type or of its registered bases, or none.
    static const Member* Find(std::type_index owner, std::string_view name);
    /// Forgets every member (for tests).
    static void Clear();

private:
    template <class O> static O& Owner(void* owner) {
        if constexpr (std::is_base_of_v<Engine::Component, O>)
            return dynamic_cast<O&>(*static_cast<Engine::Component*>(owner));
        else
            return *static_cast<O*>(owner);
    }
    static void Add(std::type_index owner, Member member);
};

} // namespace Korvane
