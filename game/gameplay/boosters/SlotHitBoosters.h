#pragma once

#include "game/gameplay/boosters/FieldBoosterSlotBased.h"

#include <memory>
#include <string>

namespace KMatchThree::Core {

class BombHit;
class ExplosionParameters;
class LinedBombHit;

/// Hits one slot, as the player's own hit, and pushes the chips around it.
class LollipopBooster : public FieldBoosterSlotBased {
public:
    /// The booster's number in the play log ("hammer").
    static constexpr std::int32_t playLogNumber = 0;
    LollipopBooster();
    /// The push around the target.
    std::shared_ptr<ExplosionParameters> hitBouncing;
    /// The in-level keys, then "hitBouncing".
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads them back.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;

protected:
    bool FilterSlot(const std::shared_ptr<Slot>& slot) const override;
    Korvane::Enumerator SlotLogic(std::shared_ptr<Slot> slot) override;
    bool IsAutoredeem() const override { return true; }
};

/// Fires a line hit from the target slot.
class LinedBooster : public FieldBoosterSlotBased {
public:
    /// The booster's number in the play log ("plus").
    static constexpr std::int32_t playLogNumber = 1;
    LinedBooster();
    /// The line hit.
    std::shared_ptr<LinedBombHit> hit;
    /// Effect asset emitted at the booster when the line fires; empty: none.
    std::string destroyingEffect;
    /// The in-level keys, then "hit", "destroyingEffect".
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads them back.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;

protected:
    bool FilterSlot(const std::shared_ptr<Slot>& slot) const override;
    Korvane::Enumerator SlotLogic(std::shared_ptr<Slot> slot) override;
    bool IsAutoredeem() const override { return true; }

private:
    Korvane::Enumerator Explosion(std::shared_ptr<Slot> slot);
};

/// Fires a radius hit around the target slot.
class WrappedBooster : public FieldBoosterSlotBased {
public:
    WrappedBooster();
    /// The radius hit.
    std::shared_ptr<BombHit> hit;
    /// The in-level keys, then "hit".
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads them back.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;

protected:
    bool FilterSlot(const std::shared_ptr<Slot>& slot) const override;
    Korvane::Enumerator SlotLogic(std::shared_ptr<Slot> slot) override;
    bool IsAutoredeem() const override { return true; }

private:
    Korvane::Enumerator Explosion(std::shared_ptr<Slot> slot);
};

} // namespace KMatchThree::Core
