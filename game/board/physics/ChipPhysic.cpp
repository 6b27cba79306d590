#include "game/board/physics/ChipPhysic.h"

#include "framework/core/contexts/LiveContext.h"
#include "framework/core/types/KindCast.h"
#include "framework/core/values/KRandom.h"
#include "framework/serialization/text/NumberText.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Serializator.h"
#include "framework/serialization/text/Writer.h"
#include "game/board/chips/Chip.h"
#include "game/board/pieces/Block.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/Slots.h"

namespace KMatchThree::Core {

using Korvane::Utilities::Side;

bool ChipPhysic::IsAvailableForFalling(const std::shared_ptr<Slot>& slot) {
    return slot && slot->IsAlive() && !slot->HasBaseContent<Chip>() && !slot->HasBaseContent<Block>();
}

std::shared_ptr<Slot> ChipPhysic::StraightTarget(const std::shared_ptr<Slot>& slot) {
    // The falling targets as GetFallingSlots lists them, walked in place: every resting chip asks this
    // every frame, and most have nowhere to go.
    if (!slot || !slot->IsActive()) return nullptr;
    // A single way down costs no draw, so a chip asking again and again while it rests leaves the
    // physics' stream alone; it costs no list either, as it is nearly every answer.
    std::shared_ptr<Slot> first;
    std::vector<std::shared_ptr<Slot>> open;
    for (const auto& [side, target] : slot->Falling()) {
        auto reached = target.lock();
        if (!reached || !reached->IsActive() || !IsAvailableForFalling(reached)) continue;
        if (!first) {
            first = std::move(reached);
            continue;
        }
        if (open.empty()) open.push_back(first);
        open.push_back(std::move(reached));
    }
    if (open.empty()) return first;
    return random()->ValueRange(std::span<const std::shared_ptr<Slot>>(open));
}

void ChipPhysic::Serialize(Korvane::Serialization::Writer& writer) const {
    LevelContent::Serialize(writer);
    writer.Write("acceleration", acceleration);
    writer.Write("speedMax", speedMax);
    writer.Write("speedInitial", speedInitial);
    writer.Write("generateInterval", generateInterval);
    writer.Write("bouncing", bouncing);
    if (!bouncing) return;
    writer.Write("impulsMin", impulsMin);
    writer.Write("impulsMax", impulsMax);
    writer.Write("landBouncing", landBouncing);
}

void ChipPhysic::Deserialize(const Korvane::Serialization::Reader& reader) {
    LevelContent::Deserialize(reader);
    reader.Read("acceleration", acceleration);
    reader.Read("speedMax", speedMax);
    reader.Read("speedInitial", speedInitial);
    reader.Read("generateInterval", generateInterval);
    reader.Read("bouncing", bouncing);
    if (!bouncing) return;
    reader.Read("impulsMin", impulsMin);
    reader.Read("impulsMax", impulsMax);
    reader.Read("landBouncing", landBouncing);
    if (!landBouncing) landBouncing = std::make_shared<ExplosionParameters>();
}

bool ChipPhysic::CopyFieldsFrom(const ChipPhysic& from) {
    using Korvane::Serialization::NumberText;
    const auto readAcceleration = NumberText::Reread(from.acceleration);
    const auto readSpeedMax = NumberText::Reread(from.speedMax);
    const auto readSpeedInitial = NumberText::Reread(from.speedInitial);
    const auto readInterval = NumberText::Reread(from.generateInterval);
    if (!readAcceleration || !readSpeedMax || !readSpeedInitial || !readInterval) return false;
    if (!LevelContent::CopyFieldsFrom(from)) return false;
    acceleration = *readAcceleration;
    speedMax = *readSpeedMax;
    speedInitial = *readSpeedInitial;
    generateInterval = *readInterval;
    bouncing = from.bouncing;
    // Without bouncing the text stops here and the rest keeps the new physics' defaults.
    if (!bouncing) return true;
    const auto readImpulsMin = NumberText::Reread(from.impulsMin);
    const auto readImpulsMax = NumberText::Reread(from.impulsMax);
    if (!readImpulsMin || !readImpulsMax) return false;
    impulsMin = *readImpulsMin;
    impulsMax = *readImpulsMax;
    return Korvane::Serialization::ISerializableExtensions::CopyNested(from.landBouncing, landBouncing);
}

std::shared_ptr<Slot> StraightChipPhysic::GetFallingSlot(const std::shared_ptr<Slot>& slot) {
    return StraightTarget(slot);
}

void RealisticChipPhysic::OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) {
    ChipPhysic::OnAddToSpace(target);
    const auto own = context();
    registry = own ? own->GetArgument<Slots>() : nullptr;
}

bool RealisticChipPhysic::CanFallStraight(const std::shared_ptr<Slot>& slot) {
    if (slot->HasBaseContent<Block>()) return false;
    for (const auto& target : slot->GetFallingSlots())
        if (IsAvailableForFalling(target)) return true;
    return false;
}

std::shared_ptr<Slot> RealisticChipPhysic::Diagonal(const std::shared_ptr<Slot>& slot) const {
    for (const Side side : {Side::BottomRight, Side::BottomLeft}) {
        const auto candidate = (*slot)[side];
        if (IsAvailableForFalling(candidate) && candidate->IsAvailableDiagonal(Side::Top)) return candidate;
    }
    return nullptr;
}

std::shared_ptr<Slot> RealisticChipPhysic::GetFallingSlot(const std::shared_ptr<Slot>& slot) {
    if (!slot) return nullptr;
    // The falling piece is the slot's current content: under a Top block that is the block.
    const auto piece = slot->GetCurrentContent();
    auto* chip = Korvane::KindCast<Chip>(piece.get());
    const auto settle = [chip](bool waiting) {
        if (chip) chip->waitingFalling = waiting;
    };
    if (auto straight = StraightTarget(slot)) {
        settle(false);
        return straight;
    }
    auto diagonal = Diagonal(slot);
    if (!diagonal) {
        settle(false);
        return nullptr;
    }
    // The slide waits while a chip lower on the board can still fall straight: judged on the slots,
    // not on where the chips are drawn, so both simulations slide in the same frame.
    if (piece) {
        const int row = slot->coordinate.Y();
        if (const auto board = slots())
            for (const auto& [coordinate, lower] : board->all) {
                if (!lower || !lower->visible() || coordinate.Y() >= row) continue;
                const auto moving = lower->GetGravityChip();
                if (!moving || moving == piece || !CanFallStraight(lower)) continue;
                settle(true);
                return nullptr;
            }
    }
    settle(false);
    return diagonal;
}

} // namespace KMatchThree::Core
