#pragma once

#include "framework/core/routines/CoroutineCore.h"
#include "framework/core/types/KindCast.h"
#include "framework/serialization/localization/ILocalized.h"
#include "framework/serialization/localization/LocalizedText.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Serializator.h"
#include "game/board/content/ILevelGameplay.h"
#include "game/board/content/LevelContent.h"
#include "game/gameplay/pipeline/LevelGameplayTask.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace Korvane::Controls {
class TouchControl;
} // namespace Korvane::Controls

namespace KMatchThree::Core {

class ChipMixRecipe;
class ColorBake;
class ExplosionParameters;
class ExternalTask;
class ItemColorPalette;
class Score;
class SimpleChip;
class Slots;

/// Why a level failed: the board had no move and no reshuffle gave one, or a goal or limitation of
/// the level ended it.
enum class FailReason : std::int32_t { Shuffle = 0, Context = 1 };

/// The play of one level on one field: the base of the swap, tap and chain play modes. It owns the
/// turn pipeline (a queue of tasks that one routine runs one after another on the field's routine
/// core), the level state flags, the move and match counters, the score, the slot registry, the
/// binding to the touch control, the hint settings and the reshuffle of a board without moves.
class LevelGameplay : public LevelContent, public ILevelGameplay, public Korvane::Localizations::ILocalized {
public:
    /// A task of the pipeline.
    using Task = LevelGameplayTask;
    /// A task of the gameplay's own, pooled by class.
    using InternalTask = Core::InternalTask;

    /// The level state, as flags.
    enum class State : std::int32_t {
        Default = 0,
        Playing = 1,
        WaitTurn = 2,
        LevelComplete = 4,
        LevelFailed = 8,
        GoalsComplete = 16
    };

    LevelGameplay();
    ~LevelGameplay() override;

    /// Asset name of the effect that shows points won.
    std::string scoreEffect() const override { return scoreEffectName; }
    /// Sets the score effect's asset name.
    void scoreEffect(std::string value) { scoreEffectName = std::move(value); }
    /// The match counter: the play modes raise it for every matching pass.
    std::int32_t matchDate() const override { return matchCounter; }
    /// Sets the match counter.
    void matchDate(std::int32_t value) { matchCounter = value; }
    /// How a coordinate without a slot treats falling and diagonal slides.
    BlockingType nullSlotBlockingType() const override { return nullSlotBlocking; }
    /// Set by the field before the gameplay enters it.
    void SetNullSlotBlockingType(BlockingType value) override { nullSlotBlocking = value; }
    /// Asset name of the slot highlight used by the field's highlight.
    std::string slotHighlighter() const override { return slotHighlighterName; }
    /// Sets the slot highlight's asset name.
    void slotHighlighter(std::string value) { slotHighlighterName = std::move(value); }
    /// Adds points to the run's score; nothing without a score.
    void AddScore(std::int32_t points) override;
    /// A routine that ends once the current task is the matching task.
    Korvane::Enumerator WaitForMatchingTask() override;

    /// Body name given to the slot registry.
    std::string slotRenderer;
    /// Feedback shown on the board when it is reshuffled.
    Korvane::Localizations::LocalizedText shuffleText;
    /// Fail reason shown when no reshuffle is possible.
    Korvane::Localizations::LocalizedText shuffleFailReason;
    /// The palette of the field context, taken on entering.
    std::shared_ptr<ItemColorPalette> colorPalette;
    /// The slot registry of the board, made on entering.
    std::shared_ptr<Slots> slots;
    /// The score of the level run, taken from the space context on entering.
    std::shared_ptr<Score> score;
    /// The touch control the play mode is bound to, or none.
    std::shared_ptr<Korvane::Controls::TouchControl> control;
    /// Number of moves made.
    std::int32_t turns = 0;
    /// The running task processor, or none before Start.
    std::shared_ptr<Korvane::Coroutines::CoroutineCore::Routine> taskProcessor;
    /// Finished tasks, reused by class; holds the running internal task too.
    std::vector<std::shared_ptr<InternalTask>> completeTasks;
    /// The queue; the first element runs next.
    std::deque<std::shared_ptr<Task>> internalTasks;
    /// External tasks waiting for the wait task to run them.
    std::deque<std::shared_ptr<ExternalTask>> externalTasks;
    /// The task whose routine runs now, or none.
    std::shared_ptr<Task> currentTask;
    /// Seconds of space time without a move after which a hint shows; 0 or less: no hints.
    float hintDelay = 10;
    /// Hints are stopped for the rest of the wait (every wait task clears it).
    bool stopHint = false;
    /// The hint countdown is paused.
    bool pauseHint = false;
    /// While not empty, an expiring hint countdown shows nothing; holders add and remove themselves.
    std::vector<const void*> hintLockers;
    /// While not empty, no reshuffle takes place.
    std::vector<const void*> shuffleLockers;
    /// Told at the end of every counted move.
    std::function<void()> onNextTurn = [] {};
    /// The level state.
    State state = State::Default;
    /// The chip pairs that make a mix in this mode.
    std::vector<std::shared_ptr<ChipMixRecipe>> mixes;

