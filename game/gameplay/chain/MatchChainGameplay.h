#pragma once

#include "framework/core/routines/Enumerator.h"
#include "framework/core/values/Side.h"
#include "game/board/colors/ItemColorInfo.h"
#include "game/gameplay/chain/MatchChainCombination.h"
#include "game/gameplay/mixes/ChipMixRecipe.h"
#include "game/gameplay/pipeline/LevelGameplay.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Controls {
class TouchStory;
} // namespace Korvane::Controls

namespace Korvane::Shapes {
class KLine2D;
} // namespace Korvane::Shapes

namespace KMatchThree::Core {

class ExplosionParameters;
class Slot;

/// The chain play mode: the player draws a path with one finger through pieces of one colour, each
/// a straight neighbour of the one before, and lets go to resolve it. A line follows the path. A path
/// of two slots or more is hit from its end back to its start and may leave a power-up on its first
/// plain chip; a path of exactly two chips of one of the mode's recipes starts that mix instead.
class MatchChainGameplay : public LevelGameplay {
public:
    /// One power-up rule.
    using Combination = MatchChainCombination;

    MatchChainGameplay();

    /// The push around a slot that joins the path.
    std::shared_ptr<ExplosionParameters> selectBouncing;
    /// The push around a slot that leaves the path or is resolved.
    std::shared_ptr<ExplosionParameters> unselectBouncing;
    /// The path's colour: None between paths, Unknown while a new path has no slot.
    ItemColorInfo stackColor = ItemColorInfo::None;
    /// Set from the finger going down until the matching starts.
    bool stackFilling = false;
    /// Raised after every change of the path.
    std::function<void()> onStackCountChanged = [] {};
    /// Raised when a new path starts.
    std::function<void()> onStartFillingStack = [] {};
    /// Raised with the path when the finger lifts.
    std::function<void(const std::vector<std::shared_ptr<Slot>>&)> onReleaseStack = [](const auto&) {};
    /// The neighbours the potential-turn test compares with, shared by every chain mode.
    static inline std::vector<Korvane::Utilities::Side> sidesToCheck = {Korvane::Utilities::Side::Right,
                                                                        Korvane::Utilities::Side::Bottom};
    /// Asset name of the line that follows the path.
    std::string lineName;
    /// The line that follows the path, or none.
    std::shared_ptr<Korvane::Shapes::KLine2D> line;
    /// The power-up rules, in the order they are tried.
    std::vector<std::shared_ptr<Combination>> combinations;

    /// The level gameplay's keys, then "line", "selectBouncing", "unselectBouncing", "combinations", "mixes".
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads them back; a missing key keeps the default.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;
    /// Gives a new chain mode the fields reading the source's text gives it; false when a part cannot be copied so.
    bool CopyFieldsFrom(const MatchChainGameplay& from);
    /// The lazy colour filler.
    std::shared_ptr<ColorBake> GetColorBake() override;
    /// The gameplay's entry, then the line under the space's root.
    void OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) override;
    /// The gameplay's leave, then the line's object is destroyed.
    void OnRemoveFromSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) override;
    /// Listens to the control's touch begin, touch and touch end.
    void SetupControl(const std::shared_ptr<Korvane::Controls::TouchControl>& touch) override;
    /// Stops listening.
    void ClearControl(const std::shared_ptr<Korvane::Controls::TouchControl>& touch) override;
    /// Resolves the released path: its mix, or its slots from the last to the first.
    Korvane::Enumerator Matching() override;
    /// Whether a coloured piece matches its neighbour at one of sidesToCheck.
    bool IsThereAnyPotentialTurns() override;
    /// Never: a chain board holds no ready match.
    bool IsThereAnySolutions() override { return false; }

    /// The path, in order of selection.
    const std::vector<std::shared_ptr<Slot>>& selectedSlots() const;
    /// The nearest clickable slot within a slot pitch of the world point.
    std::shared_ptr<Slot> GetSlot(Engine::Vector2 world) const;
    /// A finger went down on a slot: a new path starts.
    void OnTouchBegin(const std::shared_ptr<Korvane::Controls::TouchStory>& touch);
    /// The finger moved: the slot under it (at most a slot pitch from the path's end) goes to SelectSlot.
    void OnTouch(const std::shared_ptr<Korvane::Controls::TouchStory>& touch);
    /// Grows the path by the slot, or takes its last slot back when the finger returned.
    void SelectSlot(const std::shared_ptr<Slot>& slot);
    /// The finger lifted: the path is resolved by the next matching task.
    void OnTouchEnd(const std::shared_ptr<Korvane::Controls::TouchStory>& touch);
    /// Whether the slot may join the path.
    bool CanBeSelected(const std::shared_ptr<Slot>& slot) const;
    /// The first recipe of the two slots' contents, in either order; none for a dead slot or a content without ID.
    std::shared_ptr<ChipMixRecipe> GetMixRecipe(const std::shared_ptr<Slot>& a, const std::shared_ptr<Slot>& b) const;
    /// The recipe of a path of exactly two slots, or none.
    std::shared_ptr<ChipMixRecipe> GetSelectedMixRecipe() const;
    /// The first path slot holding a plain chip, or none.
    std::shared_ptr<Slot> GetSlotForBomb() const;
    /// The first rule the path passes, or none.
    std::shared_ptr<Combination> SuitableRule() const;
    /// The power-up preview and the listeners follow a change of the path.
    void OnStackSizeChanged();
    /// Draws the line through the path's slots.
    void UpdateStackLine();

private:
    Korvane::Enumerator LineMatching();
    Korvane::Enumerator Mixing();
    void Bounce(Engine::Vector2 centre, const std::shared_ptr<ExplosionParameters>& parameters) const;
    void RepaintLine();
    Engine::Vector2 WorldOf(const Slot& slot) const;
    bool MayWait() const;
};

} // namespace KMatchThree::Core
