#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class Component;
}

namespace Korvane {

/// Pairs of a field that animations write and the property of the same class that must receive its
/// value, so that a setter with side effects (a shape marking itself dirty) runs after the field was
/// animated. Pairs are registered per class; Update copies the fields of an object into their
/// properties.
class AnimateProperty {
public:
    /// The mark on one member, naming its partner.
    explicit AnimateProperty(std::string referenceMemberName) : reference(std::move(referenceMemberName)) {}
    /// The partner member's name.
    const std::string& ReferenceMemberName() const { return reference; }

    /// Registers the field of C (named fieldName) as animated into the property propertyName,
    /// read by the getter and written by the setter.
    template <class C, class T>
    static void Mark(std::string fieldName, T C::*field, std::string propertyName, T (C::*getter)() const,
                     void (C::*setter)(T)) {
        Pairs().push_back({std::move(fieldName), std::move(propertyName),
                           [field, getter, setter](Engine::Component& component) {
                               auto* object = dynamic_cast<C*>(&component);
                               if (!object) return Copy::NotMine;
                               return (object->*getter)() == object->*field ? Copy::Equal : Copy::Differs;
                           },
                           [field, setter](Engine::Component& component) {
                               auto& object = dynamic_cast<C&>(component);
                               (object.*setter)(object.*field);
                           }});
    }
    /// Copies the fields of the object's pairs into their properties, in registration order: a pair
    /// whose property differs from its field, and every pair after the first copied one. True when
    /// any pair was copied; false for an object without pairs.
    static bool Update(Engine::Component& object);
    /// Forgets every pair (for tests).
    static void Clear() { Pairs().clear(); }

private:
    enum class Copy { NotMine, Equal, Differs };
    struct Pair {
        std::string field;
        std::string property;
        std::function<Copy(Engine::Component&)> compare;
        std::function<void(Engine::Component&)> copy;
    };
    static std::vector<Pair>& Pairs();

    std::string reference;
};

} // namespace Korvane
