/*
 * Runs one level as a coroutine on the field's routine core, which takes tasks from the front of a
 * queue and runs each to its end. OnAddToSpace gathers the generator, slot registry, palette,
 * score and touch control, and Start launches the processor, whose first task is gravity. Internal
 * tasks go back to a pool for reuse, while external ones wait in their own queue until
 * DoExternalTasks is run. The state flags are shared between the pipeline and the goal checks. The
 * reshuffle works on the real board and puts the chips back when no arrangement passes.
 */
#include "game/gameplay/pipeline/LevelGameplay.h"

#include "framework/core/behaviours/Behaviour.h"
#include "framework/core/camera/CameraOperator.h"
#include "framework/core/contexts/KeptItems.h"
#include "framework/core/contexts/LiveContext.h"
#include "framework/core/extensions/TextFormat.h"
#include "framework/core/input/TouchControl.h"
#include "framework/core/spaces/Space.h"
#include "framework/core/values/KRandom.h"
#include "framework/debug/panel/DebugPanel.h"
#include "framework/serialization/text/NumberText.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"
#include "framework/ui/labels/LabelFormat.h"
#include "game/board/animation/LevelContentAnimator.h"
#include "game/board/bake/ColorBake.h"
#include "game/board/chips/SimpleChip.h"
#include "game/board/colors/ItemColorPalette.h"
#include "game/board/events/StartedStep.h"
#include "game/board/field/Field.h"
#include "game/board/goals/IFailReason.h"
#include "game/board/goals/LevelGoal.h"
#include "game/board/goals/LevelLimitation.h"
#include "game/board/modules/SlotModule.h"
#include "game/board/powerups/ExplosionParameters.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/Slots.h"
#include "game/gameplay/pipeline/LevelServicesLink.h"
#include "game/gameplay/score/Score.h"
#include "game/gameplay/tasks/ExternalTask.h"
#include "game/gameplay/tasks/GravityTask.h"
#include "game/gameplay/tasks/MatchingTask.h"

#include <algorithm>

namespace KMatchThree::Core {
namespace {

// Every wait asks the goals and limitations of a context that holds every piece: they are kept, in the
// context's order, and walked in place. The answers only read the board, so the kept list stays as it is
// during a walk; the walk goes by index all the same, so a list let go meanwhile ends it instead of
// leaving it on freed items.
template <class T, class Test>
bool AnyKept(const std::shared_ptr<Korvane::ContentManager::LiveContext>& own, const Test& test) {
    const auto kept = Korvane::ContentManager::KeptItems<T>::Of(own);
    const std::vector<std::shared_ptr<T>>& items = kept->Items();
    for (std::size_t index = 0; index < items.size(); ++index) {
        // An own reference keeps the item alive through its test even if the list lets it go
        // meanwhile.
        const std::shared_ptr<T> item = items[index];
        if (test(*item)) return true;
    }
    return false;
}

} // namespace

LevelGameplay::LevelGameplay() = default;

LevelGameplay::~LevelGameplay() = default;

void LevelGameplay::AddScore(std::int32_t points) {
    if (score) score->AddScore(points);
}

Korvane::Enumerator LevelGameplay::WaitForMatchingTask() { return WaitForTask<MatchingTask>(); }

std::vector<std::string> LevelGameplay::GetLocalizationKeys() const {
    std::vector<std::string> keys = shuffleText.GetLocalizationKeys();
    for (auto& key : shuffleFailReason.GetLocalizationKeys()) keys.push_back(std::move(key));
    return keys;
}

void LevelGameplay::OnAddToSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) {
    LevelContent::OnAddToSpace(target);
    const auto board = field();
    // The gameplay draws from a generator of its own, keyed by name from the field's one; Shuffle
    // later derives its attempts from it.
    if (board && board->random()) random(board->random()->NewRandom(std::string("Gameplay")));
    if (const auto bake = GetColorBake()) bake->Bake(context());
    if (board) {
        slots = Korvane::Spaces::SpacePhysicalItemBase::New<Slots>(slotRenderer);
        board->AddContent(slots);
        // Also set as an argument of the field context, so that others can get the registry by its
        // type.
        board->fieldContext->SetArgument<Slots>(slots);
    }
    if (const auto own = context()) {
        // A palette given as a context argument wins over one held as an item of the context.
        colorPalette = own->GetArgument<ItemColorPalette>();
        if (!colorPalette) colorPalette = own->Get<ItemColorPalette>();
    }
    if (const auto spaceContext = SpaceContext()) score = spaceContext->Get<Score>();
    if (const auto core = FieldCore()) core->Run(DebugListing());
    SetupControl();
}

