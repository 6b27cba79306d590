#pragma once

#include "game/board/kinds/SimpleChip.h"
#include "game/board/limiters/RanbomChipGenerator.h"

namespace KMatchThree::Core {

/// The mystery chip: a plain-looking chip that turns into the piece hidden in it when it breaks.
class RanbomChip : public SimpleChip, public IRandomContentHolder {
public:
    /// The piece it turns into; none breaks it like a plain chip.
    std::shared_ptr<SlotContent> next;

    /// The hidden piece.
    std::shared_ptr<SlotContent> nextContent() const override { return next; }
    /// Hides a piece in it.
    void nextContent(std::shared_ptr<SlotContent> content) override { next = std::move(content); }
    /// Draws the hidden piece from the field's mystery-content generator, when there is one.
    void SetNextContent();
    /// The plain chip's body, then a freshly drawn hidden piece.
    std::shared_ptr<Korvane::Spaces::SpaceObject> EmitBody() override;
    /// Puts the hidden piece on the slot that was hit, in its own place.
    void OnEndDestroying() override;
};

} // namespace KMatchThree::Core
