#pragma once

#include "framework/core/types/TypeRegistry.h"
#include "framework/serialization/packers/ValuePacker.h"

#include <any>
#include <string>
#include <string_view>

namespace Korvane::Serialization {

/// The packer of serializable objects: a block with a leading "type" entry naming the class, then
/// the object's own entries. When reading, the named class must be the requested class or derive
/// from it before anything is constructed.
class SerializablePacker final : public IValuePacker, public IValuePackerPreset {
public:
    bool IsSuitable(const ValueView& value) const override { return value.AsSerializable() != nullptr; }
    bool IsSuitable(const RequestedType& type) const override { return type.isSerializable; }
    void Pack(Key key, const ValueView& value, Writer& writer) const override;
    std::any Unpack(const Reader& entry, const RequestedType& type) const override;
    /// Creates the object the entry names, when it is of the requested class; an empty result otherwise.
    std::any Prepare(const Reader& entry, const RequestedType& type) const override;
    std::any UnpackPrepared(const Reader& entry, std::any prepared) const override;

    /// Writes the object's block.
    static void PackValue(const ISerializable& object, std::type_index type, Writer& writer);
    /// Resolves a class name through the name table (full names of the serializable classes and
    /// their aliases, then every name resolved so far, misses included); false for none.
    static bool FindType(std::string_view name, const TypeInfo*& type);
    /// True for an entry whose key is "type".
    static bool SearchTypeEntry(const Entry& entry) { return entry.key && *entry.key == "type"; }
    /// Forgets the name table (a fresh process, for tests).
    static void ResetNameTable();
};

} // namespace Korvane::Serialization