    // --- life on the field ---

    /// LevelGameplay: play modes are catalogued under the base class.
    std::type_index GetContentBaseType() const override { return std::type_index(typeid(LevelGameplay)); }
    /// The keys of shuffleText, then shuffleFailReason.
    std::vector<std::string> GetLocalizationKeys() const override;
    /// The content's entry; then the gameplay generator, the slot registry, the palette, the score,
    /// the debug listing and the control binding.
    void OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) override;
    /// Unbinds the control, then the content's leave.
    void OnRemoveFromSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) override;
    /// Starts the task processor on the field's routine core; a second call does nothing.
    void Start() override;
    /// The level-content keys, then "hintDelay", "nullSlotBlockingType", "slotRenderer",
    /// "scoreEffect", "slotHighlighter", "shuffleText", "shuffleFailReason".
    void Serialize(Korvane::Serialization::Writer& writer) const override;
    /// Reads them back; a missing key keeps the default.
    void Deserialize(const Korvane::Serialization::Reader& reader) override;
    /// Gives a new play mode the fields reading the source's text gives it; false when a number would not read
    /// back as it is.
    bool CopyFieldsFrom(const LevelGameplay& from);

    // --- what the play modes provide ---

    /// The colour bake that fills the colours the field design leaves open; none bakes nothing.
    virtual std::shared_ptr<ColorBake> GetColorBake() { return nullptr; }
    /// Binds the mode's touch handlers to the control.
    virtual void SetupControl(const std::shared_ptr<Korvane::Controls::TouchControl>& touch) = 0;
    /// Unbinds them.
    virtual void ClearControl(const std::shared_ptr<Korvane::Controls::TouchControl>& touch) = 0;
    /// The routine that finds and resolves the board's matches; the matching task runs it.
    virtual Korvane::Enumerator Matching() = 0;
    /// Adds the mode's own lines to the debug listing; nothing in the base.
    virtual void OnDebugPipeline() {}
    /// Shows a hint; nothing in the base.
    virtual void ShowHint() {}
    /// Hides the hint; nothing in the base.
    virtual void HideHint() {}
    /// Pauses the hint countdown; nothing in the base.
    virtual void PauseHint() {}
    /// Resumes the hint countdown; nothing in the base.
    virtual void ResumeHint() {}
    /// Stops hints for the rest of the wait; nothing in the base.
    virtual void StopHint() {}
    /// Whether the player has at least one move that makes a match.
    virtual bool IsThereAnyPotentialTurns() = 0;
    /// Whether the board holds a ready match now.
    virtual bool IsThereAnySolutions() = 0;

    // --- the task queue ---

    /// A task of class T: the first pooled T (taken out of the pool), else a new one, bound and created.
    template <class T> std::shared_ptr<T> EmitTask() {
        static_assert(std::is_base_of_v<Task, T>);
        // Every task start looks through the pool: the kinds' answers are kept per class.
        for (auto entry = completeTasks.begin(); entry != completeTasks.end(); ++entry)
            if (auto typed = Korvane::KindPointerCast<T>(*entry)) {
                completeTasks.erase(entry);
                return typed;
            }
        auto task = std::make_shared<T>();
        task->Bind(std::static_pointer_cast<LevelGameplay>(shared_from_this()), field());
        task->OnCreate();
        return task;
    }
    /// Queues a T last.
    template <class T> void NewTask() { internalTasks.push_back(EmitTask<T>()); }
    /// Queues a T first, so it runs next: two calls in a row run in the reverse order of the calls.
    template <class T> void NextTask() { internalTasks.push_front(EmitTask<T>()); }
    /// The task whose routine runs now, or none.
    std::shared_ptr<Task> GetCurrentTask() const { return currentTask; }
    /// The task that runs next, or none.
    std::shared_ptr<Task> GetNextTask() const { return internalTasks.empty() ? nullptr : internalTasks.front(); }
    /// A routine that ends once the current task is a T that the filter (when given) accepts.
    template <class T> Korvane::Enumerator WaitForTask(std::function<bool(const std::shared_ptr<T>&)> filter = {}) {
        while (true) {
            const auto typed = Korvane::KindPointerCast<T>(currentTask);
            if (typed && (!filter || filter(typed))) co_return;
            co_yield nullptr;
        }
    }
    /// A new external task, appended to the ones the wait task runs.
    std::shared_ptr<ExternalTask> NewExternalTask();
    /// A routine that runs the waiting external tasks one after another; none when none waits.
    Korvane::Enumerator DoExternalTasks();

    // --- moves and state ---

    /// Number of moves made.
    std::int32_t Turns() const { return turns; }
    /// Counts one move and nothing else.
    void NextTurn() { ++turns; }
    /// After a player's move: the play log's count, the move count, onMoveSuccess, the limitations and onNextTurn.
    void OnNextTurn();
    /// The same for a move of the end-of-level bonus, without the play log.
    void OnNextTurnBonus();
    /// Sets or clears one flag, leaving the others.
    void SetState(State flag, bool value);
    /// Whether the flag is set.
    bool HasState(State flag) const;
    /// Whether the field plays a simulation that waits for nothing: there a nested routine that ends in
    /// its first step hands on at once instead of a pass later.
    bool WaitsForNothing() const;
    /// Whether the task processor runs.
    bool IsPlaying() const override { return HasState(State::Playing); }
    /// Whether the wait task waits for the player's move.
    bool IsWaitingForPlayerTurn() const { return HasState(State::WaitTurn); }
    /// Whether the level is complete.
    bool IsLevelComplete() const { return HasState(State::LevelComplete); }
    /// Whether the level failed.
    bool IsLevelFailed() const { return HasState(State::LevelFailed); }
    /// False when a level limitation of the space refuses a move.
    bool AllowToMove() const;
    /// Whether a goal of the field has failed; false once the goals were found complete.
    bool IsGoalFailed() const;
    /// Whether every goal is reached; a level without goals only once no move is allowed.
    bool AreGoalsComplete();
    /// Puts the reason's text on every "LevelFailed.Reason" label.
    void SetFailReason(FailReason reason);
    /// The text SetFailReason chose last.
    const std::string& failReasonText() const { return lastFailReason; }

    // --- control ---

    /// Rebinds the mode to the touch control of the level space's camera operator, now or once one comes.
    void SetupControl();
    /// Unbinds the mode from its control.
    void ClearControl();

    // --- reshuffle ---

    /// Reshuffles every simple chip of an unchained slot; whether the board was reshuffled.
    bool Shuffle(bool immediate);
    /// Reshuffles the chips within their own slots (up to 100 keyed attempts); on failure every chip
    /// goes back home.
    bool Shuffle(std::vector<std::shared_ptr<SimpleChip>> chips, bool noCheck, bool immediate);

