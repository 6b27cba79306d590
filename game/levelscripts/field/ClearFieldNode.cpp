#include "game/levelscripts/field/ClearFieldNode.h"

#include "framework/core/routines/Waits.h"
#include "game/board/field/Field.h"
#include "game/board/pieces/Chip.h"
#include "game/gameplay/pipeline/LevelGameplay.h"
#include "game/gameplay/tasks/ExternalTask.h"
#include "game/gameplay/tasks/GravityTask.h"
#include "game/levelscripts/field/BoardLoan.h"
#include "game/levelscripts/field/WaitTaskNode.h"

namespace KMatchThree::Core {

Korvane::Enumerator ClearFieldNode::Logic(Korvane::Nodes::Arguments args) {
    const auto field = FindLiveField(args);
    if (!field) co_return;
    const auto gameplay = WaitTaskNode::GameplayOf(field);
    if (!gameplay) co_return;
    BoardLoan loan(gameplay);
    Korvane::Enumerator access = loan.WaitAccess();
    co_yield access;

    // A copy of the chips taken before the first is killed: each kill takes its chip out of the
    // context, which would make a walk over the context itself skip the chip behind it.
    for (const auto& chip : field->fieldContext->GetAll<Chip>()) chip->HideAndKill();
    Korvane::Enumerator pause = Korvane::Enumerator(std::make_shared<Korvane::Coroutines::Wait>(0.3f));
    co_yield pause;

    gameplay->NextTask<GravityTask>();
    loan.Return();
    while (!std::dynamic_pointer_cast<GravityTask>(gameplay->GetCurrentTask())) co_yield nullptr;
    Push(outputPort, With(field));
}

} // namespace KMatchThree::Core
