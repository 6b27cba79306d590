#pragma once

#include "framework/core/routines/CoroutineCore.h"
#include "framework/core/routines/Enumerator.h"
#include "game/levelscripts/graph/LevelScriptNode.h"

#include <memory>

namespace KMatchThree::Core {

/// Starts a node's work on the level space's routine core (the global core when the context has no
/// space): its first step runs at once, inside the push that triggered it, so a chain of nodes
/// advances in one call up to the first wait of each routine.
std::shared_ptr<Korvane::Coroutines::CoroutineCore::Routine>
RunOnLevelSpace(const std::shared_ptr<Korvane::ContentManager::LiveContext>& context, Korvane::Enumerator logic);

/// The base of the level-script nodes that work over time: a push on "Trigger" starts Logic, which
/// by convention pushes "Output" itself when done, with the field. Every trigger starts another
/// routine; nothing stops a second one.
class ActionNode : public LevelScriptNode {
public:
    /// 0 "Trigger": a push here starts the node's work.
    Korvane::Nodes::Port triggerPort{*this, 0, "Trigger", Korvane::Nodes::Port::Info::Input};
    /// 1 "Output": pushed when the work is done.
    Korvane::Nodes::Port outputPort{*this, 1, "Output", Korvane::Nodes::Port::Info::Output};

    Korvane::Extensions::ExtensionsIEnumerator::AnySequence GetPorts() const override;
    /// A push at "Trigger" calls OnTrigger with its arguments; other pushes are ignored.
    void OnPortPushed(const Korvane::Nodes::Port& sourcePort, const Korvane::Nodes::Port& targetPort,
                      const Korvane::Nodes::Arguments& args) override;

    /// The node's work, given the arguments of the push that triggered it.
    virtual Korvane::Enumerator Logic(Korvane::Nodes::Arguments args) = 0;
    /// Runs Logic on the level space's routine core.
    virtual void OnTrigger(const Korvane::Nodes::Arguments& args);
};

} // namespace KMatchThree::Core
