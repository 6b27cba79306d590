/*
 * Runs one stage of a level as a coroutine, from taking down the previous board to starting play
 * on the new one. The build works on a clone of the design, and the pages for the goals and the
 * field are shown before the field is pushed on. The `field` member links the parts: it blocks a
 * second build while alive, answers pulls and is dropped when the node's context closes. Loss
 * handling hangs on the field's own event and reaches the node only through weak pointers.
 */
#include "game/levelscripts/field/BuildLevelNode.h"

#include "engine/platform/Debug.h"
#include "framework/core/behaviours/Behaviour.h"
#include "framework/core/contexts/LiveContext.h"
#include "framework/core/spaces/Space.h"
#include "framework/debug/panel/DebugPanel.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Serializator.h"
#include "framework/serialization/text/Writer.h"
#include "framework/ui/UIRefresh.h"
#include "framework/ui/pages/Page.h"
#include "game/board/field/Field.h"
#include "game/board/levels/Level.h"
#include "game/board/levels/LevelScriptBase.h"
#include "game/board/modules/SlotModule.h"
#include "game/board/pieces/Chip.h"
#include "game/board/slots/HitContext.h"
#include "game/board/slots/Slot.h"
#include "game/gameplay/score/Score.h"
#include "game/levelscripts/field/GoalCounts.h"
#include "game/levelscripts/field/ILevelEntryPanel.h"
#include "game/levelscripts/field/WaitTaskNode.h"
#include "game/levelscripts/run/PlayLogLink.h"
#include "game/levelscripts/space/PuzzleSpace.h"

