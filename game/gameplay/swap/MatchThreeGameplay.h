#pragma once

#include "framework/core/extensions/Sequence.h"
#include "framework/core/routines/Enumerator.h"
#include "framework/core/values/Side.h"
#include "game/board/powerups/BombChipBase.h"
#include "game/gameplay/analysis/MatchAnalysis.h"
#include "game/gameplay/analysis/MatchThreeCombination.h"
#include "game/gameplay/analysis/MatchThreeSolution.h"
#include "game/gameplay/mixes/ChipMixRecipe.h"
#include "game/gameplay/moves/MatchThreeMove.h"
#include "game/gameplay/pipeline/LevelGameplay.h"

#include <cstdint>
#include <functional>
#include <map>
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

/// The swap play mode: the player drags a chip onto a neighbour (or taps one chip, then a
/// neighbour); a swap stays and counts as a move when it makes a line or a square, sets off a
/// power-up or starts a mix, and goes back otherwise. It also finds and resolves the board's matches,
/// rates the possible moves and shows a hint.
class MatchThreeGameplay : public LevelGameplay {
public:
    /// One match found at one slot.
    using Solution = MatchThreeSolution;
    /// One power-up rule.
    using Combination = MatchThreeCombination;
    /// One possible swap.
    using Move = MatchThreeMove;

    /// One finger's swap tracker: its control routine advances one step per touch update.
    class TouchToSwap {
    public:
        /// The tracker of a finger of the gameplay; the routine is made now and not yet advanced.
        explicit TouchToSwap(const std::shared_ptr<MatchThreeGameplay>& owner);
        /// Keeps the latest story and advances the routine by one step; nothing once it has ended.
        void OnTouch(const std::shared_ptr<Korvane::Controls::TouchStory>& story);

        /// The control routine.
        Korvane::Enumerator logic;
        /// The finger's latest touch story.
        std::shared_ptr<Korvane::Controls::TouchStory> touch;
        /// The owning mode.
        std::weak_ptr<MatchThreeGameplay> gameplay;

    private:
        Korvane::Enumerator Control();
        bool ended = false;
    };

    MatchThreeGameplay();

    /// The push around the first slot when a swap starts and when it fails.
    std::shared_ptr<ExplosionParameters> swapBouncing;
    /// The push around the slot of every new power-up chip.
    std::shared_ptr<ExplosionParameters> matchBouncing;
    /// The push around a slot selected by a tap.
    std::shared_ptr<ExplosionParameters> selectBouncing;
    /// One swap tracker per finger.
    std::map<std::int32_t, std::shared_ptr<TouchToSwap>> touchToSwap;
    /// Seconds of the swap move and of the way back.
    float swapDuration = 0.2f;
    /// Height of the sideways arc of the two chips passing each other, in world units.
    float swapOffset = 0.2f;
    /// Set while a swap routine runs past its validation.
    bool swapping = false;
    /// The two chips of the last successful swap: the one that started in the first slot, then the other.
    std::vector<std::shared_ptr<Chip>> lastSwaped;
    /// Whether 2 by 2 squares count as matches.
    bool squaresMatch = true;
    /// Enables the tap selection.
    bool useTouchClick = false;
    /// The power-up rules, in the order they are tried.
    std::vector<std::shared_ptr<Combination>> combinations;