void LevelGameplay::OnRemoveFromSpace(const std::shared_ptr<Korvane::Spaces::Space>& target) {
    // Unbinding comes first and also raises the request number, so a camera operator that is still
    // awaited can no longer bind this gameplay.
    ClearControl();
    LevelContent::OnRemoveFromSpace(target);
}

void LevelGameplay::Start() {
    if (taskProcessor) return;
    const auto core = FieldCore();
    // Without a core taskProcessor stays empty, so a later Start can still launch the processor.
    if (!core) return;
    taskProcessor = core->Run(InternalTaskProcessor());
}

// The keys here and in Deserialize must stay the same, or a saved value is passed over on reading
// and the default stays.
void LevelGameplay::Serialize(Korvane::Serialization::Writer& writer) const {
    LevelContent::Serialize(writer);
    writer.Write("hintDelay", hintDelay);
    writer.Write("nullSlotBlockingType", nullSlotBlocking);
    writer.Write("slotRenderer", slotRenderer);
    writer.Write("scoreEffect", scoreEffectName);
    writer.Write("slotHighlighter", slotHighlighterName);
    writer.Write("shuffleText", shuffleText);
    writer.Write("shuffleFailReason", shuffleFailReason);
}

void LevelGameplay::Deserialize(const Korvane::Serialization::Reader& reader) {
    LevelContent::Deserialize(reader);
    reader.Read("hintDelay", hintDelay);
    reader.Read("nullSlotBlockingType", nullSlotBlocking);
    reader.Read("slotRenderer", slotRenderer);
    reader.Read("scoreEffect", scoreEffectName);
    reader.Read("slotHighlighter", slotHighlighterName);
    reader.Read("shuffleText", shuffleText);
    reader.Read("shuffleFailReason", shuffleFailReason);
}

namespace {

// Only the written half of a text reads back: the other keeps the new mode's empty default.
Korvane::Localizations::LocalizedText WrittenText(const Korvane::Localizations::LocalizedText& from) {
    Korvane::Localizations::LocalizedText read;
    read.localized = from.localized;
    (from.localized ? read.key : read.text) = from.localized ? from.key : from.text;
    return read;
}

} // namespace

bool LevelGameplay::CopyFieldsFrom(const LevelGameplay& from) {
    // The delay is checked before anything is copied, so a number that does not survive being
    // written and read leaves this gameplay untouched.
    const auto readDelay = Korvane::Serialization::NumberText::Reread(from.hintDelay);
    if (!readDelay || !LevelContent::CopyFieldsFrom(from)) return false;
    hintDelay = *readDelay;
    nullSlotBlocking = from.nullSlotBlocking;
    slotRenderer = from.slotRenderer;
    scoreEffectName = from.scoreEffectName;
    slotHighlighterName = from.slotHighlighterName;
    shuffleText = WrittenText(from.shuffleText);
    shuffleFailReason = WrittenText(from.shuffleFailReason);
    return true;
}

bool LevelGameplay::AnimatesMoves() const {
    const auto board = field();
    return !board || !board->simulation || board->simulation->AllowAnimations();
}

void LevelGameplay::ReadBouncing(const Korvane::Serialization::Reader& reader, std::string_view key,
                                 std::shared_ptr<ExplosionParameters>& target) {
    std::shared_ptr<ExplosionParameters> read;
    if (reader.Read(key, read) && read) target = std::move(read);
}

// Without a field or a simulation the answer is no, so ordinary play keeps its waits.
bool LevelGameplay::WaitsForNothing() const {
    const auto board = field();
    return board && board->simulation && !board->simulation->AllowToWait();
}

