#pragma once

#include "framework/core/extensions/Sequence.h"
#include "framework/serialization/text/Entry.h"
#include "framework/serialization/text/ValueView.h"

#include <any>
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Korvane::Serialization {

class IValuePacker;
class IParser;
class StructParser;
class EntryParser;

/// Parses a whole text into a tree of entries at once and answers lookups by key. Readers over
/// sub-entries share the tree; nothing is copied. Reading never fails on a missing key or a bad
/// value: a missing key gives the default, a value that cannot be read is logged and gives the default.
class Reader {
public:
    using Entry = Serialization::Entry;
    using IParser = Serialization::IParser;
    using StructParser = Serialization::StructParser;
    using EntryParser = Serialization::EntryParser;
    /// Called with a newly created object before it is filled.
    using SetUp = std::function<void(ISerializable&)>;

    /// Something of the text that could not be read, with the line it starts on (from 1).
    struct Problem {
        std::size_t line = 0;
        std::string message;
        bool operator==(const Problem&) const = default;
    };

    /// Blocks nested deeper than this are read as empty blocks, so damaged text cannot exhaust the
    /// stack of the parsers, of the tree's destruction or of the objects read from it.
    static constexpr std::size_t MaxDepth = 64;

    /// Parses the whole text.
    explicit Reader(std::string_view text);
    /// A reader over one entry of a parsed tree, sharing that tree.
    Reader(const Reader& owner, const Entry& entry);

    /// The entry this reader answers for.
    const Entry& data() const { return *entry; }
    /// What the parse could not read (empty for readers over sub-entries of a clean text).
    const std::vector<Problem>& Problems() const { return document->problems; }

    /// The first child with this key (exact, case-sensitive), or none.
    const Entry* FindEntry(std::string_view key) const;

    /// The value of the first entry with this key as a T, or the default of T.
    template <class T> T Read(std::string_view key, const SetUp& setUp = {}) const {
        T value{};
        Read(key, value, setUp);
        return value;
    }
    /// Reads the value of the first entry with this key into the variable and returns the success;
    /// an absent key or a type without packer returns false and leaves the variable untouched.
    template <class T> bool Read(std::string_view key, T& variable, const SetUp& setUp = {}) const {
        const Entry* found = FindEntry(key);
        if (!found || !HasPacker<T>()) return false;
        return Unpack(*found, variable, setUp);
    }
    /// The unpacked children of the first entry with this key, evaluated lazily on each
    /// enumeration; an empty child gives the default, children that fail to unpack are skipped.
    template <class T> Extensions::Sequence<T> ReadCollection(std::string_view key, SetUp setUp = {}) const;
    /// The (key, value) pairs of the children of the first entry with this key that unpack,
    /// evaluated lazily on each enumeration; the key is none for a keyless child.
    template <class T>
    Extensions::Sequence<std::pair<std::optional<std::string>, T>> ReadDictionary(std::string_view key,
                                                                                  SetUp setUp = {}) const;
    /// Fills an existing object from the entry with this key; false when there is none.
    bool Deserialize(std::string_view key, ISerializable& object) const;
    /// The object this reader's entry describes, or none.
    std::shared_ptr<ISerializable> ReadSerializable(const SetUp& setUp = {}) const;

    /// Unpacks an entry of this reader's tree as T into the result and returns the success.
    template <class T> bool Unpack(const Entry& from, T& result, const SetUp& setUp = {}) const;

    /// True when some packer reads values requested as T.
    template <class T> static bool HasPacker() {
        if constexpr (IsOptional<T>)
            return HasPacker<typename T::value_type>();
        else
            return PackerFor(RequestedType::Of<T>()) != nullptr;
    }

private:
    struct Document {
        Entry root;
        std::vector<Problem> problems;
    };

    template <class Element, class T = Element, class Make>
    Extensions::Sequence<Element> Children(std::string_view key, SetUp setUp, Make make) const;

    static const IValuePacker* PackerFor(const RequestedType& type);
    static bool IsEmpty(const Entry& from) { return from.childs.empty() && (!from.value || from.value->empty()); }
    std::any UnpackAny(const Entry& from, const IValuePacker& packer, const RequestedType& type, const SetUp& setUp,
                       bool& failed) const;
    template <class T> static bool Convert(std::any& unpacked, T& result);

    std::shared_ptr<const Document> document;
    const Entry* entry;
};

template <class T> Extensions::Sequence<T> Reader::ReadCollection(std::string_view key, SetUp setUp) const {
    return Children<T>(key, std::move(setUp), [](const Entry&, T value) { return value; });
}

template <class T>
Extensions::Sequence<std::pair<std::optional<std::string>, T>> Reader::ReadDictionary(std::string_view key,
                                                                                      SetUp setUp) const {
    return Children<std::pair<std::optional<std::string>, T>, T>(
        key, std::move(setUp), [](const Entry& child, T value) { return std::make_pair(child.key, std::move(value)); });
}

template <class Element, class T, class Make>
Extensions::Sequence<Element> Reader::Children(std::string_view key, SetUp setUp, Make make) const {
    using Producer = typename Extensions::Sequence<Element>::Producer;
    return Extensions::Sequence<Element>([reader = *this, key = std::string(key), setUp = std::move(setUp), make] {
        // The lookup runs again on every walk.
        const Entry* list = reader.FindEntry(key);
        return Producer([reader, list, setUp, make, index = std::size_t(0)]() mutable -> std::optional<Element> {
            if (!list || !HasPacker<T>()) return std::nullopt;
            while (index < list->childs.size()) {
                const Entry& child = list->childs[index++];
                T value{};
                if (reader.Unpack(child, value, setUp)) return make(child, std::move(value));
            }
            return std::nullopt;
        });
    });
}

template <class T> bool Reader::Unpack(const Entry& from, T& result, const SetUp& setUp) const {
    if constexpr (IsOptional<T>) {
        if (IsEmpty(from)) {
            result.reset();
            return true;
        }
        typename T::value_type inner{};
        const bool success = Unpack(from, inner, setUp);
        if (success)
            result = std::move(inner);
        else
            result.reset();
        return success;
    } else {
        if (IsEmpty(from)) {
            result = T{};
            return true;
        }
        const RequestedType& type = RequestedType::Of<T>();
        const IValuePacker* packer = PackerFor(type);
        bool failed = false;
        std::any unpacked = packer ? UnpackAny(from, *packer, type, setUp, failed) : std::any();
        if (!packer || failed) {
            result = T{};
            return false;
        }
        return Convert(unpacked, result);
    }
}

template <class T> bool Reader::Convert(std::any& unpacked, T& result) {
    // No value at all: the packer found nothing to give (an object of another class, a malformed text).
    if (!unpacked.has_value()) {
        result = T{};
        return false;
    }
    if constexpr (IsShared<T>) {
        using Class = typename T::element_type;
        static_assert(std::is_base_of_v<ISerializable, Class>, "only serializable objects are read as pointers");
        const auto* object = std::any_cast<std::shared_ptr<ISerializable>>(&unpacked);
        result = object ? std::dynamic_pointer_cast<Class>(*object) : nullptr;
        return result != nullptr;
    } else if constexpr (std::is_base_of_v<ISerializable, T>) {
        const auto* object = std::any_cast<std::shared_ptr<ISerializable>>(&unpacked);
        const T* typed = object ? dynamic_cast<const T*>(object->get()) : nullptr;
        result = typed ? *typed : T{};
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        const auto* number = std::any_cast<std::int32_t>(&unpacked);
        result = number ? static_cast<T>(*number) : T{};
        return true;
    } else {
        auto* typed = std::any_cast<T>(&unpacked);
        result = typed ? std::move(*typed) : T{};
        return true;
    }
}

} // namespace Korvane::Serialization
