#pragma once

#include "game/board/chips/Chip.h"

namespace KMatchThree::Core {

/// The ingredient (sinker): a chip that ignores every hit until it stands on an ingredient target,
/// where the matching collects it.
class Ingredient : public Chip, public virtual IDestroyable {
public:
    /// Whether its slot holds an ingredient target.
    bool IsCollected() const;
    /// Only a collected ingredient can be hit.
    bool CanBeHit(const std::shared_ptr<HitContext>& context) const override;
    /// Scores it and hits it with reason Reaction, which starts its destruction.
    void Collect();
    /// Runs the collecting routine and waits for it.
    Korvane::Enumerator Destroying() override;
    /// Plays "Destroying", then leaves its slot and is killed.
    virtual Korvane::Enumerator Collecting();
};

} // namespace KMatchThree::Core