protected:
    /// The field's routine core, or none without a field.
    std::shared_ptr<Korvane::Coroutines::CoroutineCore> FieldCore() const;
    /// Whether moves are shown moving: false under a simulation that plays no animations, where a swap
    /// or a mix's approach takes no frames.
    bool AnimatesMoves() const;
    /// Takes the key's push record when the key holds one; a missing or empty record keeps the one there.
    static void ReadBouncing(const Korvane::Serialization::Reader& reader, std::string_view key,
                             std::shared_ptr<ExplosionParameters>& target);
    /// Replaces the list by the key's records, the empty ones left out, when the key is there; a
    /// missing key keeps the list.
    template <class T>
    static void ReadReplacing(const Korvane::Serialization::Reader& reader, std::string_view key,
                              std::vector<std::shared_ptr<T>>& list) {
        if (!reader.FindEntry(key)) return;
        list.clear();
        for (auto& item : reader.ReadCollection<std::shared_ptr<T>>(key))
            if (item) list.push_back(std::move(item));
    }
    /// The copy of a list that ReadReplacing reads: every mode starts with empty lists, so the copy holds a deep
    /// copy of each record, the empty ones left out; false when one cannot be copied.
    template <class T>
    static bool CopyReplacing(const std::vector<std::shared_ptr<T>>& from, std::vector<std::shared_ptr<T>>& list) {
        list.clear();
        list.reserve(from.size());
        for (const auto& item : from) {
            if (!item) continue;
            auto copy =
                Korvane::KindPointerCast<T>(Korvane::Serialization::ISerializableExtensions::CloneObject(*item));
            if (!copy) return false;
            list.push_back(std::move(copy));
        }
        return true;
    }

    /// The play mode's subscriptions to its touch control's begin, touch and end.
    std::uint64_t touchBeginToken = 0;
    std::uint64_t touchToken = 0;
    std::uint64_t touchEndToken = 0;
    /// The play mode's subscription to the pipeline's task starts.
    std::uint64_t startTaskToken = 0;

private:
    Korvane::Enumerator InternalTaskProcessor();
    Korvane::Enumerator ExternalTaskProcessor();
    Korvane::Enumerator DebugListing();
    std::shared_ptr<Korvane::ContentManager::LiveContext> SpaceContext() const;
    void CountMove();

    std::string scoreEffectName;
    std::string slotHighlighterName;
    std::int32_t matchCounter = 0;
    BlockingType nullSlotBlocking = BlockingType::Obstacle;
    std::string lastFailReason;
    // Bumped by every ClearControl, so a camera operator that arrives after a rebind is ignored.
    std::uint32_t controlRequest = 0;
};

/// The flags' union.
constexpr LevelGameplay::State operator|(LevelGameplay::State left, LevelGameplay::State right) {
    return static_cast<LevelGameplay::State>(static_cast<std::int32_t>(left) | static_cast<std::int32_t>(right));
}

} // namespace KMatchThree::Core