    /// The level gameplay's keys, then "squares", "useClick", "swapDuration", "swapOffset",
    /// "swapBouncing", "matchBouncing", "selectBouncing", "combinations", "mixes".
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads them back; a missing key keeps the default.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;
    /// Gives a new swap mode the fields reading the source's text gives it; false when a part cannot be copied so.
    bool CopyFieldsFrom(const MatchThreeGameplay& from);
    /// The swap mode's colour bake: no ready lines of three at the start.
    std::shared_ptr<ColorBake> GetColorBake() override;
    /// The gameplay's entry, then the wait task's selection clearing.
    void OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) override;
    /// The gameplay's leave, then the selection clearing stops.
    void OnRemoveFromSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) override;
    /// Listens to the control's touch begin, touch and touch end.
    void SetupControl(const std::shared_ptr<Korvane::Controls::TouchControl>& touch) override;
    /// Stops listening.
    void ClearControl(const std::shared_ptr<Korvane::Controls::TouchControl>& touch) override;
    /// Finds the board's solutions and resolves them when there are any.
    Korvane::Enumerator Matching() override;
    /// The debug entry "Swapping".
    void OnDebugPipeline() override;
    /// Flashes the pieces of one of the best moves that share no piece with a better one.
    void ShowHint() override;
    /// Stops every slot's current content flashing.
    void HideHint() override;
    /// Pauses the hint countdown.
    void PauseHint() override { pauseHint = true; }
    /// Resumes the hint countdown.
    void ResumeHint() override { pauseHint = false; }
    /// Hides the hint and stops hints until the next wait task.
    void StopHint() override;
    /// Whether the move search finds at least one move.
    bool IsThereAnyPotentialTurns() override;
    /// Whether any slot holds a solution now.
    bool IsThereAnySolutions() override;

    /// The current content of the first selected slot when it is a chip; none otherwise.
    std::shared_ptr<Chip> selectedChip() const;
    /// A finger went down: a new tracker for it.
    void OnTouchBegin(const std::shared_ptr<Korvane::Controls::TouchStory>& touch);
    /// A finger moved (or is held): its tracker steps.
    void OnTouch(const std::shared_ptr<Korvane::Controls::TouchStory>& touch);
    /// A finger lifted: its tracker steps.
    void OnTouchEnd(const std::shared_ptr<Korvane::Controls::TouchStory>& touch);
    /// A tap: the tap selection, when enabled.
    void TouchClick(const std::shared_ptr<Korvane::Controls::TouchStory>& touch);
    /// Swaps the slot's chip with its neighbour at the side.
    void SwapByPlayer(const std::shared_ptr<Slot>& slot, Korvane::Utilities::Side side);
    /// Starts the swap of the two slots while the player's turn is awaited.
    void SwapByPlayer(const std::shared_ptr<Slot>& a, const std::shared_ptr<Slot>& b);
    /// True when the player may not act on these slots now.
    bool TurnBlocker(const std::vector<std::shared_ptr<Slot>>& slotsToUse) const;
    /// TurnBlocker of one slot, or of a swap's two, without a list made for them.
    bool TurnBlocker(const std::shared_ptr<Slot>& slot) const;
    bool TurnBlocker(const std::shared_ptr<Slot>& a, const std::shared_ptr<Slot>& b) const;
    /// Sets off the power-up chips of the slots that the activation type allows; calls the action
    /// when any was set off.
    Korvane::Enumerator ActivateByPlayer(BombActivationType type, std::function<void()> onSuccess,
                                         std::vector<std::shared_ptr<Slot>> slotsToUse);

    /// The rules of this mode over the board.
    MatchAnalysis Analysis() const;
    /// The solution at the slot, or none.
    std::shared_ptr<Solution> MatchAnaliz(const std::shared_ptr<Slot>& slot) const;
    /// The solutions of every slot, in registry order.
    std::vector<std::shared_ptr<Solution>> FindSolutions() const;
    /// Takes the solutions that share no piece, hits and scores them and leaves their power-ups.
    Korvane::Enumerator MatchSolutions(std::vector<std::shared_ptr<Solution>> solutions);
    /// Whether a new power-up chip may take the place of the content.
    static bool CanMakeBomb(const std::shared_ptr<SlotContent>& content);
    /// The possible moves, rated, produced lazily.
    Korvane::Extensions::Sequence<Move> FindMoves() const;
    /// The moves FindMoves produces, rated, without their solutions.
    std::vector<Move> RateMoves() const;
    /// Exchanges the chips of the move's slots without animation.
    void TemporarySwap(const Move& move) const;

private:
    Korvane::Enumerator SwapByPlayerRoutine(std::shared_ptr<Slot> a, std::shared_ptr<Slot> b);
    Korvane::Enumerator MixStart(std::shared_ptr<Slot> a, std::shared_ptr<Slot> b, std::shared_ptr<Chip> chipA,
                                 std::shared_ptr<Chip> chipB, std::shared_ptr<ChipMixRecipe> recipe);
    Korvane::Enumerator TouchClickLogic(std::shared_ptr<Korvane::Controls::TouchStory> touch);
    std::shared_ptr<Slot> PickSlot(Engine::Vector2 world) const;
    std::shared_ptr<ChipMixRecipe> RecipeOf(const Chip& a, const Chip& b) const;
    void Bounce(Engine::Vector2 centre, const std::shared_ptr<ExplosionParameters>& parameters) const;
    void PlaySound(const std::string& name) const;
    void OnStartTask(const std::shared_ptr<LevelGameplayTask>& task);
};

} // namespace KMatchThree::Core
