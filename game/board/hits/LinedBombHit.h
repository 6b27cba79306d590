#pragma once

#include "framework/core/values/Int2.h"
#include "framework/core/values/Side.h"
#include "game/board/hits/BombHitBase.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace KMatchThree::Core {

class HitContext;

/// The line hit: straight lines out of the epicentre in the chosen directions, each as wide as its
/// offset asks, struck one distance step after another; a line ends at the board's edge or after
/// the first line breaker it strikes.
class LinedBombHit : public BombHitBase {
public:
    /// One line in the making.
    struct Line {
        /// The direction.
        Korvane::Utilities::Side direction = Korvane::Utilities::Side::Null;
        /// How far the line lies beside the epicentre, a quarter turn counter-clockwise of its direction.
        std::int32_t offset = 0;
    };

    /// One line that reached at least one slot, for the effect that draws the waves.
    struct LineInfo {
        /// A line of the side at the offset, as a grid vector beside the epicentre, of no size yet.
        LineInfo(Korvane::Utilities::Side side, std::int32_t offset, float hitSpeed);
        /// Whether this is the line of the side at the offset.
        bool Equal(Korvane::Utilities::Side side, std::int32_t offset) const;

        Korvane::Utilities::Side side = Korvane::Utilities::Side::Right;
        /// The side turned a quarter turn counter-clockwise, times the offset.
        Korvane::Utilities::int2 offset{0, 0};
        /// The distance of the line's farthest struck slot.
        std::int32_t size = 0;
        /// Seconds between two steps.
        float hitSpeed = 0.05f;
    };

    /// The record of the lines that the owner hands to its destroying effect: the hit's own list.
    class LinesCallback final : public IDestroyingEffectCallback {
    public:
        std::shared_ptr<std::vector<LineInfo>> lines;
    };

    /// The push given at every struck slot.
    std::shared_ptr<ExplosionParameters> explosion;
    /// Half the width: each direction sends 2 × waveOffset + 1 parallel lines.
    std::int32_t waveOffset = 0;
    /// The directions of the lines, any of the eight sides.
    Korvane::Utilities::Side side = Korvane::Utilities::Side::Null;
    /// Seconds between two distance steps.
    float hitSpeed = 0.05f;
    /// The slots still to strike.
    std::vector<std::shared_ptr<Slot>> hitGroup;
    /// One record per line that reached a slot.
    std::shared_ptr<std::vector<LineInfo>> lineInfos = std::make_shared<std::vector<LineInfo>>();
    /// The hit of the group, made by Prepare.
    std::shared_ptr<HitContext> hitContext;
    /// Whether the epicentre's own slots are struck.
    bool hitSelf = false;

    /// No lines yet, with an empty push record.
    LinedBombHit();

    /// Writes "side", "offset", "explosion", "hitSpeed".
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads them back; missing keys keep their values.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;
    /// Gives this new hit what Deserialize gives it from the source's text, without the text.
    bool CopyFieldsFrom(const LinedBombHit& from);
    /// Builds the lines, the struck slots, the line records and the hit context.
    void Prepare(bool strikeSelf);
    /// Strikes the slots by distance steps while holding a matching-pool ticket.
    Korvane::Enumerator Logic() override;
    /// The record of the lines.
    DestroyingEffectCallbacks GetDestroyingEffectCallbacks() const override;
    /// Whether the slot's current content stops lines.
    static bool IsLineBreaker(const std::shared_ptr<Slot>& slot);
};

} // namespace KMatchThree::Core
