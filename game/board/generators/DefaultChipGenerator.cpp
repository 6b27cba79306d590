#include "game/board/generators/DefaultChipGenerator.h"

#include "framework/core/types/KindCast.h"
#include "game/board/chips/SimpleChip.h"
#include "game/board/records/ContentInfo.h"

namespace KMatchThree::Core {

std::shared_ptr<ContentInfo> DefaultChipGenerator::DefaultChipRecord() {
    // Every generator of a level start asks this, and the runtime's cast of each prototype before the chip cost
    // more than the rest of its joining: the prototypes' kinds are read from the kept answers of their classes.
    std::shared_ptr<LevelContent> first;
    for (const auto& item : LevelContent::storage().items()) {
        if (!Korvane::IsKind<SimpleChip>(item.get())) continue;
        if (item->IsDefault()) return std::make_shared<ContentInfo>(item);
        if (!first) first = item;
    }
    return first ? std::make_shared<ContentInfo>(std::move(first)) : nullptr;
}

void DefaultChipGenerator::OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) {
    ChipGenerator::OnAddToSpace(target);
    defaultChipInfo = DefaultChipRecord();
}

} // namespace KMatchThree::Core
