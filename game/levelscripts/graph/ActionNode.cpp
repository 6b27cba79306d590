/*
 * Turns a push on the trigger port into a routine: OnPortPushed calls OnTrigger, which hands the
 * derived node's Logic to RunOnLevelSpace.
 */
#include "game/levelscripts/graph/ActionNode.h"

#include "framework/core/contexts/LiveContext.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/core/spaces/Space.h"

namespace KMatchThree::Core {

std::shared_ptr<Korvane::Coroutines::CoroutineCore::Routine>
RunOnLevelSpace(const std::shared_ptr<Korvane::ContentManager::LiveContext>& context, Korvane::Enumerator logic) {
    const auto space = context ? context->GetArgument<Korvane::Spaces::Space>() : nullptr;
    // A space that has no routine core of its own also falls back to the global one.
    Korvane::Coroutines::CoroutineCore& core =
        space && space->coroutine ? *space->coroutine : Korvane::Coroutines::GlobalCoroutine::GetCore();
    return core.Run(std::move(logic));
}

Korvane::Extensions::ExtensionsIEnumerator::AnySequence ActionNode::GetPorts() const {
    return {LevelScriptNode::GetPorts(), &triggerPort, &outputPort};
}

void ActionNode::OnPortPushed(const Korvane::Nodes::Port&, const Korvane::Nodes::Port& targetPort,
                              const Korvane::Nodes::Arguments& args) {
    // Ports are told apart by address, so the graph must pass this node's own port object and not
    // a copy.
    if (&targetPort == &triggerPort) OnTrigger(args);
}

// Logic takes its arguments by value, so work that continues after the push does not rely on the
// caller's args.
void ActionNode::OnTrigger(const Korvane::Nodes::Arguments& args) { RunOnLevelSpace(context, Logic(args)); }

} // namespace KMatchThree::Core
