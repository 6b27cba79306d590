/*
 * Holds the context shared by script nodes and finds the field among the arguments of a push.
 */
#include "game/levelscripts/graph/LevelScriptNode.h"

#include "game/board/field/Field.h"

namespace KMatchThree::Core {

void LevelScriptNode::SetContext(std::shared_ptr<Korvane::ContentManager::LiveContext> value) {
    context = std::move(value);
}

void LevelScriptNode::OnLauch() {}

void LevelScriptNode::OnClose(const std::shared_ptr<Korvane::ContentManager::LiveContext>& closing) {
    // Closing some other context leaves the current one in place.
    if (context == closing) context.reset();
}

std::shared_ptr<Field> LevelScriptNode::FindField(const Korvane::Nodes::Arguments& args) {
    // any_cast needs the exact type, so only a std::shared_ptr<Field> matches; null ones are
    // passed over.
    for (const std::any& argument : args)
        if (const auto* field = std::any_cast<std::shared_ptr<Field>>(&argument); field && *field) return *field;
    return nullptr;
}

std::shared_ptr<Field> LevelScriptNode::FindLiveField(const Korvane::Nodes::Arguments& args) {
    auto field = FindField(args);
    // Only the first non-null field is tested: if it is dead the result is null, even when a live
    // one follows.
    return IsAlive(field) ? field : nullptr;
}

Korvane::Nodes::Arguments LevelScriptNode::With(const std::shared_ptr<Field>& field) { return {std::any(field)}; }

bool IsAlive(const std::shared_ptr<Field>& field) { return field && field->IsAlive(); }

} // namespace KMatchThree::Core