namespace KMatchThree::Core {
namespace {

using Korvane::Enumerator;

Enumerator ShowAndWait(const char* id) {
    if (const auto page = Korvane::UI::Page::Get(id)) {
        Enumerator show = page->ShowAndWait();
        co_yield show;
    }
}

bool FieldIsCurrent() {
    const auto current = Korvane::UI::Page::GetCurrent();
    return current && current->ID() == "Field";
}

// A level whose board cannot be built ends: the board goes and the player is back on the default page,
// never left before a board that does not come.
void EndUnbuiltLevel(const std::shared_ptr<Field>& field, const std::shared_ptr<Korvane::Spaces::Space>& space) {
    Engine::Debug::LogError("The level ends: its board could not be built (" + field->buildFailure.value_or("") + ")");
    field->Kill();
    // The current puzzle space is closed through PuzzleSpace itself and needs nothing more here.
    // Any other space is destroyed directly, unless that has already happened, and the default
    // page is then shown by hand.
    if (std::dynamic_pointer_cast<PuzzleSpace>(space) && space == PuzzleSpace::Current()) {
        PuzzleSpace::Close();
        return;
    }
    if (space && !space->IsDestroyed()) space->Destroy();
    if (const auto page = Korvane::UI::Page::GetDefault()) page->Show(false);
}

} // namespace

std::string BuildLevelNode::IconName() const { return "LevelIcon"; }

Korvane::Nodes::Answer BuildLevelNode::OnPortPulled(const Korvane::Nodes::Port&,
                                                    const Korvane::Nodes::Port& targetPort) {
    if (&targetPort != &outputPort) return Korvane::Nodes::Values();
    // The field as it is when the answer is walked, as a lazy answer would give it.
    const std::weak_ptr<LevelScriptNode> weakNode = weak_from_this();
    return Korvane::Nodes::Values([weakNode] {
        // Each producer has its own `given` flag, so every walk yields exactly one value and then
        // ends. If the node is gone or has built nothing, that one value is a null field pointer,
        // not an empty sequence.
        return Korvane::Nodes::Values::Producer([weakNode, given = false]() mutable -> std::optional<std::any> {
            if (given) return std::nullopt;
            given = true;
            const auto node = std::static_pointer_cast<BuildLevelNode>(weakNode.lock());
            return std::any(node ? node->field : std::shared_ptr<Field>());
        });
    });
}

Enumerator BuildLevelNode::Logic(Korvane::Nodes::Arguments args) {
    // A trigger during a live field ends here without a push; once that field is dead, the next
    // trigger builds again.
    if (IsAlive(field)) co_return;
    if (const auto previous = FindLiveField(args)) {
        // The old board is hidden only after its gameplay reports that it is waiting, so a turn in
        // progress can finish first. A field without a gameplay is hidden at once.
        const auto gameplay = WaitTaskNode::GameplayOf(previous);
        while (gameplay && !WaitTaskNode::IsWaiting(gameplay)) co_yield nullptr;
        Enumerator hiding = previous->Hiding();
        co_yield hiding;
        previous->Kill();
    }

    const auto space = context ? context->GetArgument<Korvane::Spaces::Space>() : nullptr;
    if (!space || !level) {
        Engine::Debug::LogError("A build node has no level space or no field design; nothing is built");
        co_return;
    }
    // The field gets its own copy of the design, so the one held here stays as it was for a later
    // build and for saving.
    field = Field::Create(Korvane::Serialization::ISerializableExtensions::Clone(level), space);
    space->AddItem(field);
    // The local pointer keeps the field alive across the waits below: OnClose can reset the member
    // while this routine is suspended.
    const auto built = field;
    Enumerator build = built->BuildStage();
    co_yield build;
    if (built->buildFailure) {
        EndUnbuiltLevel(built, space);
        co_return;
    }

    if (const auto page = Korvane::UI::Page::Get("Field")) page->Show(false);
    Enumerator showing = built->Showing();
    co_yield showing;
    // The goal counts are read from the field's context, so they can be filled only after the
    // build has succeeded.
    if (PlayLogLink::IsPending()) PlayLogLink::SetLevelGoal(GoalCounts::Fill(built->fieldContext));
    Enumerator goals = ShowAndWait("ShowGoal");
    co_yield goals;
    // ShowAndWait returns at once when no such page is registered, and another page may still be
    // on top afterwards. The loop that follows therefore holds play back until "Field" really is
    // the current page.
    Enumerator board = ShowAndWait("Field");
    co_yield board;
    while (!FieldIsCurrent()) co_yield nullptr;

    const std::weak_ptr<LevelScriptNode> weakNode = weak_from_this();
    const std::weak_ptr<Field> weakField = built;
    // Handlers added to this event earlier are dropped here, which leaves this node's as the only
    // one at this point.
    built->events->onLevelFailed.Clear();
    built->events->onLevelFailed.Add([weakNode, weakField] {
        const auto node = std::static_pointer_cast<BuildLevelNode>(weakNode.lock());
        if (node) node->OnLevelFailed(weakField.lock());
    });
    // Pushed before Start so that the nodes behind can subscribe first: an OnFieldStartNode that
    // receives the field here has its handler in place when play begins.
    Push(outputPort, With(built));
    SetHitAllChips();
    built->Start();
    Korvane::UI::UIRefresh::Invoke();
}

void BuildLevelNode::OnClose(const std::shared_ptr<Korvane::ContentManager::LiveContext>& closing) {
    if (context == closing) field.reset();
    LevelScriptNode::OnClose(closing);
}

void BuildLevelNode::OnLevelFailed(const std::shared_ptr<Field>& failed) const {
    const auto script = context ? context->GetArgument<LevelScriptBase>() : nullptr;
    if (PlayLogLink::IsPending()) {
        // The remaining goals are set before the log is sent. The field may have expired by now,
        // in which case the counts are filled from a null context. A score of 1200 is sent as (0,
        // 1200, 0), and a missing score as 0.
        PlayLogLink::SetRemainGoal(GoalCounts::Fill(failed ? failed->fieldContext : nullptr));
        const auto score = context ? context->Get<Score>() : nullptr;
        PlayLogLink::SendPlayLog(0, score ? score->value : 0, 0);
    }
    // The panels receive the level before the page is shown; behaviours with this ID that are not
    // level entry panels are skipped.
    for (const auto& behaviour : Korvane::Behaviour::GetAllByID<Korvane::Behaviour>(ILevelEntryPanel::behaviourID))
        if (const auto panel = std::dynamic_pointer_cast<ILevelEntryPanel>(behaviour))
            panel->SetLevel(script, true, false);
    if (const auto page = Korvane::UI::Page::Get("LevelFailed")) page->Show(false);
}

void BuildLevelNode::SetHitAllChips() const {
    const std::weak_ptr<Field> weakField = field;
    Korvane::DebugTools::DebugPanel::Log("Hit All Chips", "Gameplay", [weakField] {
        const auto board = weakField.lock();
        if (!IsAlive(board)) return;
        // The slots are gathered before the first hit, so the walk over the chips is over when
        // hits start to change the board. Chips without a slot are left out, and all the hits
        // share one context that holds the whole group.
        std::vector<std::shared_ptr<Slot>> group;
        for (const auto& chip : board->fieldContext->GetAll<Chip>())
            if (chip->slotModule)
                if (auto slot = chip->slotModule->Slot()) group.push_back(std::move(slot));
        if (group.empty()) return;
        const auto hit = HitContext::Create(board->fieldContext, group, HitReason::Unknown);
        for (const auto& slot : group) slot->Hit(hit);
    });
}

void BuildLevelNode::Serialize(Korvane::Serialization::Writer& writer) const {
    ActionNode::Serialize(writer);
    writer.Write("level", level);
}

void BuildLevelNode::Deserialize(const Korvane::Serialization::Reader& reader) {
    ActionNode::Deserialize(reader);
    reader.Read("level", level);
}

} // namespace KMatchThree::Core
