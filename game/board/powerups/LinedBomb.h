#pragma once

#include "game/board/hits/BombHitBase.h"
#include "game/board/powerups/BombChipBase.h"

#include <memory>

namespace KMatchThree::Core {

class LinedBombHit;

/// The line power-up: a coloured power-up whose explosion sends straight lines out of its slot.
class LinedBomb : public BombChipBase, public IColored {
public:
    /// The lines and their timing (prototype key "hit").
    std::shared_ptr<LinedBombHit> hit;

    /// A bomb with a default line hit.
    LinedBomb();

    /// The slot content's answer.
    bool CanBeHit(const std::shared_ptr<HitContext>& context) const override;
    /// Prepares the lines from the bomb's slot; its own slot is struck only when a rainbow destroys it.
    void OnStartDestroying() override;
    /// The record of the lines, for the effect that draws their waves.
    DestroyingEffectCallbacks GetDestroyingEffectCallbacks() const;
    /// The hit's lines, for the line effect.
    DestroyingEffectCallbacks DestroyingEffectRecords() const override { return GetDestroyingEffectCallbacks(); }
    /// Plays "Destroying" while the lines strike, then stops that clip and waits for it.
    Korvane::Enumerator Exploding() override;
    /// The power-up keys, then "hit".
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads them back.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;
    /// The power-up's copy, then a copy of the hit.
    bool CopyFieldsFrom(const LinedBomb& from);
};

} // namespace KMatchThree::Core
