#pragma once

#include <string>

namespace Korvane::Serialization {

class Writer;
class Reader;

/// An object that writes its entries to the key/value text format and reads them back. Overrides
/// call the base operation first, so a block holds the base class's entries before the derived ones.
class ISerializable {
public:
    virtual ~ISerializable() = default;
    /// Writes the object's entries; the block and its "type" entry are written by the caller.
    virtual void Serialize(Writer& writer) const = 0;
    /// Reads the object's entries back by key; missing keys leave the fields as they are.
    virtual void Deserialize(const Reader& reader) = 0;
};

/// A serializable object that content catalogues look up by its ID.
class ISerializableID : public ISerializable {
public:
    /// The catalogue ID.
    virtual std::string ID() const = 0;
    /// Changes the catalogue ID.
    virtual void ID(std::string id) = 0;
};

} // namespace Korvane::Serialization
