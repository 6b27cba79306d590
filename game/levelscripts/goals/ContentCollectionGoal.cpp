/*
 * Collects pieces that share one content ID and can take its target from what stands on the board.
 * SetupVariable settles contentID and the icon from the catalogue's prototypes, SetupFromBoard
 * turns the board's pieces or layers into count, and CanClimbBlockerGen weighs standing blockers
 * against that count. Special blockers are recognised by registered class name, so renaming a
 * registration changes these branches without a compile error.
 */
#include "game/levelscripts/goals/ContentCollectionGoal.h"

#include "framework/core/contexts/LiveContext.h"
#include "framework/core/types/TypeRegistry.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"
#include "game/board/modules/SlotModule.h"
#include "game/board/records/ContentVariables.h"
#include "game/board/slotcontent/SlotContent.h"
#include "game/board/slotcontent/SlotContentInterfaces.h"

#include <typeinfo>

namespace KMatchThree::Core {

namespace {

// The blockers are named by their registered classes: the goals reach them through the registry
// rather than including the pieces' folders.
bool IsOfClass(const LevelContent& content, std::string_view className) {
    const auto& registry = Korvane::TypeRegistry::Instance();
    // typeid on a reference to a polymorphic object yields its real class, so a piece is looked up
    // as itself and not as LevelContent.
    const auto* type = registry.Find(std::type_index(typeid(content)));
    const auto* target = registry.Find(className);
    // A class missing from the registry on either side counts as no match.
    return type && target && registry.IsAssignable(*type, target->type);
}

} // namespace

bool ContentCollectionGoal::ContentFilter(const SlotContent& content) const { return content.ID() == contentID; }

bool ContentCollectionGoal::SetupFromBoard() {
    const auto prototype = LevelContent::GetItem<LevelContent>(contentID);
    const auto live = context();
    if (!prototype || !live) return false;
    std::int32_t amount = 0;
    // The prototype picks the unit: for the layered class, blocks with 3 and 2 layers make an
    // amount of 5, not 2.
    if (IsOfClass(*prototype, layeredBlockClass)) {
        for (const auto& block : live->GetAll<SlotContent>()) {
            const auto* layered = dynamic_cast<const ILayered*>(block.get());
            if (layered && IsOfClass(*block, layeredBlockClass)) amount += layered->layer;
        }
    } else {
        amount = CountValidContent();
    }
    // Returning before count is written keeps the earlier count and all when the board holds
    // nothing to collect.
    if (amount < 1) return false;
    count = amount;
    // Outside the spreading blocker the amount is now a fixed target, so all is switched off and
    // count decides.
    if (!IsOfClass(*prototype, spreadBlockerClass)) all = false;
    return true;
}

bool ContentCollectionGoal::CanClimbBlockerGen() const {
    if (IsComplete()) return false;
    // A collect-all goal has no fixed target to compare with, so one valid piece on the board is
    // enough.
    if (all) return CountValidContent() > 0;
    const auto live = context();
    std::int32_t standing = 0;
    if (live) {
        for (const auto& piece : live->GetAll<SlotContent>()) {
            if (!IsOfClass(*piece, climbBlockerClass) || piece->isKilled()) continue;
            // A piece counts as standing only while it sits in a slot and is not already being
            // destroyed.
            if (piece->slotModule && piece->slotModule->HasSlot() && !piece->destroying) ++standing;
        }
    }
    // With count 10 and getCount 6, three standing blockers give 9 and allow another; four give 10
    // and do not.
    return standing + getCount < count;
}

std::vector<std::type_index> ContentCollectionGoal::GetVariblesTypes() const {
    auto types = CollectionGoal::GetVariblesTypes();
    types.emplace_back(typeid(ContentIDVariable));
    return types;
}

void ContentCollectionGoal::SetupVariable(const Korvane::Serialization::ISerializable& variable) {
    const auto* named = dynamic_cast<const ContentIDVariable*>(&variable);
    if (!named) {
        CollectionGoal::SetupVariable(variable);
        return;
    }
    if (named->id) {
        contentID = *named->id;
    } else {
        // The fallback takes the first match in storage order, so the order of the catalogue
        // decides which ID is used.
        for (const auto& prototype : LevelContent::storage().items()) {
            if (!dynamic_cast<const IDestroyable*>(prototype.get())) continue;
            contentID = prototype->ID();
            break;
        }
    }
    // This pass must follow the choice of contentID, because ContentFilter compares against it. It
    // ends at the first matching piece even when that piece has no mini icon, and then icon keeps
    // its previous value.
    for (const auto& prototype : LevelContent::storage().items()) {
        const auto piece = std::dynamic_pointer_cast<SlotContent>(prototype);
        if (!piece || !ContentFilter(*piece)) continue;
        if (!piece->miniIcon.empty()) icon = piece->miniIcon;
        break;
    }
}

void ContentCollectionGoal::Serialize(Korvane::Serialization::Writer& writer) const {
    CollectionGoal::Serialize(writer);
    writer.Write("contentID", contentID);
}

void ContentCollectionGoal::Deserialize(const Korvane::Serialization::Reader& reader) {
    CollectionGoal::Deserialize(reader);
    // icon is not part of the text; SetupVariable is what fills it.
    reader.Read("contentID", contentID);
}

} // namespace KMatchThree::Core
