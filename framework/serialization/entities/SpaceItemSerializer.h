#pragma once

namespace Korvane::Spaces {
class SpacePhysicalItemBase;
class SpacePhysicalItem;
class SpacePhysicalItem3D;
} // namespace Korvane::Spaces

namespace Korvane::Serialization {

class Reader;
class Writer;

/// The entries of the space items, after those of the entity base. An item class that is written to
/// files declares ISerializable and calls the overload of its own level first.
class SpaceItemSerializer {
public:
    /// The entity's entries, then "body" (only when not empty) and "size" (only when not 1).
    static void Serialize(const Spaces::SpacePhysicalItemBase& item, Writer& writer);
    /// The base entries, then "position" (only when not (0, 0)) and "direction" (only when not 0).
    static void Serialize(const Spaces::SpacePhysicalItem& item, Writer& writer);
    /// The base entries, then "position" (only when not (0, 0, 0)) and "rotation" (only when not the identity).
    static void Serialize(const Spaces::SpacePhysicalItem3D& item, Writer& writer);
    /// The entity's entries, the body name (none when missing) and the stored size (1 when missing).
    static void Deserialize(Spaces::SpacePhysicalItemBase& item, const Reader& reader);
    /// The base entries, then position and direction, each kept when its key is missing.
    static void Deserialize(Spaces::SpacePhysicalItem& item, const Reader& reader);
    /// The base entries, then position and rotation, each kept when its key is missing.
    static void Deserialize(Spaces::SpacePhysicalItem3D& item, const Reader& reader);
    /// Gives a new item of the source's class what Deserialize gives it from the source's text; false, with the
    /// item part-filled, for a placed or turned source, whose text a copy does not reproduce.
    static bool Copy(const Spaces::SpacePhysicalItem& from, Spaces::SpacePhysicalItem& to);
};

} // namespace Korvane::Serialization
