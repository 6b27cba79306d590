/*
 * Pauses or resumes one space when its page is shown, using a class name and a flag that are
 * serialized with the page. The name is matched against the types inheriting Space, and the match
 * then selects a live space from the list.
 */
#include "framework/ui/spaces/SpacePausePageExtension.h"

#include "framework/core/launch/Utils.h"
#include "framework/core/spaces/Space.h"
#include "framework/core/types/TypeRegistry.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"

namespace Korvane::Spaces {

void SpacePausePageExtension::OnShow() {
    PageExtension::OnShow();
    if (spaceType.empty()) return;
    // A found type is kept, so later shows skip the search; a name that matched nothing is looked
    // up again next time.
    if (!resolved)
        for (const TypeInfo* type : Utilities::Utils::FindInheritorTypes<Space>())
            if (type->fullName == spaceType) {
                resolved = type;
                break;
            }
    if (!resolved) return;
    const SpaceClass type = SpaceClass::From(resolved);
    for (const auto& space : Space::all()) {
        if (!space || !type.isInstance(*space)) continue;
        if (pause)
            space->Pause();
        else
            space->Unpause();
        return;
    }
}

void SpacePausePageExtension::Serialize(Serialization::Writer& writer) const {
    PageExtension::Serialize(writer);
    writer.Write("spaceType", spaceType);
    writer.Write("pause", pause);
}

void SpacePausePageExtension::Deserialize(const Serialization::Reader& reader) {
    PageExtension::Deserialize(reader);
    reader.Read("spaceType", spaceType);
    reader.Read("pause", pause);
}

} // namespace Korvane::Spaces
