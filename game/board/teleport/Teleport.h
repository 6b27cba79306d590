#pragma once

#include "framework/core/values/Int2.h"
#include "game/board/pieces/SlotModifier.h"

#include <memory>

namespace Engine {
class Transform;
} // namespace Engine

namespace KMatchThree::Core {

class Slot;

/// The entrance of a teleport: a chip that comes to rest on its slot is passed on to the target
/// slot elsewhere on the board, so gravity goes on across a gap. A hit does nothing to it.
class Teleport : public SlotModifier {
public:
    /// The slot chips are passed to; none when the coordinate names no slot.
    std::weak_ptr<Slot> targetSlot;
    /// The target's coordinate, from the content record.
    Korvane::Utilities::int2 targetCoord = Korvane::Utilities::int2::Null;
    /// The mark at the entrance ("Teleport_out" under the body), or none.
    std::shared_ptr<Engine::Transform> teleport_out;
    /// The mark drawn over the target ("Teleport_in" under the body), or none.
    std::shared_ptr<Engine::Transform> teleport_in;

    /// Passes the chip of its slot to the target slot; true when it did.
    bool TeleportChip();
    /// Whether it could now bring a chip into the slot.
    bool IsPossbleTeleportToTarget(const std::shared_ptr<Slot>& slot) const;

    /// Finds its target and places its marks.
    void OnChangeSlot() override;
    /// The slot-content variables, then the target coordinate.
    std::vector<std::type_index> GetVariblesTypes() const override;
    /// Applies the slot-content variables, then takes the target coordinate.
    void SetupVariable(const Korvane::Serialization::ISerializable& variable) override;

private:
    Korvane::Enumerator Marks();
    bool FreeTarget(const Slot& target) const;
};

} // namespace KMatchThree::Core