std::shared_ptr<ExternalTask> LevelGameplay::NewExternalTask() {
    auto task = EmitTask<ExternalTask>();
    // The queue and the caller share the same task, so the caller can still change it until the
    // queue reaches it.
    externalTasks.push_back(task);
    return task;
}

Korvane::Enumerator LevelGameplay::DoExternalTasks() {
    // An empty routine tells the caller that there is nothing to run, without starting one that
    // ends at once.
    if (externalTasks.empty()) return {};
    return ExternalTaskProcessor();
}

Korvane::Enumerator LevelGameplay::ExternalTaskProcessor() {
    // The queue is looked at again after each task, so one added while another runs is still taken
    // in this pass. A frame passes after each task.
    while (!externalTasks.empty()) {
        const auto task = externalTasks.front();
        externalTasks.pop_front();
        Korvane::Enumerator logic = task->Logic();
        co_yield logic;
        co_yield nullptr;
    }
}

Korvane::Enumerator LevelGameplay::InternalTaskProcessor() {
    if (events) events->onLevelStart.Invoke();
    // Anything queued before this point is dropped, including tasks queued by onLevelStart
    // listeners, so the level opens with gravity alone.
    internalTasks.clear();
    SetState(State::Playing, true);
    NextTask<GravityTask>();
    while (true) {
        if (internalTasks.empty()) {
            // Cleared while idle, so WaitForTask cannot match a task that has already ended. The
            // loop does not end on an empty queue but looks again next frame.
            currentTask = nullptr;
            co_yield nullptr;
            continue;
        }
        const auto task = internalTasks.front();
        internalTasks.pop_front();
        // Set before the start event and before Logic, so listeners and the task itself already
        // see it as the current one.
        currentTask = task;
        // The pool holds every internal task that is not queued, the running one included, so a task
        // queued by the running one may be this very object again.
        if (auto internal = Korvane::KindPointerCast<InternalTask>(task)) completeTasks.push_back(std::move(internal));
        if (events) events->onStartTask.Invoke(task);
        Korvane::Enumerator logic = task->Logic();
        // Where nothing waits, the task's first step is run here and now. A routine that comes
        // back empty is not yielded, and the loop goes on to the next task in the same step.
        if (WaitsForNothing()) logic = StartedStep(std::move(logic));
        if (logic) co_yield logic;
    }
}

Korvane::Enumerator LevelGameplay::DebugListing() {
    // Decided once, on entering the space: with the panel inactive the listing ends in its first
    // step and does not come back when the panel is opened later.
    if (!Korvane::DebugTools::DebugPanel::IsActive()) co_return;
    using Korvane::DebugTools::DebugPanel;
    while (IsAlive()) {
        DebugPanel::Log("Current Task", "Gameplay", currentTask ? currentTask->ToString() : std::string("None"));
        std::string queued;
        for (const auto& task : internalTasks) queued += (queued.empty() ? "" : "\n") + task->ToString();
        DebugPanel::Log("Internal Tasks", "Gameplay", queued);
        DebugPanel::Log("External Tasks", "Gameplay", externalTasks.size());
        if (score) {
            const auto reached = [this](int star) {
                return std::string(score->StarIsReached(star) ? "True" : "False");
            };
            DebugPanel::Log("Score", "Gameplay",
                            std::to_string(score->value) + " (" + reached(1) + ", " + reached(2) + ", " + reached(3) +
                                ")");
        }
        OnDebugPipeline();
        co_yield nullptr;
    }
}

void LevelGameplay::CountMove() {
    // The count goes up first, so the event's listeners, the limitations and onNextTurn all see
    // the new number of moves.
    ++turns;
    if (events) events->onMoveSuccess.Invoke();
    // Limitations hear of a move through OnBonusCreated, for the player's moves and the bonus
    // moves alike.
    if (const auto spaceContext = SpaceContext())
        for (const auto& limitation : spaceContext->GetAll<LevelLimitation>()) limitation->OnBonusCreated();
    if (onNextTurn) onNextTurn();
}

void LevelGameplay::OnNextTurn() {
    LevelServicesLink::UseMove();
    CountMove();
}

void LevelGameplay::OnNextTurnBonus() { CountMove(); }

