#include "game/board/generators/GeneratedContent.h"

#include "framework/core/types/KindCast.h"
#include "framework/core/values/KRandom.h"
#include "framework/serialization/text/Serializator.h"
#include "game/board/colors/LevelColorSettings.h"
#include "game/board/content/LevelContent.h"
#include "game/board/records/ContentInfo.h"
#include "game/board/records/ContentVariables.h"
#include "game/board/slotcontent/SlotContent.h"

namespace KMatchThree::Core {

std::shared_ptr<ContentInfo> GeneratedContent::Paint(const ContentInfo& record, const LevelColorSettings* settings) {
    auto copy =
        Korvane::KindPointerCast<ContentInfo>(Korvane::Serialization::ISerializableExtensions::CloneObject(record));
    if (!copy) return nullptr;
    if (const auto colour = copy->GetVariable<ColoredVariable>(); colour && settings && colour->info.IsMatchableColor())
        colour->info = ItemColorInfo::ByID(settings->Convert(colour->info.ID));
    return copy;
}

std::shared_ptr<LevelContent> GeneratedContent::Make(const ContentInfo& record, const LevelColorSettings* settings,
                                                     Korvane::Utilities::KRandom& random) {
    if (!record.Reference) return nullptr;
    const auto painted = Paint(record, settings);
    auto clone = Korvane::KindPointerCast<LevelContent>(
        Korvane::Serialization::ISerializableExtensions::CloneObject(*record.Reference));
    if (!clone || !painted) return nullptr;
    clone->random(random.NewRandom());
    clone->ApplyDesign(*painted);
    if (auto* piece = Korvane::KindCast<SlotContent>(clone.get())) piece->emitType = EmitType::Generated;
    return clone;
}

} // namespace KMatchThree::Core
