#pragma once

#include "framework/core/routines/Enumerator.h"
#include "game/board/colors/ItemColorInfo.h"
#include "game/board/content/LevelContent.h"
#include "game/board/hits/BombHitBase.h"

#include <memory>
#include <string>
#include <vector>

namespace KMatchThree::Core {

class Chip;
class LevelGameplay;
class Slot;
class SlotContent;

/// Two chips the player brought together, merged into one level content: it plays its animation
/// where they met, waits for the matching task, holds a matching-pool ticket and acts. Killing it
/// kills both chips.
class ChipMix : public LevelContent {
public:
    /// The slot the mix stands on (set by the play mode).
    std::shared_ptr<Slot> slot;
    /// Asset name of the effect emitted when the mixing animation has played.
    std::string effectName;
    /// Exactly two once set: the centre chip, then the second chip.
    std::vector<std::shared_ptr<Chip>> mixedChips;
    /// The mix colour.
    ItemColorInfo colorInfo = ItemColorInfo::None;

    /// Gives the mix its two chips; the play mode calls it before it enters the mix.
    void SetChips(const std::shared_ptr<Chip>& centre, const std::shared_ptr<Chip>& second);
    /// The first content's colour when it is known, else the second's, else Unknown; a known colour
    /// repaints the body.
    void ApplyColor(const std::shared_ptr<SlotContent>& first, const std::shared_ptr<SlotContent>& second);

    /// Called with the mix effect when one was made; nothing at this level.
    virtual void OnCreateEffect(const std::shared_ptr<LevelContent>&) {}
    /// The records handed to the mix effect: a repaint in the mix colour.
    virtual DestroyingEffectCallbacks GetEffectCallbacks() const;
    /// What the mix does once it holds its ticket.
    virtual Korvane::Enumerator Logic() = 0;
    /// Readies the mix with its two chips, right after it entered the field.
    virtual void Prepare(const std::shared_ptr<Chip>& centre, const std::shared_ptr<Chip>& second) = 0;

    /// Mixes are a base kind of their own.
    std::type_index GetContentBaseType() const override { return typeid(ChipMix); }
    /// The level-content entry, then the mix run on the field's routine core.
    void OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) override;
    /// The spatial leave, then both chips are killed.
    void OnRemoveFromSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) override;
    /// The level-content keys, then "effectName".
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads them back.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;

protected:
    /// The play mode of the field as a level gameplay; none without one.
    std::shared_ptr<LevelGameplay> levelGameplay() const;
    /// Adds the score rewards of the destroyable chips to the score, colours the mix after them and
    /// hides and kills both: the start of the explosion, rainbow and line explosion mixes.
    void SharedPreparation(const std::shared_ptr<Chip>& centre, const std::shared_ptr<Chip>& second);
    /// Plays "Destroying" without waiting, runs the routine, then stops that clip and waits.
    Korvane::Enumerator UnderDestroyingClip(Korvane::Enumerator work);

private:
    Korvane::Enumerator Run();
    void ShowChipIcons() const;
};

} // namespace KMatchThree::Core
