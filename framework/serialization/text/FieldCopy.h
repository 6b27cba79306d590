#pragma once

#include "framework/core/routines/RoutineMemory.h"
#include "framework/serialization/text/ISerializable.h"

#include <functional>
#include <memory>
#include <typeindex>
#include <typeinfo>

namespace Korvane::Serialization {

/// Copies of serializable objects made field by field, without writing their text and reading it back. A class
/// registers its copy for objects whose run-time class is exactly that class, so a derived class never inherits a
/// copy that would miss its own fields. The copy must give the object the text round trip gives (defaults of the
/// fields the text leaves out, references found again, generators re-made); an object it cannot copy so, it
/// declines, and the clone goes through the text.
class FieldCopy {
public:
    /// A copy of an object of one exact class; none to decline.
    using Copier = std::function<std::shared_ptr<ISerializable>(const ISerializable&)>;

    /// Registers the copy of objects of exactly class T; registering again replaces it.
    template <class T> static void Register(std::function<std::shared_ptr<T>(const T&)> copy) {
        Add(typeid(T), [copy = std::move(copy)](const ISerializable& object) -> std::shared_ptr<ISerializable> {
            return copy(static_cast<const T&>(object));
        });
    }
    /// Registers the copy of objects of exactly class T that a new T makes of them with its CopyFieldsFrom, which
    /// tells whether it could.
    template <class T> static void RegisterFieldwise() {
        // Added as the copy itself rather than wrapped in a second function: every refill's piece passes here.
        Add(typeid(T), [](const ISerializable& object) -> std::shared_ptr<ISerializable> {
            // Pieces copied from their prototypes are born and die by the hundred each turn, and a
            // piece is too large for the heap's quick lists: its block waits in the routine lists of
            // its size for the next piece instead (poisoned there under the address sanitizer).
            auto copy = std::allocate_shared<T>(Coroutines::RoutineAllocator<T>{});
            if (!copy->CopyFieldsFrom(static_cast<const T&>(object))) return nullptr;
            return copy;
        });
    }
    /// Registers the copy of objects of exactly class T by T's own copy: for plain records whose text writes every
    /// field and reads each back as it was.
    template <class T> static void RegisterPlain() {
        Register<T>(
            std::function<std::shared_ptr<T>(const T&)>([](const T& from) { return std::make_shared<T>(from); }));
    }
    /// The object copied by its run-time class's copy; none when the class has none or the copy declines.
    static std::shared_ptr<ISerializable> TryCopy(const ISerializable& object);
    /// Whether objects of exactly this class have a copy of their own.
    static bool Has(std::type_index type);
    /// Forgets every copy (a fresh process, for tests).
    static void Clear();

private:
    static void Add(const std::type_info& type, Copier copy);
};

} // namespace Korvane::Serialization
