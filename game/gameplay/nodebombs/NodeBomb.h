#pragma once

#include "game/board/colors/ItemColorInfo.h"
#include "game/gameplay/mixes/IMixableChip.h"
#include "game/gameplay/nodebombs/NodeBombBase.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace KMatchThree::Core {

/// The colour bomb: it strikes every chip of one colour, drawn from the board when it is first
/// needed, and leads mixes with other chips.
class NodeBomb : public NodeBombBase, public IMixableChip {
public:
    /// Line bombs whose sibling of the other direction a mix may make as well, in both directions.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 2> lineSiblings = {
        std::pair<std::string_view, std::string_view>{"PowerUp_Horizontal", "PowerUp_Vertical"},
        std::pair<std::string_view, std::string_view>{"HorizontalLineBomb", "VerticalLineBomb"}};

    /// The colour whose chips are targeted; None until chosen.
    ItemColorInfo targetColor = ItemColorInfo::None;
    /// Of two mixable chips the lower value leads the mix.
    std::int32_t mixPriority = 0;
    /// The other chip of a mix.
    std::shared_ptr<Chip> secondMixChip;

    /// Whether a content is a target by its colour; the first call with no target colour draws it.
    virtual bool TargetFilter(const std::shared_ptr<SlotContent>& content);

    /// The chips of interactable slots, born before the current match, destroyable and let through
    /// by the filter, in registry order.
    std::vector<std::shared_ptr<SlotContent>> GetNodeTargets() override;
    /// Hits the target slot with scoring.
    void OnReachedTheTarget(const std::shared_ptr<LevelContent>& effect, const std::shared_ptr<Slot>& target,
                            const std::shared_ptr<HitContext>& context) override;
    /// One straight flight at a speed drawn between 6 and 9.
    DestroyingEffectCallbacks NodeEffectSetup() override;

    std::int32_t MixPriority() const override { return mixPriority; }
    void MixPriority(std::int32_t value) override { mixPriority = value; }
    /// Keeps the other chip, takes its colour when it has a matchable one, and sets the epicentre.
    void PrepareMixWith(const std::shared_ptr<Chip>& centre, const std::shared_ptr<Chip>& second) override;
    /// Strikes by the other chip: every chip with another node bomb, power-ups made of the targets
    /// with another power-up, the chips of its colour otherwise.
    Korvane::Enumerator MixLogic() override;

    /// The node-bomb keys, then "MixPriority".
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads them back.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;

protected:
    /// The chips of interactable slots, born before the current match and destroyable, but the bomb.
    std::vector<std::shared_ptr<SlotContent>> Candidates() const;
    /// The draws that only shape the flights: a keyed stream of the bomb's generator, which never moves
    /// the bomb's own stream, so the board is the same whether the flights are shown or not.
    Korvane::Utilities::KRandom& FlightRandom();

private:
    std::shared_ptr<Korvane::Utilities::KRandom> flightRandom;
    void ChooseTargetColor();
    Korvane::Enumerator TurnChipsIntoPowerUps(std::shared_ptr<BombChipBase> powerUp);
};

/// A coloured node bomb: it targets the chips of its own colour, whatever it is mixed with.
class ColorNodeBomb final : public NodeBomb, public IColored {
public:
    /// A coloured content passes when its colour matches the bomb's.
    bool TargetFilter(const std::shared_ptr<SlotContent>& content) override;
    /// One curved flight of a duration drawn between 0.2 and 0.3 s, then a repaint in the bomb's colour.
    DestroyingEffectCallbacks NodeEffectSetup() override;
};

} // namespace KMatchThree::Core
