/*
 * Stores the contents of a space as one list, "objects", and fills a space from such a list.
 * Writing collects from the context the live items that can be serialized; reading sends each
 * object back by its type.
 */
#include "framework/serialization/entities/SpaceSerializer.h"

#include "framework/core/spaces/Space.h"
#include "framework/serialization/text/ISerializable.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"

#include <memory>
#include <vector>

namespace Korvane::Serialization {

void SpaceSerializer::Serialize(const Spaces::Space& space, Writer& writer) {
    std::vector<std::shared_ptr<ISerializable>> objects;
    // A space without a context still writes the key, with an empty list.
    if (const auto& context = space.context())
        for (const auto& item : context->GetAll<ContentManager::ILiveContexted>())
            if (auto serializable = std::dynamic_pointer_cast<ISerializable>(item))
                objects.push_back(std::move(serializable));
    writer.Write("objects", objects);
}

void SpaceSerializer::Deserialize(Spaces::Space& space, const Reader& reader) {
    for (const std::shared_ptr<ISerializable>& object :
         reader.ReadCollection<std::shared_ptr<ISerializable>>("objects")) {
        // Entities are tested first, so one that is also a live-context item goes through AddItem.
        // A null object fails both casts and is skipped.
        if (auto entity = std::dynamic_pointer_cast<GameEntity>(object)) {
            space.AddItem(entity);
        } else if (auto item = std::dynamic_pointer_cast<ContentManager::ILiveContexted>(object);
                   item && space.context()) {
            space.context()->Add(item, true);
        }
    }
}

} // namespace Korvane::Serialization
