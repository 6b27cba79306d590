#pragma once

#include <cstdint>
#include <limits>
#include <typeindex>
#include <typeinfo>

namespace KMatchThree::Core {

/// The place of a slot-content base kind in the order of a slot's content stacks. It is given to a
/// base class by registration and inherited along the type registry's bases.
class BaseContentOrderAttribute {
public:
    /// The order of a class with the attribute nowhere in its ancestry.
    static constexpr std::int32_t noOrder = std::numeric_limits<std::int32_t>::max();

    /// Gives the class the order (a later registration of the class replaces it).
    static void Register(std::type_index type, std::int32_t order);
    /// Gives T the order.
    template <class T> static void Register(std::int32_t order) { Register(std::type_index(typeid(T)), order); }
    /// The order of the class itself or of its nearest registered base that has one (the base class
    /// before interfaces, depth first); noOrder when none has.
    static std::int32_t GetOrder(std::type_index type);
    /// Forgets every order (a fresh process, for tests).
    static void Clear();
    /// Rises with every registration and every clear, so that a cache of orders knows it is stale.
    static std::uint64_t revision();
};

} // namespace KMatchThree::Core
