#pragma once

#include "framework/core/types/KindCast.h"
#include "framework/core/types/TypeRegistry.h"
#include "framework/serialization/packers/SerializablePacker.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/ValueView.h"
#include "framework/serialization/text/Writer.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Korvane::Serialization {

class IValuePacker;

/// The error of a text whose object is not of the class the caller asked for.
class InvalidCastError : public std::bad_cast {
public:
    explicit InvalidCastError(std::string message) : message(std::move(message)) {}
    const char* what() const noexcept override { return message.c_str(); }

private:
    std::string message;
};

/// Conversion between values and text, and the registry that picks a packer for a value or a
/// requested type. The packers are every registered IValuePacker class, in registration order.
class Serializator {
public:
    /// The value written as one value: one space, then its text. A null value is an error "obj".
    template <class T> static std::string ToTextData(const T& value) {
        std::string text;
        VisitValue(value, [&](const ValueView* view) {
            if (!view) throw std::invalid_argument("obj");
            Writer writer;
            writer.WriteView(std::nullopt, view);
            text = writer.ToString();
        });
        return text;
    }
    /// The text of a serializable object; the empty text for none.
    static std::string ToRaw(const std::shared_ptr<const ISerializable>& object);
    /// Fills an existing object from a text (its "type" entry is not compared); nothing for an empty text.
    static void FromTextData(ISerializable& object, std::string_view text);
    /// The object the text describes, created from its "type" entry and filled; the set-up callback
    /// sees it before it is filled. None for an empty text or a logged reading error; a text whose
    /// object is not an S is an InvalidCastError, raised before anything is constructed.
    template <class S>
    static std::shared_ptr<S> FromTextData(std::string_view text, const std::function<void(S&)>& setUp = {}) {
        if (text.empty()) return nullptr;
        const Reader reader(text);
        if (!IsNamedClass<S>(reader.data()))
            throw InvalidCastError("The text's object is not a " + std::string(typeid(S).name()));
        std::shared_ptr<S> object;
        if (!Reader::HasPacker<std::shared_ptr<S>>()) return nullptr;
        reader.Unpack(reader.data(), object, [&](ISerializable& created) {
            if (auto* typed = dynamic_cast<S*>(&created); typed && setUp) setUp(*typed);
        });
        return object;
    }

    /// The packer for the value's run-time class, or none.
    static const IValuePacker* GetPacker(const ValueView& value);
    /// The packer for a requested type, or none.
    static const IValuePacker* GetPacker(const RequestedType& type);
    /// The packer for the requested type T, or none.
    template <class T> static const IValuePacker* GetPacker() { return GetPacker(RequestedType::Of<T>()); }
    /// Every packer in precedence order.
    static std::vector<const IValuePacker*> Packers();
    /// Forgets the packers, the choices made and the class-name table (a fresh process, for tests).
    static void Reset();

private:
    template <class S> static bool IsNamedClass(const Entry& root) {
        for (const Entry& child : root.childs) {
            if (!SerializablePacker::SearchTypeEntry(child)) continue;
            if (!child.value || child.value->empty()) return true;
            const TypeInfo* type = nullptr;
            try {
                if (!SerializablePacker::FindType(*child.value, type) || !type) return true;
            } catch (const std::exception&) {
                return true; // the read logs the unresolvable name
            }
            const TypeRegistry& types = TypeRegistry::Instance();
            return !types.IsAssignable(*type, std::type_index(typeid(ISerializable))) ||
                   types.IsAssignable(*type, std::type_index(typeid(S)));
        }
        return true;
    }
};

/// Deep copies: field by field where the class has a copy of its own (FieldCopy), else through text.
namespace ISerializableExtensions {

/// A new instance of the object's run-time class, equal to one filled from the object's text.
std::shared_ptr<ISerializable> CloneObject(const ISerializable& object);
/// A new instance of the object's run-time class, filled from the object's text.
std::shared_ptr<ISerializable> CloneThroughText(const ISerializable& object);

/// A deep copy of the object, as an S; none for none.
template <class S> std::shared_ptr<S> Clone(const std::shared_ptr<S>& object) {
    if (!object) return nullptr;
    return std::dynamic_pointer_cast<S>(CloneObject(*object));
}

/// For a field copy of a part that the text writes as a nested object: a deep copy of the source's part, or the
/// target's own part kept where the source has none (as reading a null leaves it); false when it cannot be copied.
template <class T> bool CopyNested(const std::shared_ptr<T>& from, std::shared_ptr<T>& to) {
    if (!from) return true;
    auto copy = KindPointerCast<T>(CloneObject(*from));
    if (!copy) return false;
    to = std::move(copy);
    return true;
}

} // namespace ISerializableExtensions

} // namespace Korvane::Serialization
