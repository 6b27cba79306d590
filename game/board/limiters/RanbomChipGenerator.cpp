/*
 * Fills content holders by a weighted draw over the cases that the count limiters let through.
 * Entering a space runs SetNextContent, which asks GetNextSlotContent for a separate draw per
 * empty holder. That method first marks the allowed cases and sums their weights, then picks one
 * and makes a new piece from it.
 */
#include "game/board/limiters/RanbomChipGenerator.h"

#include "framework/core/contexts/LiveContext.h"
#include "framework/core/values/KRandom.h"
#include "game/board/colors/LevelColorSettings.h"
#include "game/board/generators/ChipGeneratorController.h"
#include "game/board/generators/GeneratedContent.h"
#include "game/board/limiters/ChipCountLimiter.h"
#include "game/board/records/CaseVariables.h"
#include "game/board/records/ContentInfo.h"
#include "game/board/slotcontent/SlotContent.h"

#include <algorithm>

namespace KMatchThree::Core {

void RanbomChipGenerator::SetNextContent() {
    const auto own = context();
    if (!own) return;
    // Holders that already have content keep it, so a repeated call fills only the empty ones.
    for (const auto& holder : own->GetAll<IRandomContentHolder>())
        if (!holder->nextContent()) holder->nextContent(GetNextSlotContent());
}

std::shared_ptr<SlotContent> RanbomChipGenerator::GetNextSlotContent() {
    const auto own = context();
    const auto hub = own ? own->Get<ChipGeneratorController>() : nullptr;
    const auto settings = own ? own->GetArgument<LevelColorSettings>(true) : nullptr;
    const auto limiters = hub ? hub->CountLimiters() : std::vector<std::shared_ptr<ChipCountLimiter>>{};
    float total = 0;
    for (const auto& entry : cases) {
        if (!entry) continue;
        const auto prototype = entry->info ? entry->info->Reference : nullptr;
        // No generator is passed, so a limiter's per-generator limit does not apply. Without a
        // controller the list is empty and every case is enabled.
        entry->enabled = std::all_of(limiters.begin(), limiters.end(),
                                     [&](const auto& limiter) { return limiter->IsAllowed(nullptr, prototype); });
        if (entry->enabled) total += entry->weight;
    }
    // Covers an empty case list, no allowed case and weights that sum to nothing.
    if (total <= 0) return nullptr;
    float rest = random()->Range(0.0f, total);
    std::shared_ptr<ContentInfo> picked;
    // Takes each enabled weight off the drawn number until it reaches 0 or less. With weights 1
    // and 3 and a draw of 2.5, the first leaves 1.5 and the second -1.5, so the second case is
    // picked.
    for (const auto& entry : cases) {
        if (!entry || !entry->enabled) continue;
        rest -= entry->weight;
        if (rest <= 0) {
            picked = entry->info;
            break;
        }
    }
    // A case without info still takes part in the draw by its weight; when it is picked, the
    // result is none.
    if (!picked || !picked->Reference) return nullptr;
    return std::dynamic_pointer_cast<SlotContent>(GeneratedContent::Make(*picked, settings.get(), *random()));
}

std::vector<std::type_index> RanbomChipGenerator::GetVariblesTypes() const {
    auto types = LevelExtension::GetVariblesTypes();
    types.emplace_back(typeid(RanbomECGCasesVariable));
    return types;
}

void RanbomChipGenerator::SetupVariable(const Korvane::Serialization::ISerializable& variable) {
    LevelExtension::SetupVariable(variable);
    if (const auto* list = dynamic_cast<const RanbomECGCasesVariable*>(&variable)) cases = list->cases;
}

void RanbomChipGenerator::OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) {
    LevelExtension::OnAddToSpace(target);
    SetNextContent();
}

} // namespace KMatchThree::Core
