#pragma once

#include "game/gameplay/boosters/FieldBoosterSlotBased.h"

#include <memory>
#include <string>

namespace KMatchThree::Core {

class ExplosionParameters;
class SimpleChip;

/// Reshuffles the plain chips of unchained slots; started from the use popup's shuffle button, it is
/// spent only when the board was reshuffled.
class ShuffleBooster : public FieldBoosterSlotBased {
public:
    /// The booster's number in the play log ("shuffle").
    static constexpr std::int32_t playLogNumber = 2;
    /// The callback of the animation at which the chips start moving.
    static constexpr const char* openCallback = "Open";

    ShuffleBooster();
    /// The push where each chip lands.
    std::shared_ptr<ExplosionParameters> putChipBouncing;

    /// The in-level keys, then "putChipBouncing".
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads them back.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;

protected:
    /// No slot can be tapped.
    bool FilterSlot(const std::shared_ptr<Slot>&) const override { return false; }
    Korvane::Enumerator SlotLogic(std::shared_ptr<Slot> slot) override;
    bool IsAutoredeem() const override { return false; }

private:
    void OnCallback(const std::string& name, bool& open) const;
    Korvane::Enumerator MoveChip(std::shared_ptr<SimpleChip> chip);
};

} // namespace KMatchThree::Core
