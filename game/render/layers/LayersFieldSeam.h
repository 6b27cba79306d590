#pragma once

#include "framework/core/routines/Enumerator.h"

#include <memory>

namespace KMatchThree {
class Field;
} // namespace KMatchThree

namespace KMatchThree::Core {

class Slot;
class SlotInfo;
class Slots;

/// What the layers controller needs of a running board beyond what the field offers today.
// TODO(issue-21): each of these becomes the field's or the slot's own operation (Field::complete,
// Field::slots, Field::CreateSlot, Field::FillSlot, Field::RefreshPositionSmooth, Slot::Hiding).
class LayersFieldSeam {
public:
    /// Whether the level is already won; the field keeps no such mark yet.
    static bool IsComplete(const Field& field);
    /// The board's slot registry (the typed argument of the field context).
    static std::shared_ptr<Slots> SlotsOf(const Field& field);
    /// A new slot of the record on the board, registered and entered into the field.
    static std::shared_ptr<Slot> CreateSlot(Field& field, const SlotInfo& record);
    /// The record's contents cloned from their prototypes into the slot.
    static void FillSlot(Field& field, const std::shared_ptr<Slot>& slot, const SlotInfo& record);
    /// The slot taken off the board: its contents' bodies are switched off; the contents stay.
    static Korvane::Enumerator Hiding(std::shared_ptr<Slot> slot);
    /// The board refitted into its screen area; without fitting areas there is nothing to wait for.
    static Korvane::Enumerator RefreshPositionSmooth(std::shared_ptr<Field> field, float seconds);
};

} // namespace KMatchThree::Core
