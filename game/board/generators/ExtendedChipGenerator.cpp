/*
 * Picks the next record from a design's recipe: a counted sequence first, then a weighted draw,
 * with the default plain chip as the fallback. The cases and switches must be set before the
 * generator enters the field, because entering measures the sequence from them. Alongside this,
 * the generator watches the falling targets of its slot and turns towards the first living one;
 * the same side later decides which edge of the slot's rectangle is stretched.
 */
#include "game/board/generators/ExtendedChipGenerator.h"

#include "framework/core/values/KRandom.h"
#include "game/board/generators/ChipGeneratorController.h"
#include "game/board/generators/DefaultChipGenerator.h"
#include "game/board/limiters/ChipCountLimiter.h"
#include "game/board/modules/SlotModule.h"
#include "game/board/records/CaseVariables.h"
#include "game/board/records/ContentInfo.h"
#include "game/board/records/ContentVariables.h"
#include "game/board/slots/Slot.h"

#include <algorithm>

namespace KMatchThree::Core {

using Korvane::Utilities::Side;
using Korvane::Utilities::Sides;

std::vector<std::type_index> ExtendedChipGenerator::GetVariblesTypes() const {
    auto types = ChipGenerator::GetVariblesTypes();
    types.emplace_back(typeid(ECGCasesVariable));
    types.emplace_back(typeid(IndexECGCasesVariable));
    types.emplace_back(typeid(GeneratorIndexVariable));
    return types;
}

void ExtendedChipGenerator::SetupVariable(const Korvane::Serialization::ISerializable& variable) {
    ChipGenerator::SetupVariable(variable);
    if (const auto* random = dynamic_cast<const ECGCasesVariable*>(&variable))
        randomCases = random->cases;
    else if (const auto* index = dynamic_cast<const IndexECGCasesVariable*>(&variable))
        indexCases = index->cases;
    else if (const auto* switches = dynamic_cast<const GeneratorIndexVariable*>(&variable)) {
        isUseIndex = switches->index;
        isUseRandom = switches->random;
    }
}

void ExtendedChipGenerator::OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) {
    ChipGenerator::OnAddToSpace(target);
    defaultChipInfo = DefaultChipGenerator::DefaultChipRecord();
    indexOrder = 0;
    indexOrderMax = 0;
    // Counts add up, so cases of 2 and 3 give a length of 5. With the switch off the length stays
    // 0.
    if (isUseIndex)
        for (const auto& entry : indexCases)
            if (entry) indexOrderMax += entry->count;
}

void ExtendedChipGenerator::OnRemoveFromSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) {
    if (const auto slot = watchedSlot.lock()) slot->UnwatchFallingWalk(watchToken);
    // Forgetting the slot keeps a later slot change from handing back a token that is already
    // spent.
    watchedSlot.reset();
    ChipGenerator::OnRemoveFromSpace(target);
}

void ExtendedChipGenerator::OnChangeSlot() {
    ChipGenerator::OnChangeSlot();
    const auto slot = slotModule ? slotModule->Slot() : nullptr;
    // Staying in the same slot keeps the existing watch, so the callback is not registered twice.
    if (slot == watchedSlot.lock()) return;
    if (const auto previous = watchedSlot.lock()) previous->UnwatchFallingWalk(watchToken);
    watchedSlot = slot;
    if (!slot) return;
    // The slot keeps the callback, so the callback holds the generator weakly and does nothing
    // once it is gone.
    std::weak_ptr<ExtendedChipGenerator> weak = std::static_pointer_cast<ExtendedChipGenerator>(shared_from_this());
    watchToken = slot->WatchFallingWalk([weak] {
        if (const auto generator = weak.lock()) generator->Orient();
    });
}

void ExtendedChipGenerator::Orient() {
    orientationSide = Side::Null;
    if (const auto slot = watchedSlot.lock())
        for (const auto& [side, target] : slot->Falling())
            if (target.lock()) {
                orientationSide = side;
                break;
            }
    // A side at 270 degrees is the unturned pose: it gives 0, while one at 180 gives -90. No
    // living target also gives 0.
    direction(orientationSide == Side::Null ? 0.0f : static_cast<float>(Sides::ToAngle(orientationSide) - 270));
}