// With Playing and WaitTurn set the bits are 3; clearing WaitTurn gives 3 & ~2 = 1, and setting
// LevelFailed then gives 1 | 8 = 9.
void LevelGameplay::SetState(State flag, bool value) {
    const auto bits = static_cast<std::int32_t>(state);
    const auto mask = static_cast<std::int32_t>(flag);
    state = static_cast<State>(value ? (bits | mask) : (bits & ~mask));
}

// For a union of flags one common bit is enough: state 9 asked for WaitTurn | LevelFailed (10)
// gives 8, so true. Default is 0 and is never reported as set.
bool LevelGameplay::HasState(State flag) const {
    return (static_cast<std::int32_t>(state) & static_cast<std::int32_t>(flag)) != 0;
}

bool LevelGameplay::AllowToMove() const {
    const auto spaceContext = SpaceContext();
    // Without a space nothing can refuse, so moves are allowed. Otherwise a single refusing
    // limitation is enough to forbid them.
    if (!spaceContext) return true;
    // Asked at every wait too, of the space's context: its limitations are kept the same way.
    return !AnyKept<LevelLimitation>(spaceContext,
                                     [](const LevelLimitation& limitation) { return !limitation.AllowToMove(); });
}

bool LevelGameplay::IsGoalFailed() const {
    // Completion is final: once the flag is set, a goal that would now report failure no longer
    // counts.
    if (HasState(State::GoalsComplete)) return false;
    const auto own = context();
    if (!own) return false;
    return AnyKept<LevelGoal>(own, [](const LevelGoal& goal) { return goal.IsFailed(); });
}

bool LevelGameplay::AreGoalsComplete() {
    if (HasState(State::GoalsComplete)) return true;
    const auto own = context();
    bool anyGoal = false;
    // The test answers true for an unfinished goal, so the walk stops at the first one and the
    // level is not complete. It also notes that a goal was met at all, which an empty list would
    // otherwise hide.
    if (own && AnyKept<LevelGoal>(own, [&anyGoal](const LevelGoal& goal) {
            anyGoal = true;
            return !goal.IsComplete();
        }))
        return false;
    // A level without goals counts as complete only when a limitation refuses further moves.
    if (!anyGoal && AllowToMove()) return false;
    // The result is stored, so later calls return at once and IsGoalFailed answers false from here
    // on.
    SetState(State::GoalsComplete, true);
    return true;
}

void LevelGameplay::SetFailReason(FailReason reason) {
    std::string text;
    if (reason == FailReason::Shuffle) {
        text = shuffleFailReason.GetText();
    } else if (const auto own = context()) {
        // The first non-empty text in the context's order wins; if no item gives one, the labels
        // get an empty text.
        for (const auto& item : own->GetAll<IFailReason>()) {
            text = item->GetFailReason();
            if (!text.empty()) break;
        }
    }
    lastFailReason = text;
    for (const auto& label : Korvane::Behaviour::GetAllByID<Korvane::UI::LabelFormat>("LevelFailed.Reason"))
        label->Set("value", text);
}

void LevelGameplay::SetupControl() {
    ClearControl();
    const auto spaceContext = SpaceContext();
    if (!spaceContext) return;
    // Read after ClearControl has raised it, so it marks this very request; a later bind or unbind
    // makes the two numbers differ.
    const std::uint32_t request = controlRequest;
    // Held weakly, so a request still waiting for a camera operator does not keep the gameplay
    // alive.
    const std::weak_ptr<LevelGameplay> self = std::static_pointer_cast<LevelGameplay>(shared_from_this());
    spaceContext->Catch<Korvane::Spaces::CameraOperator>(
        [self, request](const std::shared_ptr<Korvane::Spaces::CameraOperator>& cameraOperator) {
            const auto gameplay = self.lock();
            // A rebind or unbind since the request makes this operator late: it is not bound.
            if (!gameplay || !gameplay->IsAlive() || gameplay->controlRequest != request || !cameraOperator) return;
            gameplay->control = cameraOperator->controls;
            if (gameplay->control) gameplay->SetupControl(gameplay->control);
        });
}

