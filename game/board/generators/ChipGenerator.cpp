#include "game/board/generators/ChipGenerator.h"

#include "engine/platform/Debug.h"
#include "framework/core/contexts/LiveContext.h"
#include "framework/core/extensions/SameOwner.h"
#include "framework/core/types/KindCast.h"
#include "framework/core/values/KRandom.h"
#include "game/board/blocks/Block.h"
#include "game/board/chips/Chip.h"
#include "game/board/colors/LevelColorSettings.h"
#include "game/board/field/Field.h"
#include "game/board/generators/ChipGeneratorCharge.h"
#include "game/board/generators/ChipGeneratorController.h"
#include "game/board/generators/GeneratedContent.h"
#include "game/board/modules/SlotModule.h"
#include "game/board/records/ContentInfo.h"
#include "game/board/slots/Slot.h"

#include <algorithm>

namespace KMatchThree::Core {

std::string ChipGenerator::RandomKey(Korvane::Utilities::int2 coordinate) {
    return "Generator_" + coordinate.ToString();
}

bool ChipGenerator::IsActual() const {
    if (!enabled() || !slotModule) return false;
    const auto own = slotModule->Slot();
    if (!own || !own->enabled()) return false;
    for (const auto& [side, entry] : own->nearSlot) {
        const auto neighbour = entry.lock();
        if (!neighbour) continue;
        BlockingType type = BlockingType::Obstacle;
        if (neighbour->IsBlocked(type) && type == BlockingType::Obstacle) continue;
        // A target is always a slot's own share, so the same owner is the same slot; no share is taken for it.
        for (const auto& [direction, target] : neighbour->Falling())
            if (Korvane::Extensions::SameOwner(target, own)) return false;
    }
    return true;
}

bool ChipGenerator::IsEmpty() const {
    if (!slotModule) return false;
    // Every step asks each generator; a generator of one slot asks that slot without a list of them.
    if (const auto* single = Korvane::KindCast<const SingleSlotModule>(slotModule.get())) {
        const Slot* own = single->CenterSlot();
        if (!own || !own->IsAlive()) return true;
        // Under a Top block the slot counts as empty. Its chip stack holds chips only, and its flag
        // follows that stack, so the flag answers for the stack's walk.
        if (own->IsBlckedTop()) return true;
        return !own->HasBaseContent<Chip>() && !own->HasContent<Block>(true);
    }
    return !slotModule->HasContent<Chip>(true) && !slotModule->HasContent<Block>(true);
}

std::shared_ptr<ContentInfo> ChipGenerator::GetNext() {
    if (slotModule)
        if (const auto own = slotModule->Slot())
            if (const auto charge = own->GetContent<ChipGeneratorCharge>())
                if (auto record = charge->GetNext()) return record;
    return GetNextChipInfo();
}

std::shared_ptr<Chip> ChipGenerator::Generate(const std::shared_ptr<ContentInfo>& record) {
    if (!IsEmpty()) return nullptr;
    return Make(record);
}

std::shared_ptr<Chip> ChipGenerator::GenerateNext() {
    // The kinds' own next records only read the board and draw. A charge's last record kills the charge on the
    // way, and a death may do anything: only then are the slots asked again.
    if (slotModule)
        if (const auto own = slotModule->Slot())
            if (const auto charge = own->GetContent<ChipGeneratorCharge>()) {
                auto record = charge->GetNext();
                return Generate(record ? record : GetNextChipInfo());
            }
    return Make(GetNextChipInfo());
}

std::shared_ptr<Chip> ChipGenerator::Make(const std::shared_ptr<ContentInfo>& record) {
    if (!record || !record->Reference) return nullptr;
    // A piece that is not a chip would enter the field without a slot and stay there for good.
    if (!Korvane::IsKind<Chip>(record->Reference.get())) {
        const std::string id = record->Reference->ID();
        if (refusedIDs.insert(id).second)
            Engine::Debug::LogError("The generator at " + (slotModule ? slotModule->Center().ToString() : "null") +
                                    " refuses \"" + id + "\": it makes chips only.");
        return nullptr;
    }
    const auto painted = paintedRecords.Get(record, colorSettings.get());
    if (!painted) return nullptr;
    const auto piece = GeneratedContent::MakePainted(*record, *painted, *random());
    const auto chip = Korvane::KindPointerCast<Chip>(piece);
    const auto board = field();
    if (!chip || !board) return nullptr;
    board->AddGeneratedContent(chip);
    chip->position(position());
    if (slotModule) slotModule->AddContent(chip);
    return chip;
}

void ChipGenerator::OnChangeSlot() {
    SlotContent::OnChangeSlot();
    const auto board = field();
    if (!board || !board->random() || !slotModule) return;
    const std::string key = RandomKey(slotModule->Center());
    random(board->random()->NewRandom(key));
}

void ChipGenerator::OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) {
    SlotContent::OnAddToSpace(target);
    const auto own = context();
    if (!own) return;
    colorSettings = own->GetArgument<LevelColorSettings>(true);
    // Copies painted with other settings, or with settings since gone, would be taken for these.
    paintedRecords.Clear();
    if (const auto hub = own->Get<ChipGeneratorController>()) {
        controllerReference = hub;
        hub->generators.emplace_back(std::static_pointer_cast<ChipGenerator>(shared_from_this()));
    }
}

void ChipGenerator::OnEnable() {
    Slot::NoteBoardChange();
    SlotContent::OnEnable();
}

void ChipGenerator::OnDisable() {
    Slot::NoteBoardChange();
    SlotContent::OnDisable();
}

void ChipGenerator::OnRemoveFromSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) {
    if (const auto hub = controller()) {
        const ChipGenerator* self = this;
        std::erase_if(hub->generators, [self](const std::weak_ptr<ChipGenerator>& entry) {
            const auto generator = entry.lock();
            return !generator || generator.get() == self;
        });
    }
    SlotContent::OnRemoveFromSpace(target);
}

} // namespace KMatchThree::Core