Engine::Rect ExtendedChipGenerator::ModifySlotRect(Engine::Rect rect) const {
    const Engine::Vector2 p = position();
    float left = rect.xMin(), right = rect.xMax(), bottom = rect.yMin(), top = rect.yMax();
    switch (orientationSide) {
    // The edge opposite the exit side moves out. With the generator at x 3 and an Offset of 1,
    // leaving to the right pulls the left edge to 2. Min and max only ever widen the rectangle, so
    // an edge already further out stays.
    case Side::Right:
        left = std::min(left, p.x - Slot::Offset);
        break;
    case Side::Left:
        right = std::max(right, p.x + Slot::Offset);
        break;
    case Side::Top:
        bottom = std::min(bottom, p.y - Slot::Offset);
        break;
    case Side::Bottom:
        top = std::max(top, p.y + Slot::Offset);
        break;
    default:
        return rect;
    }
    return {left, bottom, right - left, top - bottom};
}

std::shared_ptr<ContentInfo> ExtendedChipGenerator::GetNextChipInfo() {
    // With counts 2 and 3, orders 0 and 1 are below the running sum 2 and take the first case;
    // orders 2 to 4 are below 5 and take the second.
    if (isUseIndex && indexOrder < indexOrderMax) {
        std::int32_t sum = 0;
        for (const auto& entry : indexCases) {
            if (!entry) continue;
            sum += entry->count;
            if (indexOrder >= sum) continue;
            ++indexOrder;
            // Without random cases the sequence starts over. With them the order stays at its
            // maximum, so every later call goes on to Weighted.
            if (indexOrder >= indexOrderMax && !isUseRandom) indexOrder = 0;
            return entry->info;
        }
    }
    if (!isUseIndex && !isUseRandom) return defaultChipInfo;
    return Weighted();
}

std::shared_ptr<ContentInfo> ExtendedChipGenerator::Weighted() {
    const auto hub = controller();
    const auto limiters = hub ? hub->CountLimiters() : std::vector<std::shared_ptr<ChipCountLimiter>>{};
    if (!limiters.empty()) {
        const auto self = std::static_pointer_cast<ChipGenerator>(shared_from_this());
        // A case that every limiter forces wins at once, in list order and without a draw.
        for (const auto& entry : randomCases) {
            if (!entry || !entry->info) continue;
            const auto prototype = entry->info->Reference;
            if (std::all_of(limiters.begin(), limiters.end(),
                            [&](const auto& limiter) { return limiter->IsForceGen(self, prototype); }))
                return entry->info;
        }
        // The verdicts are written into the case objects themselves and replaced on each call that
        // has limiters. Without limiters the flags stand as they are.
        for (const auto& entry : randomCases) {
            if (!entry) continue;
            const auto prototype = entry->info ? entry->info->Reference : nullptr;
            entry->enabled = std::all_of(limiters.begin(), limiters.end(),
                                         [&](const auto& limiter) { return limiter->IsAllowed(self, prototype); });
        }
    }
    float total = 0;
    for (const auto& entry : randomCases)
        if (entry && entry->enabled) total += entry->weight;
    if (total <= 0) return defaultChipInfo;
    // Weights 1 and 3 give a total of 4. A draw of 0.5 falls to -0.5 at the first case and takes
    // it; a draw of 2.5 leaves 1.5, then -1.5 at the second.
    float rest = random()->Range(0.0f, total);
    for (const auto& entry : randomCases) {
        if (!entry || !entry->enabled) continue;
        rest -= entry->weight;
        if (rest <= 0) return entry->info;
    }
    // Reached when rounding in the subtractions leaves a remainder above zero after the last case.
    return defaultChipInfo;
}

} // namespace KMatchThree::Core
