/*
 * Runs the end of a level as one routine: it waits for the win its complete type asks for, plays
 * the bonus, kills the field, fills the clear panel and shows the final page. The board is worked
 * by the gameplay pipeline meanwhile, so the routine moves on only when the wait task is waiting,
 * and borrows the board for each bonus pass. The fast-forward button is shared by id and is put
 * away again on each way out of the bonus.
 */
#include "game/levelscripts/completion/LevelCompleteNode.h"

#include "engine/scene/GameObject.h"
#include "framework/analytics/Analytic.h"
#include "framework/core/behaviours/Behaviour.h"
#include "framework/core/contexts/LiveContext.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/core/spaces/Space.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Serializator.h"
#include "framework/serialization/text/Writer.h"
#include "framework/ui/animation/animator/ContentAnimator.h"
#include "framework/ui/buttons/Button.h"
#include "framework/ui/pages/Page.h"
#include "game/board/field/Field.h"
#include "game/board/goals/LevelLimitation.h"
#include "game/board/levels/LevelScriptBase.h"
#include "game/gameplay/bonus/CompleteBonus.h"
#include "game/gameplay/boosters/LevelBooster.h"
#include "game/gameplay/pipeline/LevelGameplay.h"
#include "game/gameplay/score/Score.h"
#include "game/gameplay/tasks/ExternalTask.h"
#include "game/gameplay/tasks/MatchingTask.h"
#include "game/levelscripts/completion/ILevelClearPanel.h"
#include "game/levelscripts/field/BoardLoan.h"
#include "game/levelscripts/field/WaitTaskNode.h"
#include "game/levelscripts/space/PuzzleSpace.h"

