#pragma once

#include "framework/serialization/packers/ValuePacker.h"

namespace Korvane::Serialization {

/// Dictionaries as a block with one keyed entry per text key, in the dictionary's own order; keys
/// that are not texts are left out. Read with Reader::ReadDictionary.
class DictionaryPacker final : public IValuePacker {
public:
    bool IsSuitable(const ValueView& value) const override { return value.IsDictionary(); }
    bool IsSuitable(const RequestedType& type) const override { return type.isDictionary; }
    void Pack(Key key, const ValueView& value, Writer& writer) const override;
    /// Always an error: dictionaries are read with ReadDictionary.
    std::any Unpack(const Reader& entry, const RequestedType& type) const override;
};

/// Lists as a block of keyless entries in order; a null element is a colon alone. Read with
/// Reader::ReadCollection.
class ListPacker final : public IValuePacker {
public:
    bool IsSuitable(const ValueView& value) const override { return value.IsList(); }
    bool IsSuitable(const RequestedType& type) const override { return type.isList; }
    void Pack(Key key, const ValueView& value, Writer& writer) const override;
    /// Always an error: lists are read with ReadCollection.
    std::any Unpack(const Reader& entry, const RequestedType& type) const override;
};

} // namespace Korvane::Serialization
