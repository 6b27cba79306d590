/*
 * Gives the generator one record of the default plain chip, built on entering the field and shared
 * by every chip made afterwards.
 */
#include "game/board/generators/DefaultChipGenerator.h"

#include "game/board/chips/SimpleChip.h"
#include "game/board/records/ContentInfo.h"

namespace KMatchThree::Core {

std::shared_ptr<ContentInfo> DefaultChipGenerator::DefaultChipRecord() {
    auto prototype = LevelContent::GetDefault<SimpleChip>();
    // Without a prototype the record is null, and ChipGenerator::Make then makes nothing.
    return prototype ? std::make_shared<ContentInfo>(std::move(prototype)) : nullptr;
}

void DefaultChipGenerator::OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) {
    ChipGenerator::OnAddToSpace(target);
    defaultChipInfo = DefaultChipRecord();
}

} // namespace KMatchThree::Core