namespace KMatchThree::Core {
namespace {

using Korvane::Enumerator;

std::shared_ptr<Korvane::Button> FastForwardButton() {
    return Korvane::Behaviour::GetByID<Korvane::Button>(LevelCompleteNode::fastForwardID);
}

// Takes both pointers by value, so the routine keeps the animator and the object alive while it is
// suspended. The object must stay active until the clip is over.
Enumerator HideAfterClip(std::shared_ptr<Korvane::ContentAnimator> animator,
                         std::shared_ptr<Engine::GameObject> object) {
    Enumerator hide = animator->PlayAndWait("Hide");
    co_yield hide;
    object->SetActive(false);
}

// The context of the field's level space, where the run's score, script and limitations live.
std::shared_ptr<Korvane::ContentManager::LiveContext> SpaceContextOf(const std::shared_ptr<Field>& field) {
    const auto space = field ? field->levelSpace() : nullptr;
    return space ? space->context() : nullptr;
}

} // namespace

// Starts with the default bonus; Deserialize can replace the id afterwards.
void LevelCompleteNode::OnCreate() {
    const auto bonus = LevelContent::GetDefault<CompleteBonus>();
    bonusID = bonus ? bonus->ID() : std::string();
}

// Switches the object off directly, so no Hide clip plays at launch.
void LevelCompleteNode::OnLauch() {
    if (const auto button = FastForwardButton())
        if (const auto object = button->gameObject()) object->SetActive(false);
}

// An empty action means hide. Without an animator the object is switched at once; with one, the
// Show clip plays only if the object was inactive, and hiding waits for the Hide clip.
void LevelCompleteNode::SetFastForwardButton(std::function<void()> action) {
    const auto button = FastForwardButton();
    if (!button) return;
    const auto object = button->gameObject();
    if (!object) return;
    const bool show = static_cast<bool>(action);
    if (show)
        button->SetAction(std::move(action));
    else
        button->NoAction();
    const auto animator = object->GetComponent<Korvane::ContentAnimator>();
    if (!animator) {
        object->SetActive(show);
        return;
    }
    if (show && !object->activeSelf()) {
        object->SetActive(true);
        animator->Play("Show");
    } else if (!show && object->activeSelf()) {
        Korvane::Coroutines::GlobalCoroutine::Run(HideAfterClip(animator, object));
    }
}

// Without a live field or its gameplay the routine ends early, and neither the clear panel nor the
// final page is shown.
Enumerator LevelCompleteNode::Logic(Korvane::Nodes::Arguments args) {
    const auto field = FindLiveField(args);
    if (!field) co_return;
    if (PuzzleSpace::logTutorialEvent) {
        const auto where = field->space();
        const auto script = where ? where->context()->GetArgument<LevelScriptBase>() : nullptr;
        Korvane::Analytics::Analytic::Event("tutorial_complete",
                                            {Korvane::Analytics::Segment::New("Level", script ? script->order : 0LL)});
    }
    const auto gameplay = WaitTaskNode::GameplayOf(field);
    if (!gameplay) co_return;
    while (!WaitTaskNode::IsWaiting(gameplay)) co_yield nullptr;

    // Read by the next wait task, which calls MakeLevelBooster when booster ids are listed and
    // clears the flag when there are none.
    LevelBooster::enableUseBooster = true;
    // A queued task is what ends the wait task's loop, so this starts play with a first matching.
    gameplay->NextTask<MatchingTask>();
    // A nested wait costs a frame even when it has nothing to wait for; Force waits for nothing.
    if (completeType != CompleteType::Force) {
        Enumerator win = WaitWin(field);
        co_yield win;
    }

    const auto prototype = LevelContent::GetItem<CompleteBonus>(bonusID);
    // The run works on a copy, so changes such as IsSkip do not reach the stored prototype.
    const auto bonus = Korvane::Serialization::ISerializableExtensions::Clone(prototype);
    // Set before the bonus starts, and also when there is none.
    field->complete = true;
    if (bonus) {
        Enumerator bonusRun = Bonus(field, bonus);
        co_yield bonusRun;
    }

    field->Kill();
    ShowClearPanel();
    if (const auto page = Korvane::UI::Page::Get("LevelComplete")) {
        Enumerator show = page->ShowAndWait();
        co_yield show;
    }
}

// Ends when the level counts as won. A missing gameplay ends the ReachGoals wait at once, so the
// caller is not stuck.
Enumerator LevelCompleteNode::WaitWin(std::shared_ptr<Field> field) {
    const auto gameplay = WaitTaskNode::GameplayOf(field);
    switch (completeType) {
    case CompleteType::ReachGoals:
        while (gameplay && !gameplay->IsLevelComplete()) co_yield nullptr;
        break;
    // Here the level is won by running out of moves: the wait task raises this event when no turn
    // is possible and its shuffle fails.
    case CompleteType::NoMoves: {
        const auto waiting = std::make_shared<bool>(true);
        const auto events = field->events;
        const auto token = events->onShuffleIsNotPossible.Add([waiting] { *waiting = false; });
        // Removes the handler both when the wait ends and when the routine is destroyed while
        // suspended, and keeps the events alive until then.
        struct Unsubscribe {
            std::shared_ptr<LevelEvents> events;
            Korvane::Event<>::Token token;
            ~Unsubscribe() { events->onShuffleIsNotPossible.Remove(token); }
        } unsubscribe{events, token};
        while (*waiting) co_yield nullptr;
        break;
    }
    case CompleteType::Force:
        break;
    }
}

// Announces the reached goals, then repeats bonus passes until the bonus reports itself complete.
Enumerator LevelCompleteNode::Bonus(std::shared_ptr<Field> field, std::shared_ptr<CompleteBonus> bonus) {
    bonus->IsSkip = false;
    if (const auto page = Korvane::UI::Page::Get("GoalsAreReached")) {
        Enumerator quiet = Korvane::UI::Page::WaitAnimation();
        co_yield quiet;
        Enumerator show = page->ShowAndWait();
        co_yield show;
        Korvane::UI::Page::Back();
    }
    const auto spaceContext = SpaceContextOf(field);
    // The button stores the handler, which therefore must not keep the bonus alive.
    const std::weak_ptr<CompleteBonus> weakBonus = bonus;
    // Level 3 is the first to offer the button; on levels 1 and 2 it is put away.
    if (PuzzleSpace::LevelNumberOf(spaceContext) > 2)
        SetFastForwardButton([weakBonus] {
            SetFastForwardButton({});
            if (const auto running = weakBonus.lock()) running->IsSkip = true;
            PuzzleSpace::skipClear = true;
        });
    else
        SetFastForwardButton({});
    // Without a limitation in the level space no bonus pass is run, so the button just offered is
    // taken back.
    if (!spaceContext || !spaceContext->Contains<LevelLimitation>()) {
        SetFastForwardButton({});
        co_return;
    }
    field->AddContent(bonus);
    if (!bonus->IsComplete()) {
        auto text = std::make_shared<Korvane::Localizations::LocalizedText>(bonus->feedback);
        Enumerator feedback = field->Feedback(std::move(text));
        co_yield feedback;
    }
    const auto gameplay = WaitTaskNode::GameplayOf(field);
    while (gameplay && !bonus->IsComplete()) {
        {
            // The loan lives only in this inner block. It is destroyed before the pause, so the
            // board is not held while the loop waits for the pipeline to be waiting again.
            BoardLoan loan(gameplay);
            Enumerator access = loan.WaitAccess();
            co_yield access;
            Enumerator pass = bonus->Logic();
            co_yield pass;
        }
        Enumerator pause = gameplay->time()->Wait(0.15f);
        co_yield pause;
        while (!WaitTaskNode::IsWaiting(gameplay)) co_yield nullptr;
    }
    // Covers the bonus that ran to its end without the button being pressed.
    SetFastForwardButton({});
}

void LevelCompleteNode::ShowClearPanel() const {
    const auto script = context ? context->GetArgument<LevelScriptBase>() : nullptr;
    const auto score = context ? context->Get<Score>() : nullptr;
    // Several behaviours may carry this id; the first that implements the panel interface is
    // filled and the rest are left alone. Script and score can be null here.
    for (const auto& behaviour : Korvane::Behaviour::GetAllByID<Korvane::Behaviour>(ILevelClearPanel::behaviourID))
        if (const auto panel = std::dynamic_pointer_cast<ILevelClearPanel>(behaviour)) {
            panel->SetInfo(script, score);
            return;
        }
}

// The base part comes first, and both keys must match those in Deserialize, or a saved node would
// not get its values back.
void LevelCompleteNode::Serialize(Korvane::Serialization::Writer& writer) const {
    LevelFinalNode::Serialize(writer);
    writer.Write("bonus", bonusID);
    writer.Write("completeType", completeType);
}

void LevelCompleteNode::Deserialize(const Korvane::Serialization::Reader& reader) {
    LevelFinalNode::Deserialize(reader);
    reader.Read("bonus", bonusID);
    reader.Read("completeType", completeType);
}

} // namespace KMatchThree::Core
