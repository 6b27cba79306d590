#pragma once

#include "game/gameplay/mixes/ChipMix.h"
#include "game/gameplay/mixes/IMixableChip.h"

#include <functional>
#include <memory>

namespace KMatchThree::Core {

class Slot;
class SlotContent;

/// A mix led by a power-up that brings its own mix behaviour: of two mixable chips the one of lower
/// priority leads (the second chip given on a tie).
class MixableChipMix final : public ChipMix {
public:
    /// The error written when neither chip is mixable.
    static constexpr const char* noMixableError = "At least one of the chips must be mixable with the second one";

    /// The content a mystery chip hides, or none for any other piece.
    using MysteryContent = std::function<std::shared_ptr<SlotContent>(const std::shared_ptr<SlotContent>&)>;
    // TODO(issue-27): the mystery chip's next content; the chip kinds install the lookup.
    /// Installs how a mystery chip's hidden content is found (an empty one finds none).
    static void SetMysteryContent(MysteryContent lookup);

    /// The leading chip's mix behaviour; none when neither chip is mixable.
    std::shared_ptr<IMixableChip> mixable;
    /// The leading chip.
    std::shared_ptr<Chip> center;
    /// The other chip.
    std::shared_ptr<Chip> second;
    /// Where a mystery chip's content goes once the mix is over.
    std::shared_ptr<Slot> randomSlot;
    /// A mystery chip's hidden content.
    std::shared_ptr<SlotContent> random_nextContent;

    /// Finds the leading chip, counts both chips as destroyed for the score and the goals, and hands
    /// the leading chip the mix.
    void Prepare(const std::shared_ptr<Chip>& centre, const std::shared_ptr<Chip>& secondChip) override;
    /// The leading chip's mix logic, then its end, then a mystery chip's content on its slot.
    Korvane::Enumerator Logic() override;
};

} // namespace KMatchThree::Core
