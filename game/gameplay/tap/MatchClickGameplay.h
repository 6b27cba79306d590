#pragma once

#include "framework/core/routines/Enumerator.h"
#include "game/gameplay/mixes/ChipMixRecipe.h"
#include "game/gameplay/pipeline/LevelGameplay.h"
#include "game/gameplay/tap/MatchClickCombination.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Korvane::Controls {
class TouchStory;
} // namespace Korvane::Controls

namespace KMatchThree::Core {

class Chip;
class ExplosionParameters;
class Slot;
class SlotContent;

/// The tap play mode: the player presses a chip and lets go over it; the group of same-colour pieces
/// joined to it through straight neighbours is hit when it holds two slots or more, and a group that
/// fits a power-up rule leaves that power-up. A tapped power-up next to a chip of one of the mode's
/// recipes starts that mix instead. While the player may move, every group that would make a power-up
/// wears that power-up's overlay picture.
class MatchClickGameplay : public LevelGameplay {
public:
    /// One power-up rule.
    using Combination = MatchClickCombination;

    MatchClickGameplay();

    /// The push around a slot when the finger first rests on it.
    std::shared_ptr<ExplosionParameters> clickBouncing;
    /// The push around the tapped slot when its group is resolved.
    std::shared_ptr<ExplosionParameters> matchBouncing;
    /// The slot under the finger (the tapped slot), later the slot that receives the power-up.
    std::shared_ptr<Slot> matchingSlot;
    /// The power-up rules, in the order they are tried.
    std::vector<std::shared_ptr<Combination>> combinations;

    /// The level gameplay's keys, then "clickBouncing", "matchBouncing", "combinations", "mixes".
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads them back; a missing key keeps the default.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;
    /// Gives a new tap mode the fields reading the source's text gives it; false when a part cannot be copied so.
    bool CopyFieldsFrom(const MatchClickGameplay& from);
    /// The lazy colour filler.
    std::shared_ptr<ColorBake> GetColorBake() override;
    /// The gameplay's entry, then the overlays follow the pipeline's tasks.
    void OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) override;
    /// Stops following the tasks, then the gameplay's leave.
    void OnRemoveFromSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) override;
    /// Listens to the control's touch and touch end (a touch begin means nothing here).
    void SetupControl(const std::shared_ptr<Korvane::Controls::TouchControl>& touch) override;
    /// Stops listening.
    void ClearControl(const std::shared_ptr<Korvane::Controls::TouchControl>& touch) override;
    /// Resolves the tapped slot: its mix, or its group.
    Korvane::Enumerator Matching() override;
    /// Whether two straight neighbours match in colour, or a power-up chip lies on the board.
    bool IsThereAnyPotentialTurns() override;
    /// Never: a tap board holds no ready match.
    bool IsThereAnySolutions() override { return false; }

    /// A finger is down: the slot under it becomes the matching slot.
    void OnTouch(const std::shared_ptr<Korvane::Controls::TouchStory>& touch);
    /// The finger lifted over the matching slot: the matching task runs next.
    void OnTouchEnd(const std::shared_ptr<Korvane::Controls::TouchStory>& touch);
    /// Every group of two slots or more, in registry order of their first candidate.
    std::vector<std::vector<std::shared_ptr<Slot>>> FindMoves() const;
    /// Appends the centre slot's group (joined through straight neighbours of matching colour) to the list.
    std::vector<std::shared_ptr<Slot>>& Matcher(std::vector<std::shared_ptr<Slot>>& list,
                                                const std::shared_ptr<Slot>& centre) const;
    /// Lays each group's power-up picture over its chips.
    void ShowOverlay();
    /// Takes every overlay picture the mode laid on the board away.
    void HideOverelay();
    /// The first rule that the contents pass, or none.
    std::shared_ptr<Combination> SuitableRule(const std::vector<std::shared_ptr<SlotContent>>& contents) const;

private:
    Korvane::Enumerator MixTapped(std::shared_ptr<Chip> chipA, std::shared_ptr<Chip> chipB,
                                  std::shared_ptr<ChipMixRecipe> recipe);
    Korvane::Enumerator MatchGroup(std::vector<std::shared_ptr<Slot>> group);
    std::shared_ptr<ChipMixRecipe> TappedMix(std::shared_ptr<Chip>& neighbour) const;
    std::shared_ptr<Slot> PickSlot(Engine::Vector2 world) const;
    bool AcceptsTouch(const Korvane::Controls::TouchStory& touch) const;
    void ShowGroup(const std::shared_ptr<Slot>& slot);
    void Bounce(Engine::Vector2 centre, const std::shared_ptr<ExplosionParameters>& parameters) const;
    void OnStartTask(const std::shared_ptr<LevelGameplayTask>& task);

    // The pieces ShowOverlay laid a picture on since the last HideOverelay.
    std::vector<std::weak_ptr<SlotContent>> overlaid;
};

} // namespace KMatchThree::Core
