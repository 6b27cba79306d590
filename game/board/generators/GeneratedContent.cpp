/*
 * Turns a record into a piece in two steps: a copy of the record is painted with the level's
 * colours, then the record's prototype is cloned and the painted copy is applied to it as its
 * design. Painting gives the same result until the record or the settings change, so
 * PaintedRecords keeps the copies, and a generator goes from there straight to MakePainted.
 */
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
    // Only the copy is converted. Writing the result into the source would make the next painting
    // convert an ID that had been converted already.
    if (const auto colour = copy->GetVariable<ColoredVariable>(); colour && settings && colour->info.IsMatchableColor())
        colour->info = ItemColorInfo::ByID(settings->Convert(colour->info.ID));
    return copy;
}

std::shared_ptr<LevelContent> GeneratedContent::Make(const ContentInfo& record, const LevelColorSettings* settings,
                                                     Korvane::Utilities::KRandom& random) {
    if (!record.Reference) return nullptr;
    const auto painted = Paint(record, settings);
    if (!painted) return nullptr;
    return MakePainted(record, *painted, random);
}

std::shared_ptr<LevelContent> GeneratedContent::MakePainted(const ContentInfo& record, ContentInfo& painted,
                                                            Korvane::Utilities::KRandom& random) {
    if (!record.Reference) return nullptr;
    auto clone = Korvane::KindPointerCast<LevelContent>(
        Korvane::Serialization::ISerializableExtensions::CloneObject(*record.Reference));
    if (!clone) return nullptr;
    // The piece gets a stream of its own before the design is applied, so anything drawn from it
    // during that step does not come from the caller's stream.
    clone->random(random.NewRandom());
    clone->ApplyDesign(painted);
    if (auto* piece = Korvane::KindCast<SlotContent>(clone.get())) piece->emitType = EmitType::Generated;
    return clone;
}

void PaintedRecords::Describe(const ContentInfo& record, Entry& entry) {
    entry.variables = nullptr;
    entry.variableCount = 0;
    entry.colour = ItemColorInfo::None;
    // Only variables already made are read: asking for them would make them, and the record would
    // write them from then on.
    const auto* made = record.MadeVariables();
    if (!made) return;
    // The address and count only serve as a fingerprint to compare later; nothing is read through
    // the stored pointer.
    entry.variables = made->data();
    entry.variableCount = made->size();
    for (const auto& variable : *made)
        if (const auto* colour = Korvane::KindCast<const ColoredVariable>(variable.get())) {
            // The first coloured variable stands for the record's colour, and the rest are not
            // looked at.
            entry.colour = colour->info;
            return;
        }
}

std::shared_ptr<ContentInfo> PaintedRecords::Get(const std::shared_ptr<ContentInfo>& record,
                                                 const LevelColorSettings* settings) {
    if (!record) return nullptr;
    Entry now;
    Describe(*record, now);
    for (auto& entry : entries) {
        if (entry.source != record || entry.settings != settings) continue;
        // The colour is compared by kind and ID alike: the painting reads the ID of every matchable kind.
        if (entry.variables == now.variables && entry.variableCount == now.variableCount &&
            entry.colour.type == now.colour.type && entry.colour.ID == now.colour.ID)
            return entry.painted;
        // The record changed since it was painted, so its entry is refreshed in place, which keeps
        // one entry for each pair of record and settings.
        entry.painted = GeneratedContent::Paint(*record, settings);
        entry.variables = now.variables;
        entry.variableCount = now.variableCount;
        entry.colour = now.colour;
        return entry.painted;
    }
    now.source = record;
    now.settings = settings;
    now.painted = GeneratedContent::Paint(*record, settings);
    // Once the list is full, a new record is still painted but not kept, so each later request
    // paints it again.
    if (entries.size() < capacity) entries.push_back(now);
    return now.painted;
}

} // namespace KMatchThree::Core
