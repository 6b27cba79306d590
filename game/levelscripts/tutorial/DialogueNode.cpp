/*
 * Runs one tutorial step of a level script as a coroutine and stores its instruction list. Logic
 * takes its early exits first, then finds or creates the Dialogue in the level space, waits for
 * the board and for its turn, and plays all instructions in parallel between Act and Dispose. Each
 * exit pushes the field to the output port, so the graph goes on even when the step shows nothing.
 */
#include "game/levelscripts/tutorial/DialogueNode.h"

#include "framework/analytics/Analytic.h"
#include "framework/core/contexts/LiveContext.h"
#include "framework/core/routines/CoroutineExtensions.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"
#include "game/board/events/LevelScriptEvents.h"
#include "game/board/field/Field.h"
#include "game/levelscripts/field/WaitTaskNode.h"
#include "game/levelscripts/space/PuzzleSpace.h"

namespace Korvane::Dialogues {

using KMatchThree::Core::PuzzleRun;
using KMatchThree::Core::PuzzleSpace;

void DialogueNode::Serialize(Serialization::Writer& writer) const {
    ActionNode::Serialize(writer);
    writer.Write("instructions", instructions);
}

void DialogueNode::Deserialize(const Serialization::Reader& reader) {
    ActionNode::Deserialize(reader);
    instructions.clear();
    // Null elements are dropped here because later loops call through these pointers unchecked.
    for (auto& instruction : reader.ReadCollection<std::shared_ptr<Instruction>>("instructions"))
        if (instruction) instructions.push_back(std::move(instruction));
}

bool DialogueNode::HasClear() const {
    for (const auto& instruction : instructions)
        if (std::dynamic_pointer_cast<ClearInstruction>(instruction)) return true;
    return false;
}

std::vector<std::string> DialogueNode::GetLocalizationKeys(const KMatchThree::Core::LevelScriptBase&) const {
    std::vector<std::string> keys;
    for (const auto& instruction : instructions)
        for (const auto& key : instruction->GetLocalizationKeys())
            keys.push_back(Dialogue::GetFullLocalizationKey(key));
    return keys;
}

Enumerator DialogueNode::Logic(Nodes::Arguments args) {
    const auto field = FindField(args);
    const bool clears = HasClear();
    // The flag lives on PuzzleRun, not on the node, so later steps find it set. This comes before
    // the skip test, so a step that shows nothing can still log the event.
    if (!PuzzleRun::logTutorialEvent) {
        Analytics::Analytic::Event(
            "tutorial_begin",
            {Analytics::Segment::New("Level", static_cast<std::int64_t>(PuzzleSpace::LevelNumberOf(context)))});
        PuzzleRun::logTutorialEvent = true;
    }
    if ((PuzzleRun::skipTutorial && !clears) || instructions.empty()) {
        Push(outputPort, With(field));
        co_return;
    }
    auto dialogue = context ? context->Get<Dialogue>() : nullptr;
    if (!dialogue) {
        const auto space =
            field ? field->levelSpace() : std::static_pointer_cast<Spaces::Space>(PuzzleSpace::Current());
        if (!space) {
            Push(outputPort, With(field));
            co_return;
        }
        dialogue = std::make_shared<Dialogue>();
        space->AddItem(dialogue);
    }
    if (const auto events = context ? context->GetArgument<KMatchThree::LevelScriptEvents>() : nullptr)
        events->onPlayerAttention.Invoke();
    if (field && !clears) {
        Enumerator rest = KMatchThree::Core::WaitTaskNode::Wait(field);
        co_yield rest;
    }
    while (dialogue->IsActing()) co_yield nullptr;
    // Act throws on a busy dialogue. No yield lies between the loop's last check and this call, so
    // no other coroutine gets a turn in between.
    dialogue->Act();
    std::vector<Enumerator> steps;
    // A Logic that is a plain function runs its body right here: texts are resolved and a clear
    // instruction sets CanKill before the steps are waited for.
    for (const auto& instruction : instructions) steps.push_back(instruction->Logic(dialogue));
    Enumerator all = Coroutines::CoroutineExtensions::Parallel(std::move(steps));
    co_yield all;
    dialogue->Dispose();
    // This kills the dialogue only if CanKill is set, so without a clear instruction it stays for
    // the next step.
    dialogue->Release();
    Push(outputPort, With(field));
}

} // namespace Korvane::Dialogues
