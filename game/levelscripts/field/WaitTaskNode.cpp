/*
 * Two flow nodes that poll the level's gameplay once a frame and push the field on when the wanted
 * state is seen. Both take the field from the push and reach the gameplay through the field's own
 * context.
 */
#include "game/levelscripts/field/WaitTaskNode.h"

#include "game/board/field/Field.h"
#include "game/gameplay/pipeline/LevelGameplay.h"
#include "game/gameplay/tasks/WaitTask.h"

namespace KMatchThree::Core {

Korvane::Enumerator WaitTaskNode::Logic(Korvane::Nodes::Arguments args) {
    const auto field = FindLiveField(args);
    if (!field) co_return;
    // Looped here rather than through a nested wait, so that a board already at rest passes inside
    // the push.
    const auto gameplay = GameplayOf(field);
    while (gameplay && !IsWaiting(gameplay)) co_yield nullptr;
    // A field without a gameplay also gets here at once, since the loop is skipped;
    // WaitGoalsReachedNode ends without a push in that case.
    Push(outputPort, With(field));
}

// The field is taken by value so that the suspended routine keeps its own share of it between
// frames.
Korvane::Enumerator WaitTaskNode::Wait(std::shared_ptr<Field> field) {
    const auto gameplay = GameplayOf(field);
    while (gameplay && !IsWaiting(gameplay)) co_yield nullptr;
}

bool WaitTaskNode::IsWaiting(const std::shared_ptr<LevelGameplay>& gameplay) {
    return gameplay && std::dynamic_pointer_cast<WaitTask>(gameplay->GetCurrentTask()) != nullptr;
}

std::shared_ptr<LevelGameplay> WaitTaskNode::GameplayOf(const std::shared_ptr<Field>& field) {
    return field && field->fieldContext ? field->fieldContext->Get<LevelGameplay>() : nullptr;
}

Korvane::Enumerator WaitGoalsReachedNode::Logic(Korvane::Nodes::Arguments args) {
    const auto field = FindLiveField(args);
    if (!field) co_return;
    const auto gameplay = WaitTaskNode::GameplayOf(field);
    if (!gameplay) co_return;
    while (!gameplay->IsLevelComplete()) co_yield nullptr;
    Push(outputPort, With(field));
}

} // namespace KMatchThree::Core