void LevelGameplay::ClearControl() {
    // Raised even when no control is bound, since a request may still be waiting and has to be
    // cancelled.
    ++controlRequest;
    if (!control) return;
    const auto touch = control;
    // The member is emptied before the mode unbinds its handlers, so a nested call finds no
    // control and does not unbind twice.
    control.reset();
    ClearControl(touch);
}

bool LevelGameplay::Shuffle(bool immediate) {
    std::vector<std::shared_ptr<SimpleChip>> chips;
    if (slots)
        for (const auto& [coordinate, slot] : slots->all)
            if (slot && !slot->IsChained())
                if (auto chip = std::dynamic_pointer_cast<SimpleChip>(slot->GetCurrentContent()))
                    chips.push_back(std::move(chip));
    return Shuffle(std::move(chips), false, immediate);
}

namespace {

std::shared_ptr<Slot> SlotOf(const SlotContent& piece) { return piece.slotModule ? piece.slotModule->Slot() : nullptr; }

void Place(const std::vector<std::shared_ptr<SimpleChip>>& chips, const std::vector<std::shared_ptr<Slot>>& places) {
    // All chips leave their slots before the first is placed, because a chip's new slot may still
    // hold another chip of the same set. The places must be at least as many as the chips.
    for (const auto& chip : chips) chip->BreakParent();
    for (std::size_t index = 0; index < chips.size(); ++index) places[index]->AddContent(chips[index]);
}

} // namespace

bool LevelGameplay::Shuffle(std::vector<std::shared_ptr<SimpleChip>> chips, bool noCheck, bool immediate) {
    if (!shuffleLockers.empty()) return false;
    std::vector<std::shared_ptr<SimpleChip>> unique;
    std::vector<std::shared_ptr<Slot>> homes;
    for (auto& chip : chips) {
        // A chip given twice would claim two homes, so repeats are skipped, as are null chips and
        // chips without a slot. unique and homes stay parallel: homes[i] is where unique[i]
        // started.
        if (!chip || std::find(unique.begin(), unique.end(), chip) != unique.end()) continue;
        auto home = SlotOf(*chip);
        if (!home) continue;
        unique.push_back(std::move(chip));
        homes.push_back(std::move(home));
    }
    if (unique.empty()) return false;
    const auto generator = random();
    for (int attempt = 0; attempt < 100; ++attempt) {
        // A keyed generator per attempt: the same board and seed always give the same arrangements.
        const std::string key = Korvane::Extensions::TextFormat::Format("Shuffle_{0}", attempt);
        const auto draws = generator->NewRandom(std::string_view(key));
        // Each attempt starts from the original order and not from the last try, so its
        // arrangement depends only on its own key and the starting list.
        std::vector<std::shared_ptr<SimpleChip>> order = unique;
        // Walks down from the last position and swaps each with a drawn one. Four chips handle
        // positions 3, 2 and 1, with draws from Range(0, 3), Range(0, 2) and Range(0, 1).
        for (std::size_t index = order.size(); index > 1; --index)
            std::swap(order[index - 1],
                      order[static_cast<std::size_t>(draws->Range(0, static_cast<std::int32_t>(index) - 1))]);
        // The checks below take no arrangement as an argument, so the chips really have to lie on
        // the board before they are asked.
        Place(order, homes);
        // Accepted when no match is ready yet but a move can make one; noCheck takes the first
        // arrangement as it is.
        if (noCheck || (!IsThereAnySolutions() && IsThereAnyPotentialTurns())) {
            if (immediate)
                for (const auto& chip : order) chip->localPosition(Engine::Vector2{0, 0});
            if (lcAnimator) lcAnimator->PlaySound("Shuffle");
            return true;
        }
    }
    // After 100 refused attempts each chip goes back to its own slot, so the caller finds the
    // starting arrangement.
    Place(unique, homes);
    return false;
}

std::shared_ptr<Korvane::Coroutines::CoroutineCore> LevelGameplay::FieldCore() const {
    const auto board = field();
    return board ? board->coroutine : nullptr;
}

std::shared_ptr<Korvane::ContentManager::LiveContext> LevelGameplay::SpaceContext() const {
    const auto target = space();
    return target ? target->context() : nullptr;
}

} // namespace KMatchThree::Core
