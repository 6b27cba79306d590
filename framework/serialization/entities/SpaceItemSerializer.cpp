/*
 * Adds the physical entries of space items, such as size, position and direction, to those of the
 * entity base. The 2D and 3D overloads first run the overload of the common item base, which in
 * turn runs the entity serializer, so text is written and read from the base outwards. Values
 * equal to their defaults are left out of the text. Copy is a shortcut for 2D items that are
 * neither placed nor turned.
 */
#include "framework/serialization/entities/SpaceItemSerializer.h"

#include "framework/core/spaces/SpacePhysicalItem.h"
#include "framework/core/spaces/SpacePhysicalItem3D.h"
#include "framework/serialization/entities/GameEntitySerializer.h"
#include "framework/serialization/packers/EnginePackers.h"
#include "framework/serialization/text/NumberText.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"

#include <mutex>
#include <string>

namespace Korvane::Serialization {

void SpaceItemSerializer::Serialize(const Spaces::SpacePhysicalItemBase& item, Writer& writer) {
    GameEntitySerializer::Serialize(item, writer);
    if (!item.bodyName().empty()) writer.Write("body", item.bodyName());
    if (const float size = item.size(); size != 1) writer.Write("size", size);
}

void SpaceItemSerializer::Serialize(const Spaces::SpacePhysicalItem& item, Writer& writer) {
    // The cast selects the base overload; without it this function would call itself without end.
    Serialize(static_cast<const Spaces::SpacePhysicalItemBase&>(item), writer);
    if (const Engine::Vector2 position = item.position(); position != Engine::Vector2::zero())
        writer.Write("position", position);
    if (const float direction = item.direction(); direction != 0) writer.Write("direction", direction);
}

void SpaceItemSerializer::Serialize(const Spaces::SpacePhysicalItem3D& item, Writer& writer) {
    Serialize(static_cast<const Spaces::SpacePhysicalItemBase&>(item), writer);
    if (const Engine::Vector3 position = item.position(); position != Engine::Vector3::zero())
        writer.Write("position", position);
    if (const Engine::Quaternion rotation = item.rotation(); !(rotation == Engine::Quaternion::identity()))
        writer.Write("rotation", rotation);
}

void SpaceItemSerializer::Deserialize(Spaces::SpacePhysicalItemBase& item, const Reader& reader) {
    GameEntitySerializer::Deserialize(item, reader);
    item.bodyName(reader.Read<std::string>("body"));
    // Serialize leaves out a size of 1, so a missing key has to mean 1 and not the size the item
    // had before.
    float size = 1;
    reader.Read("size", size);
    std::lock_guard guard(item.locker);
    item.sizeValue = size;
}

void SpaceItemSerializer::Deserialize(Spaces::SpacePhysicalItem& item, const Reader& reader) {
    // This must finish before the lock below is taken, because the base overload locks item.locker
    // itself.
    Deserialize(static_cast<Spaces::SpacePhysicalItemBase&>(item), reader);
    std::lock_guard guard(item.locker);
    // Serialize leaves out a zero position or direction, so those read back correctly only into an
    // item that still has its zeros.
    reader.Read("position", item.positionValue);
    reader.Read("direction", item.directionValue);
}

void SpaceItemSerializer::Deserialize(Spaces::SpacePhysicalItem3D& item, const Reader& reader) {
    // As in the 2D overload, the base part takes and releases the same lock first.
    Deserialize(static_cast<Spaces::SpacePhysicalItemBase&>(item), reader);
    std::lock_guard guard(item.locker);
    reader.Read("position", item.positionValue);
    reader.Read("rotation", item.rotationValue);
}

bool SpaceItemSerializer::Copy(const Spaces::SpacePhysicalItem& from, Spaces::SpacePhysicalItem& to) {
    // Every refusal comes before the first write to the target, so a false result leaves it as it
    // was.
    if (from.position() != Engine::Vector2::zero()) return false;
    // Every generated piece is copied here: the direction and the size are read under one hold of the
    // lock rather than one each. No class reads them otherwise than from these fields.
    float direction = 0;
    float written = 1;
    {
        std::lock_guard guard(from.locker);
        direction = from.directionValue;
        written = from.sizeValue;
    }
    if (direction != 0) return false;
    float size = 1;
    // A size of 1 is never written, so it needs no trip through the number text. Other sizes take
    // the rounding that text would give them: 0.123456789 becomes 0.1234568.
    if (written != 1) {
        // The text keeps seven digits of a size.
        const auto read = NumberText::Reread(written);
        if (!read) return false;
        size = *read;
    }
    GameEntitySerializer::Copy(from, to);
    to.templateName = from.templateName;
    // The copy is a new item that no one else holds yet: its size needs no lock.
    to.sizeValue = size;
    return true;
}

} // namespace Korvane::Serialization
